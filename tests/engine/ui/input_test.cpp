// Touches to controls: topmost target by canvas and draw order, canvas groups,
// press and release, dragging off, toggles, and what the playtest may tap.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_root.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Builds views in code and sends touches at window points, then checks which control a hit test
// finds and which callbacks ran. Clicks are tallied for each button in a map that Count fills and
// clicks reads. The view name given to MakeCanvas is the one the tappable list reports.
struct InputTest : uitest::UiFixture {
    Object* MakeCanvas(const char* view, int order) {
        Object* o = engine->CreateObject(view);
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortingOrder = order;
        o->AddComponent<ViewRoot>()->info.className = view;
        return o;
    }
    // A 200 x 100 control centred at a window point of the 1920 x 1080 window.
    template <class T = Button> T* Control(Object* parent, const char* name, glm::vec2 window) {
        Object* o = engine->CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // Anchored to the parent's top-left with the pivot left at its default, the centre, so the
        // point is the middle of the control. One at {500, 500} covers x 400 to 600 and y 450 to
        // 550.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->anchoredPosition = {window.x, -window.y};
        rt->sizeDelta = {200, 100};
        o->AddComponent<Image>();
        return o->AddComponent<T>();
    }
    int clicks(Button* b) {
        // Uses find so that asking about a button that never clicked gives 0 without adding an
        // entry.
        auto it = counts.find(b);
        return it == counts.end() ? 0 : it->second;
    }
    void Count(Button* b) {
        // The handler writes into the fixture's map through this, so it relies on the fixture
        // being alive whenever a click fires.
        b->onClick.Add(b, [this, b] { ++counts[b]; });
    }
    std::map<Button*, int> counts;
};

}  // namespace

TEST_F(InputTest, TopmostCanvasTakesTheTouchAndGroupsInheritSeparately) {
    Object* low = MakeCanvas("Home", 0);
    Object* high = MakeCanvas("Popup", 300);
    // The three controls overlap: under covers x 400 to 600, over 420 to 620 and sibling 380 to
    // 580. Point 520 lies in all of them, and 410 lies in under and sibling but just left of over.
    auto* under = Control(low, "under", {500, 500});
    auto* over = Control(high, "over", {520, 500});
    // A later sibling on the same canvas draws, and so takes touches, above.
    auto* sibling = Control(low, "sibling", {480, 500});
    Count(under);
    Count(over);
    Count(sibling);
    Frames();

    EXPECT_EQ(Ui().HitTest({520, 500})->target.Get(), over) << "higher canvas order wins";
    EXPECT_EQ(Ui().HitTest({410, 500})->target.Get(), sibling) << "later in the tree wins on one canvas";
    EXPECT_FALSE(Ui().HitTest({1500, 900})) << "nothing there";

    auto* group = high->AddComponent<CanvasGroup>();
    group->alpha = 0;
    // No frames run between the flag changes and the hit tests, so the groups are read when the
    // test is made, not taken from the last frame. Unlike in drawing, alpha plays no part.
    EXPECT_EQ(Ui().HitTest({520, 500})->target.Get(), over) << "alpha 0 alone still takes touches";

    group->alpha = 1;
    group->interactable = false;
    // The two flags differ here: interactable false keeps the control as the target but stops its
    // click, while blocksRaycasts false takes it out of the hit test.
    EXPECT_EQ(Ui().HitTest({520, 500})->target.Get(), over) << "a non-interactable group still blocks";
    Tap({520, 500});
    EXPECT_EQ(clicks(over), 0);
    EXPECT_EQ(clicks(sibling), 0) << "blocked, not passed through";

    group->interactable = true;
    group->blocksRaycasts = false;
    // With the popup out of the way the touch falls to the next one down, which is sibling and not
    // under.
    EXPECT_EQ(Ui().HitTest({520, 500})->target.Get(), sibling) << "a group that lets touches through";
    Tap({520, 500});
    EXPECT_EQ(clicks(sibling), 1);
    EXPECT_EQ(clicks(over), 0);

    // Inherited from a nested group, each flag on its own.
    group->blocksRaycasts = true;
    Object* mid = &over->GetObject();
    // This group sits on the button's own object, inside the popup's group. Either one turned off
    // is enough to disable the button, and both must be on to enable it.
    auto* inner = mid->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(over->IsInteractable()) << "an outer group turns interactable off below it";
    group->interactable = true;
    inner->interactable = false;
    EXPECT_FALSE(over->IsInteractable());
    inner->interactable = true;
    EXPECT_TRUE(over->IsInteractable());
}

