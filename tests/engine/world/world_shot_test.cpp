// The world drawn for real, headless on Mesa's EGL: a window camera's background
// and sprites, and a second camera drawing into a texture that a RawImage shows
// in a canvas, read back pixel by pixel.
#include "world_test_support.h"
#include "../render/headless_display.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/window.h"
#include "engine/world/raw_image.h"

using namespace engine;

namespace {

constexpr int kW = 384, kH = 216;  // canvas scale 0.2

class WorldShotTest : public worldtest::WorldFixture {
protected:
    static void SetUpTestSuite() { rendertest::OpenHeadless(kW, kH, window_, graphics_); }
    static void TearDownTestSuite() { rendertest::CloseHeadless(window_, graphics_); }
    void SetUp() override {
        WorldFixture::SetUp();
        engine->Screen().Resize(kW, kH);
        World().Install(*graphics_);
        UiSystem* ui = &Ui();
        ui->SetRecordsDrawList(false);
        graphics_->AddDrawer(ui, [ui](DrawList& list) { ui->DrawInto(list); });
    }

    SpriteRenderer* Square(glm::vec2 at, float units, glm::vec4 color, const char* layer = "Default") {
        auto* s = MakeSprite("square", at, {units * 100, units * 100});
        s->color = color;
        s->GetObject().layer = layer;
        return s;
    }

    static Window* window_;
    static Graphics* graphics_;
};
Window* WorldShotTest::window_ = nullptr;
Graphics* WorldShotTest::graphics_ = nullptr;

::testing::AssertionResult Pixel(const Bitmap& frame, int x, int y, glm::u8vec4 want, int tolerance = 3) {
    glm::u8vec4 got = frame.At(x, y);
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(got[i]) - int(want[i])) > tolerance)
            return ::testing::AssertionFailure() << "at " << x << "," << y << " got " << int(got.r) << "," << int(got.g)
                                                 << "," << int(got.b) << "," << int(got.a) << " want " << int(want.r)
                                                 << "," << int(want.g) << "," << int(want.b) << "," << int(want.a);
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(WorldShotTest, WindowCameraFillsItsBackgroundAndDrawsRotatedSprites) {
    Camera2D* cam = MakeCamera({0, 0}, 1.08f);  // 100 window pixels a unit
    cam->backgroundColor = {0, 0, 1, 1};
    Square({-0.92f, 0}, 1, {1, 0, 0, 1});  // window 100, 108
    auto* turned = Square({0.92f, 0}, 1, {0, 1, 0, 1});  // window 284, 108, a diamond
    turned->GetObject().transform.localEulerAngles.z = 45;
    Frames();
    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Pixel(*frame, 100, 108, {255, 0, 0, 255}));
    EXPECT_TRUE(Pixel(*frame, 55, 60, {255, 0, 0, 255}));  // a corner of the square
    EXPECT_TRUE(Pixel(*frame, 10, 10, {0, 0, 255, 255}));
    EXPECT_TRUE(Pixel(*frame, 284, 108 - 65, {0, 255, 0, 255}));  // the diamond's top reaches 70 px up
    EXPECT_TRUE(Pixel(*frame, 284 - 45, 108 - 45, {0, 0, 255, 255}));  // where the unturned corner would be
}

TEST_F(WorldShotTest, TargetCameraDrawsIntoTheTextureARawImageShows) {
    Camera2D* main = MakeCamera({0, 0}, 1.08f);
    main->backgroundColor = {0, 0, 1, 1};
    main->cullingMask = {"Default"};
    // The preview camera looks far away at its own layer: 64x64 pixels, 32 a unit.
    Camera2D* preview = MakeCamera({50, 0}, 1);
    preview->cullingMask = {"Preview"};
    preview->targetTexture = RenderTexture::Get("world-shot-preview", 64, 64);
    Square({50.4f, -0.4f}, 0.5f, {0, 1, 0, 1}, "Preview");     // texture 36.8..52.8 both ways
    Square({49.5f, 0.5f}, 0.5f, {1, 1, 1, 0.5f}, "Preview");   // texture 8..24, half see-through
    Square({-0.92f, 0}, 0.3f, {1, 0, 0, 1});                    // only the main camera sees it

    // A 500x500 canvas-unit image (100 window pixels) centred at window 288, 108.
    Object* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Object* view = engine->CreateObject("Preview", canvas);
    auto* rt = view->AddComponent<RectTransform>();
    rt->anchoredPosition = {480, 0};
    rt->sizeDelta = {500, 500};
    view->AddComponent<RawImage>()->texture = preview->targetTexture;
    Frames();

    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    // The image spans window 238..338 by 58..158: 1.5625 window pixels a texel.
    EXPECT_TRUE(Pixel(*frame, 238 + 70, 58 + 70, {0, 255, 0, 255})) << "green, low right in the texture";
    EXPECT_TRUE(Pixel(*frame, 238 + 75, 58 + 25, {0, 0, 255, 255})) << "clear texels show what is under";
    // Half white over blue, blended once: colour already carries its alpha.
    EXPECT_TRUE(Pixel(*frame, 238 + 25, 58 + 25, {128, 128, 255, 255}, 4)) << "white, high left, half see-through";
    EXPECT_TRUE(Pixel(*frame, 100, 108, {255, 0, 0, 255})) << "the main camera's own sprite";
}
