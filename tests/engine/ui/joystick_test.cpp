// The steering stick and the hold button: several fingers at once, keys, the
// fixed, floating and dynamic variants, and letting go when hidden.
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_root.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Drives a stick and a hold button through the fixture's simulated fingers and keys, then compares
// what they report with values worked out by hand. Each test builds its controls under one canvas
// set up in SetUp, sends input with Press, Move and Release, and runs Frames where layout or
// polled keys have to catch up. Input points are window pixels with y down, while Direction and
// anchoredPosition have y up, so a finger moving down the screen gives a negative y. The finger id
// passed to a call tells simultaneous touches apart.
struct JoystickTest : uitest::UiFixture {
    Object* canvas = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = engine->CreateObject("Hud");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<ViewRoot>()->info.className = "Hud";
    }

    // A rectangle of the 1920 x 1080 window (window pixels, y down), centred at `at`.
    Object* Box(Object* parent, const char* name, glm::vec2 at, glm::vec2 size) {
        Object* o = engine->CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        // The anchor is the parent's top-left corner and canvas y points up, so the window's
        // downward y is negated: 800 pixels down becomes -800.
        rt->anchoredPosition = {at.x, -at.y};
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }

    // An area over the left half with a 300-wide background centred at (400, 800).
    Joystick* Stick(JoystickMode mode) {
        Object* area = Box(canvas, "Area", {480, 540}, {960, 1080});
        auto* stick = area->AddComponent<Joystick>();
        stick->mode = mode;
        // The stick takes its background and handle from children with these names, so renaming
        // either one breaks every test built on this helper.
        Object* bg = engine->CreateObject("Background", area);
        auto* rt = bg->AddComponent<RectTransform>();
        // Offset from the area's centre (480, 540) to (400, 800), with y flipped: (-80, -260).
        rt->anchoredPosition = {400 - 480, -(800 - 540)};
        // Half of this width, 150, is the radius that the expected directions are measured
        // against.
        rt->sizeDelta = {300, 300};
        bg->AddComponent<Image>();
        Object* handle = engine->CreateObject("Handle", bg);
        handle->AddComponent<RectTransform>()->sizeDelta = {120, 120};
        Frames();
        return stick;
    }

    glm::vec2 BackgroundAt(Joystick* s) { return s->background->WindowCenter(); }
};

// Compares within a thousandth of a unit, since scaled and normalised values rarely come out
// exact.
void ExpectNear(glm::vec2 got, glm::vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

}  // namespace

TEST_F(JoystickTest, FixedStickFollowsItsFirstFingerOnlyAndClampsToTheRim) {
    auto* stick = Stick(JoystickMode::Fixed);
    ASSERT_TRUE(stick->background && stick->handle) << "found by name";
    EXPECT_FALSE(stick->isOnHandle());

    Press({400, 800}, 3);
    EXPECT_TRUE(stick->isOnHandle()) << "the press itself holds the handle";
    ExpectNear(stick->Direction(), {0, 0}, "pressed at the centre");

    // 75 pixels right of the centre over a radius of 150 gives 0.5.
    Move({475, 800}, 3);
    ExpectNear(stick->Direction(), {0.5f, 0}, "half a radius to the right");
    // 300 pixels up is two radii, so the raw (0, 2) is cut to (0, 1) and the handle stops 150 from
    // the centre.
    Move({400, 500}, 3);
    ExpectNear(stick->Direction(), {0, 1}, "far above: clamped to length 1, y up");
    ExpectNear(stick->handle->anchoredPosition, {0, 150}, "the handle sits on the rim");

    // A second finger on the area changes nothing; lifting it neither.
    Press({300, 800}, 5);
    // If this finger were followed, the stick would point fully left, (-1, 0).
    Move({100, 800}, 5);
    ExpectNear(stick->Direction(), {0, 1}, "the second finger is ignored");
    // The hold belongs to finger 3, so lifting any other id must leave it in place.
    Release(5);
    EXPECT_TRUE(stick->isOnHandle());

    Release(3);
    EXPECT_FALSE(stick->isOnHandle());
    ExpectNear(stick->Direction(), {0, 0}, "released: zero");
    ExpectNear(stick->handle->anchoredPosition, {0, 0}, "handle centred");
    ExpectNear(BackgroundAt(stick), {400, 800}, "a fixed background never moves");
}

