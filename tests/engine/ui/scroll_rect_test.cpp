// The scroll rect: clamped content position, normalized position with 0 at the
// top, dragging (also from a button inside it), inertia, the wheel, and the
// clip of its viewport for drawing and touches.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Build() has to run first in a test: canvas, scroll and content stay null until then. The changes
// list gathers what onValueChanged sends, and a test clears it before counting.
struct ScrollRectTest : uitest::UiFixture {
    Object* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> changes;

    // A 400 x 300 viewport whose top-left corner is at window (100, 100), over
    // a 1000 x 1200 content.
    void Build(bool horizontal, bool vertical) {
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Object* view = engine->CreateObject("List", canvas);
        auto* vr = view->AddComponent<RectTransform>();
        // Anchor and pivot are both (0, 1), the top-left corner with y pointing up, so
        // anchoredPosition is the offset from corner to corner. Going down is negative: {100,
        // -100} lands at window (100, 100).
        vr->SetAnchors({0, 1}, {0, 1});
        vr->pivot = {0, 1};
        vr->anchoredPosition = {100, -100};
        vr->sizeDelta = {400, 300};
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        Object* c = engine->CreateObject("Content", view);
        content = c->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {0, 1});
        content->pivot = {0, 1};
        content->sizeDelta = {1000, 1200};
        scroll->onValueChanged.Add(scroll, [this](glm::vec2 n) { changes.push_back(n); });
        // Runs one frame so that the tree is laid out before a test reads bounds or sends touches.
        Frames();
    }
    // Takes the cell's top-left measured right and down from the content's top-left, hence the
    // negated y. {50, 50} covers window x 150 to 350 and y 150 to 250 while the content is
    // unscrolled. Run a frame afterwards, before touching the button.
    Button* ButtonInContent(glm::vec2 at) {
        Object* o = engine->CreateObject("Cell", &content->GetObject());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->pivot = {0, 1};
        rt->anchoredPosition = {at.x, -at.y};
        rt->sizeDelta = {200, 100};
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
};

}  // namespace

TEST_F(ScrollRectTest, ContentPositionIsClampedAndNormalizedReadsZeroAtTheTopLeft) {
    Build(true, true);
    // The range is content size less viewport size: 1000 - 400 = 600 and 1200 - 300 = 900.
    EXPECT_EQ(scroll->ScrollRange(), glm::vec2(600, 900));
    // The axes have opposite signs: scrolling right moves the content left (x from 0 to -600),
    // scrolling down moves it up (y from 0 to 900). Normalized values are positive on both, so
    // {-300, 450} gives -300 / -600 = 0.5 and 450 / 900 = 0.5.
    struct Case {
        glm::vec2 set, position, normalized;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{-300, 450}, {-300, 450}, {0.5f, 0.5f}},
        {{-5000, 5000}, {-600, 900}, {1, 1}},  // beyond the end
        {{200, -40}, {0, 0}, {0, 0}},          // before the start
    };
    for (const Case& c : cases) {
        scroll->SetContentPosition(c.set);
        EXPECT_EQ(scroll->ContentPosition(), c.position) << c.set.x << "," << c.set.y;
        EXPECT_EQ(scroll->NormalizedPosition(), c.normalized) << c.set.x << "," << c.set.y;
    }
    // A quarter of the horizontal range is 0.25 * -600 = -150, and 1 on the vertical axis is the
    // full 900.
    scroll->SetNormalizedPosition({0.25f, 1});
    EXPECT_EQ(scroll->ContentPosition(), glm::vec2(-150, 900));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(scroll->ContentPosition(), glm::vec2(-150, 0)) << "the other axis is kept";

    // The change event fires on changes only, with the normalized position.
    changes.clear();
    // The position is already (-150, 0) from the step above, so setting it again must stay silent.
    scroll->SetContentPosition({-150, 0});
    EXPECT_TRUE(changes.empty());
    scroll->SetContentPosition({-600, 0});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], glm::vec2(1, 0));

    // Laid out, the content's top-left sits where the position says.
    Frames();
    Rect r = content->WindowBounds();
    EXPECT_NEAR(r.min.x, 100 - 600, 0.5f);
    EXPECT_NEAR(r.min.y, 100, 0.5f);
}

