// Drawing headless through SDL's offscreen driver and Mesa's EGL: coloured and
// textured quads, sort order, blending and clips read back from the frame, and a
// headless engine that draws only when a shot is asked for.
#include "engine/render/graphics.h"
#include "headless_display.h"

#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/text/text_drawing.h"
#include "engine/text/ttf_text_engine.h"
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace engine;

namespace {

// The size of the window and of each frame read back. Drawn coordinates are frame pixels, one to
// one.
constexpr int kW = 320, kH = 200;

// The window and the graphics are opened once for the whole suite, so counters, settings and
// loaded pages carry over from test to test. Tests therefore compare counts with a value taken
// beforehand and put back any setting they change. Only the owner is new for each test.
class HeadlessDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rendertest::OpenHeadless(kW, kH, window_, graphics_); }
    static void TearDownTestSuite() { rendertest::CloseHeadless(window_, graphics_); }
    void SetUp() override { owner_ = std::make_unique<Owner>(); }

    // Drawers are registered under an owner and go when it is destroyed, so a test's drawers don't
    // reach the next test's frames.
    struct Owner : Tracked {};
    static Window* window_;
    static Graphics* graphics_;
    std::unique_ptr<Owner> owner_;
};
Window* HeadlessDraw::window_ = nullptr;
Graphics* HeadlessDraw::graphics_ = nullptr;

SortKey Order(int n) {
    SortKey k;
    k.orderInLayer = n;
    return k;
}

// Texture 0 draws the plain colour. The corners go min, right of min, max, left of max, in step
// with the default uv that shows the whole texture.
void Rect(DrawList& list, SortKey key, glm::vec2 min, glm::vec2 max, glm::vec4 color,
          BlendMode blend = BlendMode::Alpha, TextureId texture = 0, glm::vec4 uv = {0, 0, 1, 1}) {
    glm::vec2 c[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    list.AddQuad(key, texture, c, uv, color, blend);
}

::testing::AssertionResult Near(glm::u8vec4 got, glm::u8vec4 want, int tolerance = 2) {
    // Alpha counts like the colours. The default tolerance of 2 allows for rounding in the
    // renderer.
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(got[i]) - int(want[i])) > tolerance)
            return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                                 << int(got.a) << " want " << int(want.r) << "," << int(want.g) << ","
                                                 << int(want.b) << "," << int(want.a);
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(HeadlessDraw, UsesTheAcceleratedGlRenderer) {
    EXPECT_TRUE(window_->Headless());
    EXPECT_FALSE(graphics_->DrawsEveryFrame());
    // Guards the pixel tests below: falling back to SDL's software renderer would fail here.
    EXPECT_NE(graphics_->RendererName(), "software");
    EXPECT_EQ(window_->Size(), glm::ivec2(kW, kH));
}

