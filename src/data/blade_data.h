#pragma once
// A blade as the content tables hold it. Its active skill record is shared between
// the table and every copy (Clone), as the relic skills expect.
#include "data/content_enums.h"
#include "data/shop_item.h"
#include "data/skill_enum.h"

#include <memory>
#include <string>

// The active skill of a relic blade; skill None means the blade has none.
struct SkillBlade {
#define SKILL_BLADE_FIELDS(F)                          \
    F(SkillsBladeEnum, skill, SkillsBladeEnum::None)   \
    F(float, activeTime, 0)                            \
    F(float, cooldownTime, 0)
    ENGINE_FIELDS(SkillBlade, SKILL_BLADE_FIELDS)
#undef SKILL_BLADE_FIELDS
};

struct BladeData {
#define BLADE_DATA_FIELDS(F)                                                  \
    F(std::string, Id)                                                        \
    F(std::string, AssetId)                                                   \
    F(::UnlockType, UnlockBy, ::UnlockType::None)                             \
    F(std::shared_ptr<SkillBlade>, skillInfo, std::make_shared<SkillBlade>()) \
    F(BladeShopItem, ShopData)
    ENGINE_FIELDS(BladeData, BLADE_DATA_FIELDS)
#undef BLADE_DATA_FIELDS

    // Ids and the same skill record; no unlock or shop data.
    BladeData Clone() const;
};
