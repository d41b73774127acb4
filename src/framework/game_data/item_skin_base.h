#pragma once
// One skin of the generic skin catalogue: its id, the model template it shows, its
// picture and its kind. No table of the game uses the catalogue; it is kept for
// tools that edit skins.
#include "engine/core/fields.h"

#include <string>

namespace GFramework::GameData {

// The kind of a skin; a catalogue numbers its own kinds.
enum class SkinType : int {};

struct ItemSkinBase {
#define ITEM_SKIN_BASE_FIELDS(F) \
    F(std::string, skinId)       \
    F(std::string, skinObj)      \
    F(std::string, avatar)       \
    F(SkinType, skinType, SkinType{})
    ENGINE_FIELDS(ItemSkinBase, ITEM_SKIN_BASE_FIELDS)
#undef ITEM_SKIN_BASE_FIELDS
};

}  // namespace GFramework::GameData
