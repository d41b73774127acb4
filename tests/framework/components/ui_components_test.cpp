// The framework's components that work on UI elements, built from a view file as
// the game builds them: press feedback, the safe-area fit and the state switcher.
#include "framework/components/detect_notch_screen.h"
#include "framework/components/effect_button_ctrl2.h"
#include "framework/components/state_switcher.h"
#include "framework/framework.h"

#include "../../engine/ui/ui_test_support.h"

#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/ui_library.h"

#include <gtest/gtest.h>

namespace {

// Builds a one-view library from a snippet of XML, drives it with simulated pointer input and
// frames, and reads the resulting transforms, colours and active flags. Each test calls Build
// first, which replaces the library and sets the root that element lookups start from. Time passes
// in whole frames at 60 a second, so 0.2 s is 12 frames and 0.05 s is 3.
struct ComponentView : uitest::UiFixture {
    uitest::TempContent content;
    engine::Object* root = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        GFramework::RegisterFrameworkComponents(engine::ComponentRegistry::Get());
    }
    // Builds views/Test.xml from `body` and lays it out.
    engine::UiLibrary& Build(const std::string& body) {
        content.Write("strings/en.json", "{}");
        content.Write("views/Test.xml", "<View order=\"1\">\n" + body + "\n</View>\n");
        Ui().SetLibrary(std::make_unique<engine::UiLibrary>(content.Dir()));
        root = Ui().Library().InstantiateView("Test", nullptr);
        // One frame lets layout and component start-up happen, so tests can check the result of
        // Build at once.
        Frames(1);
        return Ui().Library();
    }
    // The result of the search is dereferenced directly, so the id must exist in the view built
    // last.
    engine::Object& Element(const std::string& id) { return *root->FindDeep(id); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST_F(ComponentView, PressFeedbackShrinksAndFadesAndRestsWhenDraggedOff) {
    // The colour's alpha byte 99 is 153 of 255, which gives the resting opacity of 0.6.
    Build(R"(<Button id="Press" size="400 200" color="#ff000099">
               <EffectButtonCtrl2 duration="0.1" useAlpha="true" scaleAdd="-0.2 -0.2 0"/>
             </Button>)");
    engine::Object& button = Element("Press");
    auto* effect = button.GetComponent<EffectButtonCtrl2>();
    ASSERT_NE(effect, nullptr);
    auto* image = button.GetComponent<engine::Image>();
    int clicks = 0;
    button.GetComponent<engine::Button>()->onClick.Add(nullptr, [&] { ++clicks; });
    EXPECT_FLOAT_EQ(effect->currentA, 0.6f) << "the resting opacity is read from the graphic";
    EXPECT_EQ(effect->currentScale, glm::vec3(1));

    Press({960, 540});
    // Twice the 0.1 s duration, so the feedback has settled: scale 1 - 0.2 = 0.8 on x and y,
    // opacity down from 0.6 to 0.3.
    Seconds(0.2);
    EXPECT_EQ(button.transform.localScale, glm::vec3(0.8f, 0.8f, 1));
    EXPECT_FLOAT_EQ(image->color.a, 0.3f);

    // 740 to the right of the press, more than the button's whole width of 400, so the pointer is
    // outside wherever the press landed on it.
    Move({1700, 540});  // dragged off the button
    Seconds(0.2);
    EXPECT_EQ(button.transform.localScale, glm::vec3(1));
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
    // Letting go outside must not count as a click, and must not start the feedback again.
    Release();
    Seconds(0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.transform.localScale, glm::vec3(1));

    // A tap: the button clicks and the feedback lands back at rest.
    Tap({960, 540});
    Seconds(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.transform.localScale, glm::vec3(1));
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);

    // Closed in the middle of a press, it opens again at rest.
    Press({960, 540});
    // 3 frames, half of the 0.1 s duration, so the button is closed while its scale and opacity
    // are still changing. No frame runs between closing, opening and the checks, so the reset has
    // to happen in the activation change itself.
    Seconds(0.05);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(button.transform.localScale, glm::vec3(1));
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
    Release();
}

TEST_F(ComponentView, PressFeedbackSettingsReadFromTheViewFile) {
    // The image's own alpha, 80 in hex or about 0.5, differs from the 0.9 in currentA, so the
    // check shows which of the two was used. The dotted attribute names reach into the nested
    // scaleOption.
    Build(R"(<Image id="Badge" size="200 200" color="#ffffff80">
               <EffectButtonCtrl2 scaleOption.useFixedValue="true" scaleOption.fixedValue="2 2 1" useConstantAlpha="true" currentA="0.9"/>
             </Image>)");
    auto* effect = Element("Badge").GetComponent<EffectButtonCtrl2>();
    EXPECT_EQ(effect->currentScale, glm::vec3(2, 2, 1));
    EXPECT_FLOAT_EQ(effect->currentA, 0.9f) << "a constant opacity is not read from the graphic";
    // Not set in the file, so this is the default.
    EXPECT_FLOAT_EQ(effect->duration, 0.2f);

    // A misspelt setting in a library of its own: the whole view comes back null, and the first
    // error names the attribute.
    uitest::TempContent bad;
    bad.Write("views/Bad.xml", R"(<View order="1"><Image size="10 10"><EffectButtonCtrl2 durration="1"/></Image></View>)");
    engine::UiLibrary library(bad.Dir());
    EXPECT_EQ(library.InstantiateView("Bad", nullptr), nullptr);
    ASSERT_FALSE(library.LastErrors().empty());
    EXPECT_NE(library.LastErrors().front().find("durration"), std::string::npos) << library.LastErrors().front();
}

TEST_F(ComponentView, NotchFitNarrowsOrLowersByTheUnsafePartInCanvasUnits) {
    struct Case {
        const char* orientation;
        int width, height, safeWidth, safeHeight;
        glm::vec2 position, size;
    };
    // Landscape: half the unsafe width off each side (3840 px wide is 2 pixels a unit).
    // Portrait: a = offset.y + a quarter of the unsafe height, position -0.375 a, size -1.25 a.
    for (const Case& c : {Case{"Landscape", 3840, 2160, 3640, 2160, {0, 40}, {-100, 0}},
                          Case{"Landscape", 1920, 1080, 1920, 1080, {0, 40}, {0, 0}},
                          Case{"Portrait", 1920, 1080, 1920, 1000, {30, -11.25f}, {0, -37.5f}}}) {
        // The screen is set before Build because the position and size are checked without running
        // another frame after it.
        engine->Screen().Resize(c.width, c.height);
        engine->Screen().safeWidth = c.safeWidth;
        engine->Screen().safeHeight = c.safeHeight;
        Build(std::string(R"(<Node id="Bar" anchor="stretch" size="0 0" at="30 40"><DetectNotchScreen GameOrientation=")") +
              c.orientation + R"(" offset="0 10 0"/></Node>)");
        // First case: 3840 - 3640 = 200 px is 100 units, so the stretched width shrinks by 100 and
        // x becomes 0. The second has no unsafe part, yet x still moves from 30 to 0. Portrait: 80
        // px unsafe at one pixel a unit gives a = 10 + 20 = 30, so y is -11.25 and the height
        // -37.5, while x keeps its 30.
        auto* rect = Element("Bar").GetComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition, c.position) << c.orientation << " " << c.width;
        EXPECT_EQ(rect->sizeDelta, c.size) << c.orientation << " " << c.width;
    }
}

