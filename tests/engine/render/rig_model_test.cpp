// A rigged model drawn at rest from its trimmed parts: where the quads go for a
// position, scale, mirror and turn, a missing picture, and the drawn frame matching
// the composed picture the bake made of the same parts.
#include "engine/render/rig_model.h"

#include "engine/render/bitmap.h"
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/graphics.h"
#include "engine/render/rig_error.h"
#include "engine/render/sprites.h"
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

const std::string kModels = std::string(BLADEFIN_TEST_ART_DIR) + "/art-models";

struct Probe {
    Sprites sprites;
    FishRig fishRig = FishRig::Load(kModels + "/fish_probe.rig.json");
    BladeRig bladeRig = BladeRig::Load(kModels + "/blade_probe.rig.json");
    Probe() {
        EXPECT_TRUE(sprites.LoadAtlas(kModels + "/fish_probe.json"));
        EXPECT_TRUE(sprites.LoadAtlas(kModels + "/blade_probe.json"));
    }
};

// The quads' corners (top-left, top-right, bottom-right, bottom-left of the picture).
std::vector<std::array<glm::vec2, 4>> Quads(const DrawList& list) {
    std::vector<std::array<glm::vec2, 4>> out;
    for (std::size_t v = 0; v + 3 < list.Vertices().size(); v += 4)
        out.push_back({list.Vertices()[v].position, list.Vertices()[v + 1].position, list.Vertices()[v + 2].position,
                       list.Vertices()[v + 3].position});
    return out;
}

void ExpectNear(glm::vec2 got, glm::vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

}  // namespace

TEST(RigModel, PartsGoBackToFrontWhereTheyWereDrawnOnTheCanvas) {
    Probe probe;
    RigModel fish = RigModel::Fish(probe.fishRig, probe.sprites);
    ASSERT_EQ(fish.Layers().size(), 3u);
    EXPECT_EQ(fish.Layers()[0].name, "tail");
    EXPECT_EQ(fish.Layers()[2].name, "eye");
    EXPECT_EQ(fish.Origin(), glm::vec2(32, 24));

    // The tail is the fixture's square from (4, 14) to (24, 34), kept with one clear
    // pixel around it; the canvas centre (32, 24) goes to the model's position.
    DrawList list;
    ModelPlacement at{{200, 100}, 2.0f};
    fish.Draw(list, {}, at, {1, 1, 1, 0.5f});
    auto quads = Quads(list);
    ASSERT_EQ(quads.size(), 3u);
    ExpectNear(quads[0][0], {200 + (3 - 32) * 2, 100 + (13 - 24) * 2}, "tail top-left");
    ExpectNear(quads[0][2], {200 + (25 - 32) * 2, 100 + (35 - 24) * 2}, "tail bottom-right");
    EXPECT_EQ(list.Vertices()[0].uv, glm::vec2(fish.Layers()[0].sprite.uv.x, fish.Layers()[0].sprite.uv.y));
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 1, 1, 0.5f));
    // The body's ellipse is centred on the canvas, so its quad is centred on the position.
    ExpectNear((quads[1][0] + quads[1][2]) * 0.5f, {200, 100}, "body centre");

    // Mirrored, the tail's far edge is on the right; turned a quarter counter-clockwise,
    // the tail hangs below the position.
    list.Clear();
    fish.Draw(list, {}, ModelPlacement{{200, 100}, 2.0f, true});
    ExpectNear(Quads(list)[0][0], {200 - (3 - 32) * 2, 100 + (13 - 24) * 2}, "mirrored tail top-left");
    list.Clear();
    fish.Draw(list, {}, ModelPlacement{{200, 100}, 1.0f, false, 3.14159265f / 2});
    ExpectNear(Quads(list)[0][0], {200 + (13 - 24), 100 + (32 - 3)}, "turned tail top-left");

    // A blade drawn at the fish's blade mount has its grip there.
    RigModel blade = RigModel::Blade(probe.bladeRig, 2, probe.sprites);
    EXPECT_EQ(blade.Origin(), probe.bladeRig.Level(2).grip);
    glm::vec2 mount = fish.ToWindow(at, *probe.fishRig.Mount("blade"));
    ExpectNear(mount, {200 + (52 - 32) * 2, 100 + (26 - 24) * 2}, "blade mount");
    EXPECT_EQ(blade.ToWindow({mount, 2.0f}, probe.bladeRig.Level(2).grip), mount);
}

TEST(RigModel, APartWithoutAPictureNamesTheRigAndThePicture) {
    Probe probe;
    probe.fishRig.parts.push_back({"fin_top", {30, 10}});
    try {
        RigModel::Fish(probe.fishRig, probe.sprites);
        FAIL() << "no error";
    } catch (const RigError& e) {
        EXPECT_EQ(std::string(e.what()), kModels + "/fish_probe.rig.json: no picture fish_probe/fin_top");
    }
    Sprites empty;
    EXPECT_THROW(RigModel::Blade(probe.bladeRig, 1, empty), RigError);
}

TEST(RigModel, ADrawnFishLooksLikeTheBakedPictureOfIt) {
    WindowOptions options;
    options.headless = true;
    options.width = 160;
    options.height = 120;
    Window window(options);
    Graphics graphics(window);
    graphics.SetClearColor({0.2f, 0.4f, 0.6f, 1});
    Probe probe;
    RigModel fish = RigModel::Fish(probe.fishRig, probe.sprites);
    struct Owner : Tracked {} owner;
    const glm::vec2 at{80, 60};
    graphics.AddDrawer(&owner, [&](DrawList& list) { fish.Draw(list, {}, ModelPlacement{at, 1.0f}); });
    auto frame = graphics.DrawAndRead();
    ASSERT_TRUE(frame);

    // The composed picture over the same background, read straight from the atlas page.
    auto page = LoadPng(kModels + "/fish_probe.png");
    ASSERT_TRUE(page);
    const SpriteRef& img = *probe.sprites.Find("fish_probe/img");
    glm::ivec2 origin(glm::vec2(img.uv.x, img.uv.y) * glm::vec2(page->width, page->height));
    glm::vec3 clear(0.2f * 255, 0.4f * 255, 0.6f * 255);
    int wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            glm::ivec2 local = glm::ivec2(x, y) - glm::ivec2(img.trimOffset);
            glm::vec4 p{0, 0, 0, 0};
            if (local.x >= 0 && local.y >= 0 && local.x < img.size.x && local.y < img.size.y)
                p = glm::vec4(page->At(origin.x + local.x, origin.y + local.y)) / 255.0f;
            glm::vec3 want = glm::vec3(p) * 255.0f * p.a + clear * (1 - p.a);
            glm::u8vec4 got = frame->At(int(at.x) - 32 + x, int(at.y) - 24 + y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(got[c] - want[c]) > 4) {
                    ++wrong;
                    break;
                }
        }
    EXPECT_EQ(wrong, 0);
}
