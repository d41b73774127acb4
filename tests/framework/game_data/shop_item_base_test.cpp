// The skin catalogue: editing gives a skin without an id its template's name, and
// the table reads from its JSON form with the skin kind as a number.
#include "framework/game_data/shop_item_base.h"

#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

using GFramework::GameData::ItemSkinBase;
using GFramework::GameData::ShopItemBase;
using GFramework::GameData::SkinType;

TEST(ShopItemBase, ValidationNamesSkinsWithoutAnIdAfterTheirTemplate) {
    ShopItemBase table;
    ASSERT_TRUE(engine::serial::ReadOver(
        R"({"skins": [{"skinObj": "skin_red", "avatar": "ui/red"},
                      {"skinId": "kept", "skinObj": "skin_blue", "skinType": 2},
                      {"avatar": "ui/none"}]})",
        table));
    table.OnValidate();
    ASSERT_EQ(table.skins.size(), 3u);
    EXPECT_EQ(table.skins[0].skinId, "skin_red");
    EXPECT_EQ(table.skins[0].avatar, "ui/red");
    EXPECT_EQ(table.skins[1].skinId, "kept") << "an id already given stays";
    EXPECT_EQ(table.skins[1].skinType, SkinType{2});
    EXPECT_EQ(table.skins[2].skinId, "") << "no template, no name to take";
}
