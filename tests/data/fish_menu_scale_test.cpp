// Every fish's menu display scale shows it about as big as the shark in the home
// carousel and the other previews: never longer than the shark, nor so tall that
// it reaches the advert above the carousel, nor much bigger or smaller overall.
#include "data_fixture.h"
#include "engine/render/sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using testing_data::TablesFixture;

namespace {

// A fish's resting picture as the menus show it, in its SVG's pixels.
glm::vec2 Shown(TablesFixture& tables, const engine::Sprites& sprites, const FishData& fish) {
    const FishAsset* asset = tables.Assets().FindFishAssetById(fish.AssetId);
    const engine::SpriteRef* img = asset ? sprites.Find(asset->Img) : nullptr;
    if (!img) return {0, 0};
    return img->size / img->scale * (static_cast<float>(fish.ShopData.FishScaleChoseFish) / 100);
}

}  // namespace

TEST(FishMenuScale, EveryFishShowsAboutAsBigAsTheShark) {
    TablesFixture tables;
    engine::Sprites sprites;
    sprites.LoadFolder(testing_data::ContentDir() + "/art");
    const FishData* shark = tables.Fish().GetFishShopById("shark");
    ASSERT_NE(shark, nullptr);
    glm::vec2 box = Shown(tables, sprites, *shark);
    ASSERT_GT(box.x * box.y, 0);
    for (const FishData& fish : tables.Fish().FishDatas) {
        glm::vec2 size = Shown(tables, sprites, fish);
        ASSERT_GT(size.x * size.y, 0) << fish.Id << " has no resting picture";
        float area = std::sqrt(size.x * size.y / (box.x * box.y));
        EXPECT_LE(size.x, box.x * 1.05f) << fish.Id << " is longer than the shark";
        EXPECT_LE(size.y, box.y * 1.35f) << fish.Id << " is much taller than the shark";
        EXPECT_LE(area, 1.05f) << fish.Id << " looks bigger than the shark";
        EXPECT_GE(area, 0.65f) << fish.Id << " looks much smaller than the shark";
    }
}