TEST_F(InputTest, ButtonClicksOnlyOnPressAndReleaseInside) {
    Object* canvas = MakeCanvas("Home", 0);
    auto* button = Control(canvas, "play", {500, 500});
    Count(button);
    int sounds = 0;
    // The click sound is static and shared by all buttons, and this one captures a local by
    // reference. It must be cleared before the test returns, as the last line does.
    Button::SetClickSound([&] { ++sounds; });
    Frames();

    Press({500, 500});
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(clicks(button), 0) << "a press alone does not click";
    Release();
    EXPECT_EQ(clicks(button), 1);
    EXPECT_EQ(sounds, 1);

    // Pressed elsewhere and released on the button: no click.
    Press({1500, 900});
    Move({500, 500});
    Release();
    EXPECT_EQ(clicks(button), 1);

    // Pressed and released between two frames still counts as a tap.
    engine->Input().Press(0, {500, 500});
    engine->Input().Release(0);
    Frames();
    EXPECT_EQ(clicks(button), 2);

    // A touch that began while the game was suspended (a full-screen ad) is nobody's.
    engine->SetSuspended(true);
    // The touch begins during the suspension and is released after it, right over the button. It
    // must stay ignored for its whole life, not only while suspended.
    Press({500, 500});
    engine->SetSuspended(false);
    Frames();
    Release();
    EXPECT_EQ(clicks(button), 2);

    button->interactable = false;
    Tap({500, 500});
    EXPECT_EQ(clicks(button), 2) << "not interactable";
    Button::SetClickSound(nullptr);
}

// The button covers x 400 to 600, so 900 is well off it and 510 is back on it.
TEST_F(InputTest, PressDraggedOffReturnsToRestWithoutClicking) {
    Object* canvas = MakeCanvas("Home", 0);
    auto* button = Control(canvas, "play", {500, 500});
    Count(button);
    auto* rt = button->GetObject().GetComponent<RectTransform>();
    auto* image = button->GetObject().GetComponent<Image>();
    Frames();

    Press({500, 500});
    // The squash and the darkening ease in over time, so several frames pass before they are
    // checked, and more again for the return to rest.
    Frames(10);
    EXPECT_LT(rt->feedbackScale.x, 1) << "squashed while held";
    EXPECT_LT(image->stateTint.r, 1) << "darkened while held";
    // The squash lives in feedbackScale, apart from the size, so pressing a button cannot shift
    // its neighbours.
    EXPECT_FLOAT_EQ(rt->Size().x, 200) << "the squash is drawn, the layout never sees it";

    Move({900, 500});
    EXPECT_FALSE(button->Pressed());
    Frames(30);
    EXPECT_FLOAT_EQ(rt->feedbackScale.x, 1) << "back at rest once dragged off";
    EXPECT_FLOAT_EQ(image->stateTint.r, 1);

    // The finger was never lifted, so the touch still belongs to this button and coming back
    // presses it again.
    Move({510, 500});
    EXPECT_TRUE(button->Pressed()) << "dragged back over it";
    Move({900, 500});
    // Where the finger is at the release decides: it began on the button but ends off it, so there
    // is no click.
    Release();
    EXPECT_EQ(clicks(button), 0);
}

TEST_F(InputTest, ToggleFiresAtOnceAndOnlyOnChange) {
    Object* canvas = MakeCanvas("Settings", 0);
    auto* toggle = Control<Toggle>(canvas, "sound", {500, 500});
    Object* check = engine->CreateObject("Checkmark", &toggle->GetObject());
    check->AddComponent<RectTransform>();
    toggle->checkmark = check;
    std::vector<bool> seen;
    // The handler sets the value it was just given. This ends only because the toggle stores the
    // new value before it calls handlers, so the inner call finds no change; the other order would
    // recurse without end.
    toggle->onValueChanged.Add(toggle, [&](bool on) {
        seen.push_back(on);
        // Handlers may set toggles again from inside (a group turning others off).
        toggle->SetIsOn(on);
    });
    Frames();

    toggle->SetIsOn(true);
    // No frames have run since the call, so the handler cannot have been put off to a later
    // update.
    EXPECT_EQ(seen, std::vector<bool>{true}) << "fires inside the call";
    EXPECT_TRUE(check->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_EQ(seen.size(), 1u) << "no change, no call";
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "off fires too";
    EXPECT_FALSE(check->ActiveSelf());
    // Turns the toggle on silently. The tap below therefore flips it to off, which is why the last
    // entry is false.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);
    Tap({500, 500});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false})) << "a tap flips it";
}

