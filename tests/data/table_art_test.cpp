// The pictures the map, coin and event item rows name, and the flags the flag table
// lists, are baked, at the sizes their screens lay them out.
#include "data_fixture.h"
#include "engine/render/sprites.h"

#include <gtest/gtest.h>

#include <string>

using testing_data::TablesFixture;

namespace {

class TableArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = new TablesFixture();
        sprites = new engine::Sprites();
        sprites->LoadFolder(testing_data::ContentDir() + "/art");
    }
    static void TearDownTestSuite() {
        delete sprites;
        delete tables;
        sprites = nullptr;
        tables = nullptr;
    }
    // The picture's size as drawn (in its SVG's pixels), or zero when it isn't baked.
    static glm::vec2 DrawnSize(const std::string& name) {
        const engine::SpriteRef* s = sprites->Find(name);
        return s ? s->size / s->scale : glm::vec2(0, 0);
    }
    static inline TablesFixture* tables = nullptr;
    static inline engine::Sprites* sprites = nullptr;
};

}  // namespace

TEST_F(TableArt, EveryMapHasItsCardAndBadge) {
    const FishAssetsConfig& assets = tables->Assets();
    ASSERT_FALSE(tables->Fish().MapDatas.empty());
    for (const auto& map : tables->Fish().MapDatas) {
        const MapAsset* a = assets.FindMapAssetById(map.Id);
        ASSERT_NE(a, nullptr) << map.Id;
        EXPECT_EQ(DrawnSize(a->EvnCover), glm::vec2(480, 320)) << map.Id << " " << a->EvnCover;
        EXPECT_EQ(DrawnSize(a->Img), glm::vec2(192, 192)) << map.Id << " " << a->Img;
    }
}

TEST_F(TableArt, CoinsAndEventItemsNameBakedPictures) {
    const FishAssetsConfig& assets = tables->Assets();
    EXPECT_EQ(assets.CoinAssets.size(), 3u);
    for (const auto& coin : assets.CoinAssets) EXPECT_EQ(DrawnSize(coin.Img), glm::vec2(192, 192)) << coin.Id;
    for (const char* id : {"stocking", "diamond", "x2_fragment", "x2_coin", "3coins", "energy", "chest", "head"}) {
        const ItemChrismasAsset* item = assets.FindItemAssetById(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(DrawnSize(item->ItemImage), glm::vec2(192, 192)) << id;
    }
}

TEST_F(TableArt, EveryListedFlagIsBakedUnderItsCodeAtFlagSize) {
    const auto& flags = tables->config->FlagAssetsConfig->FlagSprites;
    ASSERT_FALSE(flags.empty());
    for (const std::string& code : flags) {
        const engine::SpriteRef* s = sprites->Find("flags/" + code);
        ASSERT_NE(s, nullptr) << code;
        EXPECT_EQ(s->size, glm::vec2(96, 72)) << code;
    }
    // Look-ups are by the table's exact code, so a lower-case name finds nothing.
    EXPECT_EQ(sprites->Find("flags/us"), nullptr);
}
