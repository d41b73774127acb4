// The atlas bake, run by the build on the tests' own SVGs: placement, pixels,
// nine-slice borders and scale, extra pages, and the sprite registry over it.
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

const std::string kArt = std::string(BLADEFIN_TEST_ART_DIR) + "/art";
const std::string kSmallArt = std::string(BLADEFIN_TEST_ART_DIR) + "/art-small";
const std::string kRaster = std::string(BLADEFIN_TEST_ART_DIR) + "/atlas-raster/packtest";

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

struct Rect {
    int x, y, w, h;
};
Rect RectOf(const nlohmann::json& sprite) {
    auto r = sprite["rect"];
    return {r[0], r[1], r[2], r[3]};
}

}  // namespace

TEST(AtlasBake, RectsArePaddedApartInsideTheirPageWithMatchingUv) {
    auto doc = ReadJson(kArt + "/packtest.json");
    ASSERT_EQ(doc["pages"].size(), 1u);
    int pw = doc["pages"][0]["width"], ph = doc["pages"][0]["height"];
    std::vector<Rect> rects;
    for (auto& [name, s] : doc["sprites"].items()) {
        Rect r = RectOf(s);
        EXPECT_GE(r.x, 2) << name;
        EXPECT_GE(r.y, 2) << name;
        EXPECT_LE(r.x + r.w + 2, pw) << name;
        EXPECT_LE(r.y + r.h + 2, ph) << name;
        EXPECT_NEAR(s["uv"][0].get<double>(), double(r.x) / pw, 1e-9);
        EXPECT_NEAR(s["uv"][1].get<double>(), double(r.y) / ph, 1e-9);
        EXPECT_NEAR(s["uv"][2].get<double>(), double(r.x + r.w) / pw, 1e-9);
        EXPECT_NEAR(s["uv"][3].get<double>(), double(r.y + r.h) / ph, 1e-9);
        rects.push_back(r);
    }
    ASSERT_EQ(rects.size(), 2u);
    // Each rect grown by its 2 px of padding still overlaps no other.
    const Rect& a = rects[0];
    const Rect& b = rects[1];
    bool apart = a.x + a.w + 4 <= b.x || b.x + b.w + 4 <= a.x || a.y + a.h + 4 <= b.y || b.y + b.h + 4 <= a.y;
    EXPECT_TRUE(apart);
}

TEST(AtlasBake, ReadsSliceAndScaleFromTheSvgRoot) {
    auto doc = ReadJson(kArt + "/packtest.json");
    auto gem = doc["sprites"]["gem"], bar = doc["sprites"]["bar"];
    EXPECT_EQ(gem["border"], (nlohmann::json{10.0, 12.0, 8.0, 6.0}));  // left bottom right top
    EXPECT_EQ(gem["scale"], 1.0);
    EXPECT_EQ(RectOf(gem).w, 40);
    // data-scale="2" renders the 30x20 SVG at twice its size.
    EXPECT_EQ(bar["scale"], 2.0);
    EXPECT_EQ(RectOf(bar).w, 60);
    EXPECT_EQ(RectOf(bar).h, 40);
}

TEST(AtlasBake, PagePixelsMatchTheRenderedSvgAndEdgesAreExtruded) {
    auto doc = ReadJson(kArt + "/packtest.json");
    auto page = LoadPng(kArt + "/packtest.png");
    ASSERT_TRUE(page);
    for (std::string name : {"gem", "bar"}) {
        auto raster = LoadPng(kRaster + "/" + name + ".png");
        ASSERT_TRUE(raster) << name;
        Rect r = RectOf(doc["sprites"][name]);
        ASSERT_EQ(raster->width, r.w);
        ASSERT_EQ(raster->height, r.h);
        int mismatches = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                glm::u8vec4 want = raster->At(x, y), got = page->At(r.x + x, r.y + y);
                // Invisible pixels may carry a neighbour's colour; their alpha stays 0.
                if (want.a == 0 ? got.a != 0 : got != want) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << name;
        for (int y = 0; y < r.h; y += 7) {
            EXPECT_EQ(page->At(r.x - 1, r.y + y), page->At(r.x, r.y + y)) << name;
            EXPECT_EQ(page->At(r.x - 2, r.y + y), page->At(r.x, r.y + y)) << name;
            EXPECT_EQ(page->At(r.x + r.w + 1, r.y + y), page->At(r.x + r.w - 1, r.y + y)) << name;
        }
        EXPECT_EQ(page->At(r.x - 2, r.y - 2), page->At(r.x, r.y)) << name;
    }
}

TEST(AtlasBake, SpillsOntoMorePagesWhenOnePageIsTooSmall) {
    auto doc = ReadJson(kSmallArt + "/packsmall.json");
    ASSERT_EQ(doc["pages"].size(), 2u);
    EXPECT_EQ(doc["pages"][1]["file"], "packsmall-1.png");
    EXPECT_TRUE(std::filesystem::exists(kSmallArt + "/packsmall-1.png"));
    EXPECT_NE(doc["sprites"]["gem"]["page"], doc["sprites"]["bar"]["page"]);
    for (auto& p : doc["pages"]) {
        EXPECT_LE(p["width"].get<int>(), 64);
        EXPECT_LE(p["height"].get<int>(), 64);
    }
}

