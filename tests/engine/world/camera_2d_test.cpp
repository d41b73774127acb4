// Cameras: world units to window pixels and back, the rectangle they show, which
// one is the main camera, and target cameras measuring their texture.
#include "world_test_support.h"

#include "engine/world/render_texture.h"

using namespace engine;
using worldtest::Near;

namespace {

struct CameraTest : worldtest::WorldFixture {};

}  // namespace

TEST_F(CameraTest, WorldAndWindowPixelsMapBothWays) {
    struct Case {
        glm::ivec2 window;
        glm::vec2 at;
        float size;
        glm::vec2 world;
        glm::vec2 pixels;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0}, 5, {0, 0}, {640, 360}},           // centre to centre
        {{1280, 720}, {0, 0}, 5, {0, 5}, {640, 0}},             // the top edge is orthographicSize up
        {{1280, 720}, {0, 0}, 5, {-1, -2}, {640 - 72, 360 + 144}},  // 72 px a unit, y flips
        {{1280, 720}, {10, -4}, 10, {10, -4}, {640, 360}},     // the camera's position is the centre
        {{1280, 720}, {10, -4}, 10, {13, -4}, {640 + 108, 360}},
        {{1024, 768}, {2, 2}, 4, {0, 0}, {512 - 192, 384 + 192}},  // 4:3 keeps the height, 96 px a unit
    };
    for (const Case& c : cases) {
        engine->Screen().Resize(c.window.x, c.window.y);
        Camera2D* cam = MakeCamera(c.at, c.size);
        EXPECT_TRUE(Near(cam->WorldToScreen(c.world), c.pixels)) << c.world.x << "," << c.world.y;
        EXPECT_TRUE(Near(cam->ScreenToWorld(c.pixels), c.world, 1e-4f)) << c.pixels.x << "," << c.pixels.y;
        engine->Destroy(&cam->GetObject());
    }
}

TEST_F(CameraTest, ViewRectFollowsTheWindowAspect) {
    Camera2D* cam = MakeCamera({3, 1}, 5);
    Rect r = cam->ViewRect();
    EXPECT_TRUE(Near(r.min, {3 - 5 * 16.0f / 9.0f, -4}, 1e-4f));
    EXPECT_TRUE(Near(r.max, {3 + 5 * 16.0f / 9.0f, 6}, 1e-4f));
    // A wider window shows more width for the same height.
    engine->Screen().Resize(2520, 1080);
    r = cam->ViewRect();
    EXPECT_NEAR(r.Size().y, 10, 1e-4f);
    EXPECT_NEAR(r.Size().x, 10 * 2520.0f / 1080.0f, 1e-3f);
    // Every corner of the view lands on a window corner.
    EXPECT_TRUE(Near(cam->WorldToScreen({r.min.x, r.max.y}), {0, 0}, 1e-3f));
    EXPECT_TRUE(Near(cam->WorldToScreen({r.max.x, r.min.y}), {2520, 1080}, 1e-3f));
}

TEST_F(CameraTest, MainPrefersTheTagThenTheLowestWindowCamera) {
    EXPECT_EQ(Camera2D::Main(), nullptr);
    Camera2D* high = MakeCamera({0, 0}, 5, 3);
    Camera2D* low = MakeCamera({0, 0}, 5, -1);
    Camera2D* texture = MakeCamera({0, 0}, 5, -9);
    texture->targetTexture = RenderTexture::Get("camera-test", 64, 32);
    EXPECT_EQ(Camera2D::Main(), low) << "a target camera is never the main one";
    EXPECT_EQ(Camera2D::All(*engine), (std::vector<Camera2D*>{texture, low, high}));
    high->GetObject().tag = "MainCamera";
    EXPECT_EQ(Camera2D::Main(), high);
    high->GetObject().SetActive(false);
    EXPECT_EQ(Camera2D::Main(), low);
    // A target camera measures its texture, not the window.
    EXPECT_EQ(texture->PixelSize(), glm::ivec2(64, 32));
    EXPECT_TRUE(Near(texture->WorldToScreen({0, 5}), {32, 0}));
}

TEST_F(CameraTest, RenderTexturesAreSharedByNameWhileAlive) {
    auto a = RenderTexture::Get("shared-test", 128, 64);
    auto b = RenderTexture::Get("shared-test", 16, 16);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Width(), 128);
    EXPECT_EQ(RenderTexture::Find("shared-test"), a);
    TextureId id = a->Texture();
    a.reset();
    b.reset();
    EXPECT_EQ(RenderTexture::Find("shared-test"), nullptr);
    auto c = RenderTexture::Get("shared-test", 8, 8);
    EXPECT_NE(c->Texture(), id);
    EXPECT_EQ(c->Width(), 8);
}
