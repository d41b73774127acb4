#pragma once
// The generic skin catalogue: a list of skins. When the table is edited, a skin
// with a model template and no id takes the template's name as its id.
#include "engine/core/fields.h"
#include "framework/game_data/item_skin_base.h"

#include <vector>

namespace GFramework::GameData {

struct ShopItemBase {
#define SHOP_ITEM_BASE_FIELDS(F) F(std::vector<ItemSkinBase>, skins)
    ENGINE_FIELDS(ShopItemBase, SHOP_ITEM_BASE_FIELDS)
#undef SHOP_ITEM_BASE_FIELDS

    void OnValidate() {
        for (ItemSkinBase& skin : skins)
            if (!skin.skinObj.empty() && skin.skinId.empty()) skin.skinId = skin.skinObj;
    }
};

}  // namespace GFramework::GameData