TEST_F(JoystickTest, FloatingStickCentresUnderTheFingerAndReturnsToRest) {
    auto* stick = Stick(JoystickMode::Floating);
    Press({200, 400});
    Frames();
    ExpectNear(BackgroundAt(stick), {200, 400}, "the background jumps under the finger");
    ExpectNear(stick->Direction(), {0, 0}, "so the press steers nowhere");
    // 75 pixels below the new centre at y 400. Measured from the resting centre at (400, 800) the
    // result would point up and left instead.
    Move({200, 475});
    ExpectNear(stick->Direction(), {0, -0.5f}, "measured from the new centre");
    Release();
    Frames();
    ExpectNear(BackgroundAt(stick), {400, 800}, "back at rest after release");

    // Dynamic: dragging past the rim pulls the background along.
    auto* dyn = Stick(JoystickMode::Dynamic);
    // Both areas cover the same rectangle, so the second stick goes behind the first in sibling
    // order and the first is then hidden. The presses below can only reach the dynamic one.
    dyn->GetObject().SetSiblingIndex(0);
    stick->GetObject().SetActive(false);
    Press({400, 800});
    // The finger ends 400 from the centre, 250 more than the radius of 150, so the background
    // moves by 250, from 400 to 650.
    Move({800, 800});
    Frames();
    ExpectNear(dyn->Direction(), {1, 0}, "full right");
    ExpectNear(BackgroundAt(dyn), {650, 800}, "the background trails the finger by one radius");
    Release();
}

TEST_F(JoystickTest, KeysSteerWhileNoFingerHoldsAndTouchTakesOver) {
    auto* stick = Stick(JoystickMode::Fixed);
    engine->Input().KeyDown(Key::D);
    engine->Input().KeyDown(Key::W);
    Frames();
    EXPECT_TRUE(stick->isOnHandle());
    // Two keys give (1, 1), whose length is brought back to 1: about 0.707 on each axis, which
    // puts the handle about 106 units out on each.
    float s = std::sqrt(0.5f);
    ExpectNear(stick->Direction(), {s, s}, "right and up, unit length");
    ExpectNear(stick->handle->anchoredPosition, {150 * s, 150 * s}, "the handle shows the keys");

    engine->Input().KeyDown(Key::A);  // left and right cancel
    Frames();
    ExpectNear(stick->Direction(), {0, 1}, "only up is left");

    Press({400, 875});
    Move({400, 875});
    // The finger is 75 pixels below the centre while W is still down, so a mix of both sources
    // would not give exactly -0.5.
    ExpectNear(stick->Direction(), {0, -0.5f}, "a finger outranks the keys");
    Release();
    // No frame runs after the release, so the direction must fall back to the held keys at once.
    ExpectNear(stick->Direction(), {0, 1}, "the keys steer again after the finger lifts");

    for (Key k : {Key::D, Key::W, Key::A}) engine->Input().KeyUp(k);
    Frames();
    EXPECT_FALSE(stick->isOnHandle());
    ExpectNear(stick->handle->anchoredPosition, {0, 0}, "handle centred");

    engine->Input().KeyDown(Key::Left);
    Frames();
    // The key stays down and no frame follows, so hiding alone has to clear the hold and the
    // direction.
    stick->GetObject().SetActive(false);
    EXPECT_FALSE(stick->isOnHandle()) << "a hidden stick steers nothing";
    ExpectNear(stick->Direction(), {0, 0}, "even with a key down");
}

TEST_F(JoystickTest, HiddenWhileHeldLetsGoAndIgnoresTheOldFinger) {
    auto* stick = Stick(JoystickMode::Floating);
    Press({300, 700});
    Move({300, 600});
    // The finger is still down here. The frame that follows runs with the stick hidden, before it
    // is shown again.
    stick->GetObject().SetActive(false);
    Frames();
    stick->GetObject().SetActive(true);
    Frames();
    EXPECT_FALSE(stick->isOnHandle()) << "hiding let go";
    ExpectNear(BackgroundAt(stick), {400, 800}, "and put the background back");
    // This finger was never lifted, so its moves go on arriving after the stick is back. Only a
    // fresh press may start a hold.
    Move({500, 600});
    EXPECT_FALSE(stick->isOnHandle()) << "the old finger does not come back";
    Release();
    Press({380, 800}, 1);
    EXPECT_TRUE(stick->isOnHandle()) << "a new press takes it";
    Release(1);
}

