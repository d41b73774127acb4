#pragma once
// A fish or a boss as the content tables hold it: ids, speeds, energy, passive
// skills and its shop record. Matches work on copies (Clone), so a skill added to a
// fish during a match never reaches the table.
#include "data/content_enums.h"
#include "data/shop_item.h"
#include "data/skill_enum.h"

#include <string>
#include <vector>

struct FishData {
#define FISH_DATA_FIELDS(F)                         \
    F(std::string, Id)                              \
    F(std::string, AssetId)                         \
    F(::UnlockType, UnlockBy, ::UnlockType::None)   \
    F(int, NumberFragment, 0)                       \
    F(float, MoveSpeed, 0)                          \
    F(float, RushSpeed, 0)                          \
    F(int, MaxEnergy, 0)                            \
    F(std::vector<SkillEnum>, Skills)               \
    F(FishShopItem, ShopData)
    ENGINE_FIELDS(FishData, FISH_DATA_FIELDS)
#undef FISH_DATA_FIELDS

    // Ids, speeds, energy and a new skill list; no unlock or shop data.
    FishData Clone() const;
    bool HasSkill(SkillEnum skill) const;
};
