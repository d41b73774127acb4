// Views shown once their pages are in: a view whose picture is not held yet is
// left out of the frames (and takes no touch) while its page is read in the
// background, then shows the same pixels as a picture read in place; a view with nothing missing shows in
// the frame it is asked for; a page that can't be read, a hidden view and a
// renderer that draws only for shots hold nothing back.
#include "../world/world_test_support.h"
#include "../render/headless_display.h"

#include "engine/core/frame_profile.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/render/textures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/window.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace {

constexpr int kW = 384, kH = 216;  // canvas scale 0.2: 500 canvas units are 100 pixels

class PagesAhead : public worldtest::WorldFixture {
protected:
    static void SetUpTestSuite() { rendertest::OpenHeadless(kW, kH, window_, graphics_); }
    static void TearDownTestSuite() { rendertest::CloseHeadless(window_, graphics_); }
    void SetUp() override {
        WorldFixture::SetUp();
        engine->Screen().Resize(kW, kH);
        graphics_->SetDrawsEveryFrame(true);
        graphics_->SetClearColor({0, 0, 0, 1});
        graphics_->Install(*engine);
        UiSystem* ui = &Ui();
        ui->SetRecordsDrawList(false);
        ui->SetRenderer(graphics_);
        graphics_->AddDrawer(ui, [ui](DrawList& list) { ui->DrawInto(list); });
        Bitmap page;
        page.width = page.height = 4;
        for (int i = 0; i < 16; ++i)
            for (std::uint8_t c : {std::uint8_t(200), std::uint8_t(40 + i * 8), std::uint8_t(90), std::uint8_t(255)})
                page.rgba.push_back(c);
        ASSERT_TRUE(SavePng(page, content_.Dir() + "/page.png"));
        canvas_ = engine->CreateObject("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override {
        graphics_->SetDrawsEveryFrame(false);
        WorldFixture::TearDown();
    }

    // A page of its own, read from the file when first needed.
    TextureId NewPage(const std::string& file = "page.png") {
        return Textures::AddFile(content_.Dir() + "/" + file);
    }
    // A 500x500 picture of `page` whose centre is `x` window pixels from the left.
    Object* View(TextureId page, int x) {
        Object* view = engine->CreateObject("View", canvas_);
        auto* rt = view->AddComponent<RectTransform>();
        rt->anchoredPosition = {(x - kW / 2) * 5.0f, 0};
        rt->sizeDelta = {500, 500};
        SpriteRef sprite;
        sprite.texture = page;
        sprite.size = {4, 4};
        view->AddComponent<Image>()->SetSprite("page/pic", sprite);
        return view;
    }
    // Frames until `view` is no longer held back (the page's read is on another thread).
    bool FramesUntilShown(Object* view) {
        for (int i = 0; i < 3000 && Ui().HoldsBack(*view); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !Ui().HoldsBack(*view);
    }

    uitest::TempContent content_;
    Object* canvas_ = nullptr;
    static Window* window_;
    static Graphics* graphics_;
};
Window* PagesAhead::window_ = nullptr;
Graphics* PagesAhead::graphics_ = nullptr;

}  // namespace

TEST_F(PagesAhead, AViewWaitsUnseenForItsPageThenShowsTheSamePixelsAsAReadInPlace) {
    Object* reference = View(NewPage(), 96);  // drawn as usual: read in place on first draw
    Object* view = View(NewPage(), 288);
    view->AddComponent<Button>();
    Ui().ShowWhenPagesIn(*view, 0);
    Frames();
    EXPECT_TRUE(Ui().HoldsBack(*view));
    auto unseen = Ui().HitTest({288, 108});
    ASSERT_TRUE(unseen);
    EXPECT_FALSE(unseen->target) << "an unseen button takes no touch, and covers what is under it";
    auto waiting = graphics_->DrawAndRead();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->At(288, 108), glm::u8vec4(0, 0, 0, 255)) << "nothing of the view while its page is read";
    EXPECT_EQ(waiting->At(96, 108).r, 200) << "the rest of the frame draws meanwhile";