TEST_F(JoystickTest, HoldButtonReportsOneDownAndOneUpForFingersAndKey) {
    auto* stick = Stick(JoystickMode::Fixed);
    Object* rushObject = Box(canvas, "Rush", {1700, 850}, {240, 240});
    auto* rush = rushObject->AddComponent<HoldButton>();
    rush->key = "space";
    std::vector<std::string> log;
    // Both callbacks write to one log, so the checks cover the order of the events as well as
    // their number.
    rush->onDown.Add(rush, [&] { log.push_back("down"); });
    rush->onUp.Add(rush, [&] { log.push_back("up"); });
    Frames();

    // Steer and rush together, with a third finger joining and leaving the button.
    Press({400, 800}, 0);
    // From here to the key's release at least one of finger 1, finger 2 and the space key holds
    // the button. The holds overlap, so the log gets a single down and a single up.
    Press({1700, 850}, 1);
    Move({475, 800}, 0);
    Press({1720, 860}, 2);
    Release(1);
    EXPECT_TRUE(rush->IsHeld()) << "the third finger still holds";
    ExpectNear(stick->Direction(), {0.5f, 0}, "steering is undisturbed");
    engine->Input().KeyDown(Key::Space);
    Frames();
    Release(2);
    EXPECT_TRUE(rush->IsHeld()) << "the key still holds";
    engine->Input().KeyUp(Key::Space);
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    // A finger that drags off still lets go when it lifts; hiding while held lets go.
    Press({1700, 850}, 4);
    // The button spans x 1580 to 1820 and y 730 to 970, so this point is well outside it, and also
    // outside the stick's area.
    Move({1000, 200}, 4);
    Release(4);
    Press({1700, 850}, 4);
    rushObject->SetActive(false);
    Frames();
    // The second pair comes from the dragged finger and the third from hiding the button, before
    // finger 4 is lifted.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "down", "up"}));
    Release(4);
    Release(0);

    // A key held from before the button could be used does not start a hold.
    engine->Input().KeyDown(Key::Space);
    Frames();
    // Space went down while the button was hidden. Showing it with the key still down must add
    // nothing to the six entries, even over several frames.
    rushObject->SetActive(true);
    Frames(3);
    EXPECT_FALSE(rush->IsHeld());
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(JoystickTest, FloatingHoldButtonMovesItsVisualUnderTheFirstFinger) {
    Object* area = Box(canvas, "RushArea", {1440, 540}, {960, 1080});
    auto* rush = area->AddComponent<HoldButton>();
    rush->floating = true;
    Object* visual = Box(area, "Visual", {0, 0}, {240, 240});
    auto* rt = visual->GetComponent<RectTransform>();
    // Box anchors to the top-left corner; this visual rests relative to the middle of its area,
    // (1440, 540), so its anchors are replaced.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->anchoredPosition = {250, -300};  // rests at (1690, 840)
    Frames();
    ExpectNear(rt->WindowCenter(), {1690, 840}, "at rest");

    Press({1200, 300}, 2);
    // Read without running a frame: the visual has to move as part of the press itself.
    ExpectNear(rt->WindowCenter(), {1200, 300}, "under the finger");
    Press({1500, 500}, 3);
    ExpectNear(rt->WindowCenter(), {1200, 300}, "a second finger does not move it");
    // Finger 2 placed the visual, but finger 3 still holds the button, so lifting 2 does not end
    // the hold.
    Release(2);
    EXPECT_TRUE(rush->IsHeld());
    Release(3);
    Frames();
    EXPECT_FALSE(rush->IsHeld());
    ExpectNear(rt->WindowCenter(), {1690, 840}, "back at rest once the last finger lifts");
}