TEST_F(ComponentView, StateSwitcherShowsOneChildAtATime) {
    Build(R"(<Node id="States" size="10 10"><StateSwitcher state="1"/>
               <Node id="A"/><Node id="B"/><Node id="C"/></Node>)");
    auto* states = Element("States").GetComponent<StateSwitcher>();
    // Writes one character per child, its id when active and a dash when not, so one comparison
    // covers all three.
    auto shown = [&] {
        std::string s;
        for (const char* id : {"A", "B", "C"}) s += Element(id).ActiveSelf() ? id : "-";
        return s;
    };
    // States count from 0 in child order, so the state 1 set in the file shows B.
    EXPECT_EQ(shown(), "-B-");
    states->SetState(2);
    EXPECT_EQ(shown(), "--C");
    // Switched on behind the switcher's back, to tell a skipped call from one that is applied
    // again.
    Element("A").SetActive(true);
    states->SetState(2);
    EXPECT_EQ(shown(), "A-C") << "the same state again changes nothing";
    // The second argument forces the state to be applied although it is the current one, which
    // hides A again.
    states->SetState(2, true);
    EXPECT_EQ(shown(), "--C");
    // Past the last of the three children: nothing matches, so all are hidden.
    states->SetState(5);
    EXPECT_EQ(shown(), "---");
}