TEST(Sprites, FindsByAtlasAndBareNameAndLoadsPagesLazily) {
    Sprites sprites;
    EXPECT_EQ(sprites.LoadFolder(kArt), 1);
    EXPECT_EQ(sprites.LoadFolder(kSmallArt), 1);
    EXPECT_EQ(sprites.Atlases(), (std::vector<std::string>{"packsmall", "packtest"}));

    const SpriteRef* gem = sprites.Find("packtest/gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->size, glm::vec2(40, 40));
    EXPECT_EQ(gem->border, glm::vec4(10, 12, 8, 6));
    EXPECT_EQ(sprites.Find("packtest/bar")->scale, 2.0f);
    // A bare name goes to the first atlas in name order that has it.
    EXPECT_EQ(sprites.Find("gem"), sprites.Find("packsmall/gem"));
    EXPECT_NE(sprites.Find("gem"), gem);
    EXPECT_EQ(sprites.Find("nope"), nullptr);
    EXPECT_EQ(sprites.Find("packtest/nope"), nullptr);
    EXPECT_EQ(sprites.Find("nowhere/gem"), nullptr);

    EXPECT_FALSE(Textures::IsLoaded(gem->texture));
    ASSERT_NE(Textures::Surface(gem->texture), nullptr);
    EXPECT_TRUE(Textures::IsLoaded(gem->texture));
    // Once the renderer has its copy the decoded pixels go, and come back from the
    // file when asked for again.
    Textures::ReleasePixels(gem->texture);
    EXPECT_FALSE(Textures::IsLoaded(gem->texture));
    ASSERT_NE(Textures::Surface(gem->texture), nullptr);
    EXPECT_TRUE(Textures::IsLoaded(gem->texture));
}

TEST(Sprites, PagesAreReadShrunkToTheDisplayScaleButNeverBelowTheirCoarsestPicture) {
    auto doc = ReadJson(kArt + "/packtest.json");
    int pw = doc["pages"][0]["width"], ph = doc["pages"][0]["height"];
    Sprites sprites;
    ASSERT_EQ(sprites.LoadFolder(kArt), 1);
    const SpriteRef* gem = sprites.Find("packtest/gem");
    ASSERT_NE(gem, nullptr);
    // The same page named again as if its pictures were baked at half the canvas's
    // pixels: a window at half scale already shows those one to one.
    TextureId coarse = Textures::AddFile(kArt + "/packtest.png", 0.5f);
    struct Case {
        float display;
        TextureId id;
        float factor;
    };
    for (Case c : {Case{1.0f, gem->texture, 1}, Case{0.5f, gem->texture, 0.5f}, Case{0.75f, gem->texture, 0.75f},
                   Case{0.2f, gem->texture, 0.5f}, Case{0.97f, gem->texture, 1}, Case{0.5f, coarse, 1},
                   Case{0.3f, coarse, 0.6f}}) {
        Textures::SetDisplayScale(c.display);
        EXPECT_FLOAT_EQ(Textures::ShrinkFactor(c.id), c.factor) << c.display;
        SDL_Surface* s = Textures::Surface(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, std::lround(pw * c.factor)) << c.display;
        EXPECT_EQ(s->h, std::lround(ph * c.factor)) << c.display;
        // A new scale drops what was read at the old one.
        Textures::SetDisplayScale(c.display == 1 ? 0.5f : 1.0f);
        EXPECT_FALSE(Textures::IsLoaded(c.id));
    }
    Textures::SetDisplayScale(1);
}

TEST(Sprites, RejectsAnIndexThatIsNotAnAtlas) {
    auto dir = std::filesystem::temp_directory_path() / "bladefin-sprites-bad";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.json") << "{\"pages\": [], \"sprites\": {\"x\": {\"page\": 3}}}";
    std::ofstream(dir / "junk.json") << "not json";
    // A whole atlas among them still loads: each index is read on its own.
    std::filesystem::copy_file(kArt + "/packtest.json", dir / "packtest.json",
                               std::filesystem::copy_options::overwrite_existing);
    Sprites sprites;
    Log::SetQuiet(true);
    const int errors = Log::ErrorCount();
    EXPECT_EQ(sprites.LoadFolder(dir.string()), 1);
    EXPECT_EQ(Log::ErrorCount() - errors, 2);
    Log::SetQuiet(false);
    EXPECT_EQ(sprites.Find("x"), nullptr);
    EXPECT_NE(sprites.Find("packtest/gem"), nullptr);
    EXPECT_NE(sprites.Find("gem"), nullptr);
    std::filesystem::remove_all(dir);
}