TEST_F(InputTest, SliderFollowsTheFingerWhenInteractable) {
    Object* canvas = MakeCanvas("Settings", 0);
    auto* slider = Control<Slider>(canvas, "volume", {500, 500});  // spans x 400..600
    Object* fill = engine->CreateObject("Fill", &slider->GetObject());
    auto* fillRect = fill->AddComponent<RectTransform>();
    // Stretched over the whole slider with no extra size, so the width of the fill is set by the
    // slider's value alone.
    fillRect->SetAnchors({0, 0}, {1, 1});
    fillRect->sizeDelta = {0, 0};
    slider->fillRect = fillRect;
    std::vector<float> seen;
    slider->onValueChanged.Add(slider, [&](float v) { seen.push_back(v); });
    Frames();

    // A press sets the value at once, without a drag: (450 - 400) / 200 = 0.25.
    Press({450, 500});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // 700 would give 1.5, so the value stops at 1.
    Move({700, 500});
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "clamped";
    Release();
    // Two changes, two calls: the release itself reports nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1}));
    EXPECT_NEAR(fillRect->Size().x, 200, 1e-3f);

    slider->interactable = false;
    // The left end would give 0 if the slider still followed the finger, so an unchanged 1 shows
    // the touch was ignored.
    Press({400, 500});
    Release();
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "a display bar does not move";
}

TEST_F(InputTest, TappableControlsLeaveOutCoveredHiddenAndDisabledOnes) {
    Object* home = MakeCanvas("ChoseFish", 0);
    Object* popup = MakeCanvas("MessagePopup", 300);
    auto* play = Control(home, "btnPlay", {300, 300});
    play->action = "OnPlayClicked";
    auto* covered = Control(home, "btnShop", {900, 500});
    auto* hidden = Control(home, "btnHidden", {300, 800});
    auto* disabled = Control(home, "btnDisabled", {1500, 800});
    // The popup's dimmer covers the shop button's centre but not the play button.
    Object* dim = engine->CreateObject("Dim", popup);
    // The dimmer covers x 600 to 1200 and y 300 to 700. The shop's centre at 900, 500 is inside,
    // while play ends at x 400 and stays clear.
    auto* dimRect = dim->AddComponent<RectTransform>();
    dimRect->SetAnchors({0, 1}, {0, 1});
    dimRect->anchoredPosition = {900, -500};
    dimRect->sizeDelta = {600, 400};
    // A plain Image with no control on it is enough to stop touches to what lies below.
    dim->AddComponent<Image>();
    // Inside the dimmer's area too, but later in the same canvas and so above it.
    auto* ok = Control(popup, "OkButton", {900, 560});
    ok->action = "OnOkClicked";
    hidden->GetObject().SetActive(false);
    disabled->interactable = false;
    Frames();

    auto list = Ui().TappableControls();
    std::vector<std::string> names;
    for (auto& c : list) names.push_back(c.view + "/" + c.name);
    // Comparing the whole list checks its order as well, lower canvas first, and shows that the
    // covered, hidden and disabled buttons are all left out.
    EXPECT_EQ(names, (std::vector<std::string>{"ChoseFish/btnPlay", "MessagePopup/OkButton"}));
    EXPECT_EQ(list[0].action, "OnPlayClicked");
    // The centre is given in window points, so it can be handed straight to Tap.
    EXPECT_NEAR(list[0].center.x, 300, 1e-3f);
    EXPECT_NEAR(list[0].center.y, 300, 1e-3f);

    // The second argument matches either the action or the object's name, and an empty view name
    // matches any view.
    EXPECT_TRUE(Ui().FindTappable("MessagePopup", "OnOkClicked")) << "by action";
    EXPECT_TRUE(Ui().FindTappable("", "btnPlay")) << "by id, any view";
    EXPECT_FALSE(Ui().FindTappable("ChoseFish", "btnShop")) << "covered";
    (void)covered;

    // A hiding view takes no input: its group stops touches at once.
    popup->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The group covers the dimmer along with the OK button, so the shop is free again. No frames
    // run first, so the change has to count immediately.
    EXPECT_TRUE(Ui().FindTappable("ChoseFish", "btnShop"));
    EXPECT_FALSE(Ui().FindTappable("MessagePopup", "OkButton"));
}