TEST_F(HeadlessDraw, ColouredQuadsSortBlendAndClip) {
    graphics_->AddDrawer(owner_.get(), [](DrawList& list) {
        // Added first but sorted above the red one.
        Rect(list, Order(2), {30, 30}, {70, 70}, {0, 1, 0, 1});
        // Overlaps the green square from 30 to 50 on both axes. The pixel at (40, 40) must be
        // green, although this red one is added later.
        Rect(list, Order(1), {10, 10}, {50, 50}, {1, 0, 0, 1});
        Rect(list, Order(3), {100, 10}, {140, 50}, {1, 0, 0, 1});
        Rect(list, Order(4), {100, 10}, {140, 50}, {0, 0, 1, 0.5f});  // half-transparent blue over red
        Rect(list, Order(3), {160, 10}, {200, 50}, {0, 1, 0, 1});
        Rect(list, Order(4), {160, 10}, {200, 50}, {1, 0, 0, 1}, BlendMode::Additive);  // red + green
        // The clip is x, y, width, height, so of the white quad over the whole frame only 220 to
        // 240 by 10 to 30 shows. The probe at (250, 20) misses it sideways and the one at (230,
        // 40) downwards.
        list.PushClip({220, 10, 20, 20});
        Rect(list, Order(5), {0, 0}, {kW, kH}, {1, 1, 1, 1});
        list.PopClip();
    });
    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, kW);
    ASSERT_EQ(frame->height, kH);
    EXPECT_TRUE(Near(frame->At(20, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame->At(40, 40), {0, 255, 0, 255}));
    // Half of the red stays and half of the blue is added: 255 * 0.5 = 127.5 in both channels. The
    // wider tolerance covers rounding either way.
    EXPECT_TRUE(Near(frame->At(120, 30), {128, 0, 128, 255}, 3));
    EXPECT_TRUE(Near(frame->At(180, 30), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(frame->At(230, 20), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(frame->At(250, 20), {0, 0, 0, 255}));  // outside the clip
    EXPECT_TRUE(Near(frame->At(230, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame->At(300, 150), {0, 0, 0, 255}));
}

TEST_F(HeadlessDraw, DrawsAtlasSpritesUploadingEachPageOnce) {
    Sprites& sprites = Sprites::Get();
    // The registry is shared by the process, so atlases from another test are dropped first;
    // otherwise the page and its load state could be left over from there.
    sprites.Clear();
    ASSERT_EQ(sprites.LoadFolder(std::string(BLADEFIN_TEST_ART_DIR) + "/art"), 1);
    const SpriteRef* gem = sprites.Find("packtest/gem");  // red square with a blue middle
    ASSERT_NE(gem, nullptr);
    graphics_->AddDrawer(owner_.get(), [gem](DrawList& list) {
        Rect(list, Order(0), {100, 100}, {140, 140}, {1, 1, 1, 1}, BlendMode::Alpha, gem->texture, gem->uv);
        // Tinted by the vertex colour.
        Rect(list, Order(0), {200, 100}, {240, 140}, {0, 1, 1, 1}, BlendMode::Alpha, gem->texture, gem->uv);
    });
    std::size_t before = graphics_->TexturesUploaded();
    auto first = graphics_->DrawAndRead();
    auto second = graphics_->DrawAndRead();
    ASSERT_TRUE(first && second);
    // Two frames of two quads each use the page, yet the count grows by one.
    EXPECT_EQ(graphics_->TexturesUploaded(), before + 1);
    EXPECT_TRUE(Near(first->At(103, 103), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(first->At(120, 120), {0, 0, 255, 255}));
    // The tint multiplies channel by channel: red (1, 0, 0) times cyan (0, 1, 1) is black, while
    // the blue middle passes unchanged.
    EXPECT_TRUE(Near(first->At(203, 103), {0, 0, 0, 255}));  // red times cyan
    EXPECT_TRUE(Near(first->At(220, 120), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(first->At(150, 120), {0, 0, 0, 255}));
    sprites.Clear();
}

TEST_F(HeadlessDraw, PagesNotDrawnForTenSecondsAreFreedAndComeBackFromTheirFile) {
    Sprites& sprites = Sprites::Get();
    sprites.Clear();
    ASSERT_EQ(sprites.LoadFolder(std::string(BLADEFIN_TEST_ART_DIR) + "/art"), 1);
    const SpriteRef* gem = sprites.Find("packtest/gem");
    ASSERT_NE(gem, nullptr);
    bool show = true;
    CallbackId id = graphics_->AddDrawer(owner_.get(), [gem, &show](DrawList& list) {
        // The flag is read at each draw, so frames can pass without the page while the drawer
        // stays registered.
        if (show) Rect(list, Order(0), {100, 100}, {140, 140}, {1, 1, 1, 1}, BlendMode::Alpha, gem->texture, gem->uv);
    });
    std::size_t before = graphics_->TexturesUploaded();
    ASSERT_TRUE(graphics_->DrawAndRead());
    EXPECT_FALSE(Textures::IsLoaded(gem->texture)) << "the decoded copy goes once the page is uploaded";
    // Drawn again within ten seconds: nothing to upload.
    show = false;
    // At 60 frames a second these are 5 seconds, within the ten; the 800 further down are more
    // than 13.
    for (int i = 0; i < 300; ++i) graphics_->DrawAndRead();
    show = true;
    auto soon = graphics_->DrawAndRead();
    EXPECT_EQ(graphics_->TexturesUploaded(), before + 1);
    // Left alone for longer, the page is freed and read again when next drawn.
    show = false;
    for (int i = 0; i < 800; ++i) graphics_->DrawAndRead();
    show = true;
    auto later = graphics_->DrawAndRead();
    // One more upload than before shows that the page was really freed. Its pixels had to come
    // from the file, as the decoded copy went after the first upload.
    EXPECT_EQ(graphics_->TexturesUploaded(), before + 2);
    ASSERT_TRUE(soon && later);
    EXPECT_TRUE(Near(later->At(120, 120), {0, 0, 255, 255}));
    // The drawer holds a reference to the local flag, so it is removed before the test returns;
    // the owner lives a little longer than the locals.
    graphics_->RemoveDrawer(id);
    sprites.Clear();
}

TEST_F(HeadlessDraw, PagesFittedToASmallWindowAreReadSmallerAndStillDrawTheirPictures) {
    Sprites& sprites = Sprites::Get();
    sprites.Clear();
    ASSERT_EQ(sprites.LoadFolder(std::string(BLADEFIN_TEST_ART_DIR) + "/art"), 1);
    const SpriteRef* gem = sprites.Find("packtest/gem");  // red square with a blue middle
    ASSERT_NE(gem, nullptr);
    CallbackId id = graphics_->AddDrawer(owner_.get(), [gem](DrawList& list) {
        Rect(list, Order(0), {100, 100}, {180, 180}, {1, 1, 1, 1}, BlendMode::Alpha, gem->texture, gem->uv);
    });
    // Makes drawing set the display scale from the window. The switch and the scale both outlast
    // this test, so they are put back right after the frame, before the assertion that could
    // return early.
    graphics_->FitPagesToWindow(true);
    auto frame = graphics_->DrawAndRead();
    // This window is a sixth of the canvas; pages go no smaller than half.
    EXPECT_FLOAT_EQ(Textures::DisplayScale(), std::min(kW / 1920.0f, kH / 1080.0f));
    // The width decides: 320 / 1920 is about 0.167, less than 200 / 1080, about 0.185. The factor
    // stops at 0.5 instead of following it down.
    EXPECT_FLOAT_EQ(Textures::ShrinkFactor(gem->texture), 0.5f);
    graphics_->FitPagesToWindow(false);
    Textures::SetDisplayScale(1);
    ASSERT_TRUE(frame);
    // The 40-pixel picture is read at 20 pixels and drawn 80 wide, so filtering mixes colours
    // around the edges. The probes sit away from them and allow a difference of 12.
    EXPECT_TRUE(Near(frame->At(106, 106), {255, 0, 0, 255}, 12));
    EXPECT_TRUE(Near(frame->At(140, 140), {0, 0, 255, 255}, 12));
    EXPECT_TRUE(Near(frame->At(190, 140), {0, 0, 0, 255}));  // nothing bleeds past the picture
    graphics_->RemoveDrawer(id);
    sprites.Clear();
}

TEST_F(HeadlessDraw, AfterASceneLoadedAlonePagesItDoesNotDrawAreFreed) {
    Sprites& sprites = Sprites::Get();
    sprites.Clear();
    ASSERT_EQ(sprites.LoadFolder(std::string(BLADEFIN_TEST_ART_DIR) + "/art-small"), 1);
    const SpriteRef* gem = sprites.Find("packsmall/gem");  // red square with a blue middle
    const SpriteRef* bar = sprites.Find("packsmall/bar");
    ASSERT_TRUE(gem && bar);
    // On a shared page, drawing the bar would keep the gem resident and the test would prove
    // nothing.
    ASSERT_NE(gem->texture, bar->texture) << "the fixture needs two pages";
    Engine engine;
    window_->Install(engine);
    // Ties the graphics to this engine, which is how a scene load can lead to pages being freed.
    graphics_->Install(engine);
    engine.RegisterScene("Next", [](Engine&, Scene&) {});
    engine.RegisterScene("Extra", [](Engine&, Scene&) {});
    bool showGem = true;
    CallbackId id = graphics_->AddDrawer(owner_.get(), [&](DrawList& list) {
        if (showGem) Rect(list, Order(0), {100, 100}, {140, 140}, {1, 1, 1, 1}, BlendMode::Alpha, gem->texture, gem->uv);
        Rect(list, Order(0), {10, 10}, {40, 20}, {1, 1, 1, 1}, BlendMode::Alpha, bar->texture, bar->uv);
    });
    auto drawFrames = [&](int n) {
        // Draws directly, because a headless engine's own frames draw nothing unless a shot is
        // pending.
        for (int i = 0; i < n; ++i) graphics_->DrawAndRead();
    };
    drawFrames(1);
    ASSERT_TRUE(graphics_->IsResident(gem->texture) && graphics_->IsResident(bar->texture));
    showGem = false;

    // A scene added beside the others leaves the pages alone.
    engine.LoadScene("Extra", LoadMode::Additive);
    engine.Frame();
    // Sixty frames are more than the forty that suffice after the lone load below, so the page's
    // survival shows that the additive load started no clean-up.
    drawFrames(60);
    EXPECT_TRUE(graphics_->IsResident(gem->texture));

    // Loaded alone, the scene draws a moment; then what it never drew goes, and the
    // page it keeps drawing stays.
    engine.LoadScene("Next");
    engine.Frame();
    // The page must outlast 20 frames and be gone by 40. It has then been undrawn for about 100
    // frames in all, far short of ten seconds, so the scene load is what frees it and not plain
    // idleness.
    drawFrames(20);
    EXPECT_TRUE(graphics_->IsResident(gem->texture)) << "freed before the new scene had a chance to draw it";
    drawFrames(20);
    EXPECT_FALSE(graphics_->IsResident(gem->texture));
    EXPECT_TRUE(graphics_->IsResident(bar->texture));

    // Drawn again, it is read from its file.
    std::size_t uploads = graphics_->TexturesUploaded();
    showGem = true;
    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    EXPECT_EQ(graphics_->TexturesUploaded(), uploads + 1);
    EXPECT_TRUE(Near(frame->At(120, 120), {0, 0, 255, 255}));
    graphics_->RemoveDrawer(id);
    sprites.Clear();
}

TEST_F(HeadlessDraw, EngineDrawsOnlyForAShotAndSavesIt) {
    Engine engine;
    window_->Install(engine);
    graphics_->Install(engine);
    EXPECT_EQ(engine.Screen().width, kW);
    EXPECT_EQ(engine.Screen().height, kH);
    int drawn = 0;
    graphics_->AddDrawer(owner_.get(), [&](DrawList& list) {
        ++drawn;
        Rect(list, Order(0), {0, 0}, {kW / 2.0f, kH}, {0, 0, 1, 1});
    });
    std::uint64_t framesBefore = graphics_->FramesDrawn();
    // The drawer's counter and the frame count must both stand still while no shot is requested.
    for (int i = 0; i < 20; ++i) engine.Frame();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(graphics_->FramesDrawn(), framesBefore);

    auto path = std::filesystem::temp_directory_path() / "bladefin-shot-test.png";
    // A picture left from an earlier run would let the loading below pass without any shot being
    // saved.
    std::filesystem::remove(path);
    graphics_->RequestShot(path.string());
    EXPECT_TRUE(graphics_->ShotPending());
    engine.Frame();
    // The second frame checks that the request is used up: one shot draws once, however many
    // frames follow.
    engine.Frame();
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(graphics_->ShotPending());
    auto shot = LoadPng(path.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, kW);
    // The quad covers the left half, 0 to 160, so x = 10 is blue and x = 310 is background. A
    // mirrored picture would swap them.
    EXPECT_TRUE(Near(shot->At(10, 100), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot->At(kW - 10, 100), {0, 0, 0, 255}));

    // Draws and saves at once, without a request or an engine frame, hence the second draw.
    EXPECT_TRUE(graphics_->DrawAndSaveShot(path.string()));
    EXPECT_EQ(drawn, 2);
    std::filesystem::remove(path);
}

TEST_F(HeadlessDraw, DrawersLeaveWithTheirOwnerOrById) {
    int a = 0, b = 0;
    auto other = std::make_unique<Owner>();
    graphics_->AddDrawer(other.get(), [&](DrawList&) { ++a; });
    CallbackId id = graphics_->AddDrawer(owner_.get(), [&](DrawList&) { ++b; });
    graphics_->DrawAndRead();
    // Destroying the owner is enough to drop its drawer: a counts only the first frame. The other
    // drawer sees two frames and is removed by id before the third.
    other.reset();
    graphics_->DrawAndRead();
    EXPECT_TRUE(graphics_->RemoveDrawer(id));
    // An id that is already gone is reported as false, so removing twice does no harm.
    EXPECT_FALSE(graphics_->RemoveDrawer(id));
    graphics_->DrawAndRead();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(HeadlessDraw, DrawsLaidOutTextFromItsGlyphPage) {
    TtfTextEngine text(std::string(BLADEFIN_CONTENT_DIR) + "/fonts");
    TextStyle style;
    style.size = 120;
    style.color = {1, 1, 0, 1};
    style.align = TextAlign::Left;
    style.valign = TextVAlign::Top;
    // At half scale the 120-unit "I" is drawn 60 pixels tall.
    TextLayout layout = text.Layout("I", style, {200, 200}, 0.5f);
    ASSERT_EQ(layout.quads.size(), 1u);
    // The quad is in layout units. Times the 0.5 scale and moved by the origin (40, 20), the same
    // values AppendText gets, it gives the glyph's place in frame pixels.
    glm::vec2 a = glm::vec2(40, 20) + layout.quads[0].min * 0.5f, b = glm::vec2(40, 20) + layout.quads[0].max * 0.5f;
    // A glyph laid out or scaled wrongly could leave a tiny quad whose middle still has the right
    // colour, so the height has a lower bound.
    EXPECT_GT(b.y - a.y, 35);
    graphics_->AddDrawer(owner_.get(), [&](DrawList& list) { AppendText(list, Order(0), layout, {40, 20}, 0.5f); });
    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    glm::ivec2 middle((a + b) / 2.0f);
    // The middle of an "I" lies inside its stem, where the glyph is solid and takes the full text
    // colour.
    EXPECT_TRUE(Near(frame->At(middle.x, middle.y), {255, 255, 0, 255}, 8));
    EXPECT_TRUE(Near(frame->At(int(b.x) + 10, middle.y), {0, 0, 0, 255}));
}