    ASSERT_TRUE(FramesUntilShown(view));
    auto seen = Ui().HitTest({288, 108});
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->target);
    auto shown = graphics_->DrawAndRead();
    ASSERT_TRUE(shown);
    for (int y = 60; y < 156; y += 7)
        for (int dx = -46; dx <= 46; dx += 7)
            ASSERT_EQ(shown->At(288 + dx, y), shown->At(96 + dx, y)) << "at " << dx << "," << y;
    EXPECT_NE(reference, nullptr);
}

TEST_F(PagesAhead, AViewWithNothingMissingShowsInTheFrameItIsAskedFor) {
    TextureId page = NewPage();
    Object* first = View(page, 96);
    Frames();  // draws the page: the renderer holds it now
    Object* second = View(page, 288);
    Ui().ShowWhenPagesIn(*second);
    Ui().LayoutAll();  // as the frame that shows a view lays it out before drawing
    auto frame = graphics_->DrawAndRead();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(288, 108), frame->At(96, 108));
    EXPECT_FALSE(Ui().HoldsBack(*second)) << "and it is not faded in";
    EXPECT_NE(first, nullptr);
}

TEST_F(PagesAhead, NothingIsHeldForAnUnreadablePageAHiddenViewOrARendererDrawingOnlyShots) {
    Object* unreadable = View(NewPage("missing.png"), 288);
    Ui().ShowWhenPagesIn(*unreadable, 0);
    EXPECT_TRUE(FramesUntilShown(unreadable));

    Object* hidden = View(NewPage(), 96);
    Ui().ShowWhenPagesIn(*hidden);
    Frames();
    hidden->SetActive(false);
    Frames();
    EXPECT_FALSE(Ui().HoldsBack(*hidden));

    graphics_->SetDrawsEveryFrame(false);
    Object* shot = View(NewPage(), 200);
    Ui().ShowWhenPagesIn(*shot);
    EXPECT_FALSE(Ui().HoldsBack(*shot));
}

// An opening that fades a part in (the result screen's numbers) or the whole view
// (a fading show) starts from nothing: the pages of what is faded out are read
// while the view waits, so the frame where it appears decodes no file.
TEST_F(PagesAhead, PagesOfPartsFadedOutWhileAViewWaitsAreInBeforeTheyAppear) {
    for (bool wholeView : {false, true}) {
        SCOPED_TRACE(wholeView ? "the whole view faded out" : "a part faded out");
        Object* view = View(NewPage(), 288);
        Bitmap dark;
        dark.width = dark.height = 4;
        dark.rgba.assign(64, 30);
        for (int i = 3; i < 64; i += 4) dark.rgba[i] = 255;
        ASSERT_TRUE(SavePng(dark, content_.Dir() + "/later.png"));
        TextureId later = NewPage("later.png");
        Object* part = engine->CreateObject("Part", view);
        part->AddComponent<RectTransform>()->sizeDelta = {500, 500};
        SpriteRef sprite;
        sprite.texture = later;
        sprite.size = {4, 4};
        part->AddComponent<Image>()->SetSprite("later/pic", sprite);
        auto* group = (wholeView ? view : part)->AddComponent<CanvasGroup>();
        group->alpha = 0;
        Ui().ShowWhenPagesIn(*view, 0);
        Frames();
        EXPECT_TRUE(Ui().HoldsBack(*view)) << "a view faded out waits for its pages all the same";
        ASSERT_TRUE(FramesUntilShown(view));
        EXPECT_TRUE(graphics_->IsResident(later));

        group->alpha = 1;
        Frames();
        EXPECT_EQ(FrameProfile::Current().Counted(FrameProfile::FilesRead), 0) << "nothing read in place as it appears";
        auto frame = graphics_->DrawAndRead();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->At(288, 108).r, 30) << "and it shows";
        engine->Destroy(view);
        Frames();
    }
}