TEST_F(ScrollRectTest, AFixedAxisNeverMovesAndContentThatFitsHasNoRange) {
    Build(false, true);
    scroll->SetContentPosition({-300, 200});
    EXPECT_EQ(scroll->ContentPosition().x, 0);
    EXPECT_EQ(scroll->ContentPosition().y, 200);
    // Now smaller than the 400 x 300 viewport on both axes. The difference would be -100 each way,
    // but the range stops at zero, and it follows the new size without a frame in between.
    content->sizeDelta = {300, 200};
    EXPECT_EQ(scroll->ScrollRange(), glm::vec2(0, 0));
    // With no range, the normalized position reads 0 whatever was set, and the y of 200 left from
    // before goes back to 0.
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0, 0));
    EXPECT_EQ(scroll->ContentPosition().y, 0);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClickingAndATapStillClicks) {
    Build(false, true);
    Button* b = ButtonInContent({50, 50});  // window (150..350, 150..250)
    int clicks = 0;
    b->onClick.Add(b, [&] { ++clicks; });
    Frames();
    Tap({200, 200});
    EXPECT_EQ(clicks, 1) << "a tap on a button in a list is a click";
    EXPECT_EQ(scroll->ContentPosition().y, 0);

    // Dragging up by 150 window pixels (1920x1080: one pixel a unit) shows lower content.
    Press({200, 220});
    Move({200, 200});
    Move({200, 120});
    Move({200, 70});
    Release();
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    // Only a lower bound is checked, because inertia may carry the content further after the
    // release.
    EXPECT_GE(scroll->ContentPosition().y, 150.0f - 1);
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollRectTest, AFlingCoastsToRestInsideTheRangeAndARestedFingerDoesNot) {
    Build(false, true);
    Press({300, 390});
    // Eight moves of 30 pixels, one a frame, make 240 pixels at about 1800 a second. That leaves
    // 660 of the 900 range for coasting.
    for (int y = 360; y >= 150; y -= 30) Move({300, static_cast<float>(y)});
    Release();
    float released = scroll->ContentPosition().y;
    Frames(10);
    float coasting = scroll->ContentPosition().y;
    EXPECT_GT(coasting, released) << "inertia carries it on";
    // Ten seconds of stepped time, enough for the velocity to reach exactly zero and not just a
    // small value.
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0)) << "it comes to rest";
    EXPECT_LE(scroll->ContentPosition().y, 900);

    scroll->SetContentPosition({0, 0});
    Press({300, 390});
    Move({300, 300});
    Frames(20);  // the finger rests a third of a second
    Release();
    // Read after the release frame, then compared exactly half a second later: a finger that
    // stopped before lifting must leave no speed behind.
    float at = scroll->ContentPosition().y;
    Frames(30);
    EXPECT_EQ(scroll->ContentPosition().y, at);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderTheMouse) {
    Build(false, true);
    // Far outside the viewport, which spans x 100 to 500 and y 100 to 400.
    engine->Input().Hover({1500, 900});  // elsewhere
    engine->Input().Wheel(-2);
    Frames();
    EXPECT_EQ(scroll->ContentPosition().y, 0);
    engine->Input().Hover({300, 250});
    engine->Input().Wheel(-2);  // two notches down
    Frames();
    // Negative notches raise y. Only the second -2 counts: the notches turned elsewhere are not
    // saved up until the mouse arrives.
    EXPECT_EQ(scroll->ContentPosition().y, 2 * scroll->wheelSensitivity);
    engine->Input().Wheel(5);
    Frames();
    EXPECT_EQ(scroll->ContentPosition().y, 0) << "clamped at the top";
}

TEST_F(ScrollRectTest, TheViewportClipsDrawingAndTouches) {
    Build(false, true);
    Button* inside = ButtonInContent({50, 50});
    Button* below = ButtonInContent({50, 400});  // window y 500..600: under the viewport's bottom (400)
    Frames();
    EXPECT_EQ(Ui().HitTest({200, 200})->target.Get(), inside);
    auto hit = Ui().HitTest({200, 550});
    EXPECT_TRUE(!hit || hit->target.Get() != below) << "a cell scrolled out of view takes no touch";
    auto tappable = Ui().TappableControls();
    for (auto& t : tappable) EXPECT_NE(t.control.Get(), below);

    DrawList list;
    Ui().DrawInto(list);
    // Counts the clipped batches so that the loop can't pass merely by finding none.
    int clipped = 0;
    for (auto& b : list.Batches()) {
        if (!b.clip) continue;
        ++clipped;
        EXPECT_EQ(b.clip->x, 100);
        EXPECT_EQ(b.clip->y, 100);
        EXPECT_EQ(b.clip->w, 400);
        EXPECT_EQ(b.clip->h, 300);
    }
    EXPECT_GT(clipped, 0) << "the content draws inside the viewport's clip";

    // Moves the lower cell from window y 500..600 to 150..250, under the point tested, and the
    // first cell up to -200..-100, out of the viewport.
    scroll->SetContentPosition({0, 350});
    Frames();
    EXPECT_EQ(Ui().HitTest({200, 200})->target.Get(), below) << "scrolled into view";
}
