// The scroll arrows of a list: which arrow shows at which scroll position, taps
// that move the list by a fixed share and stop at its ends, and dragging that
// moves the arrows' look but not their own position.
#include "../engine/ui/ui_test_support.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/sroll_view_controller.h"

using namespace engine;

namespace {

struct ScrollArrowsTest : uitest::UiFixture {
    ScrollRect* scroll = nullptr;
    SrollViewController* arrows = nullptr;
    Object* up = nullptr;
    Object* down = nullptr;

    Object* Node(const char* name, Object* parent, glm::vec2 size) {
        Object* o = engine->CreateObject(name, parent);
        o->AddComponent<RectTransform>()->sizeDelta = size;
        return o;
    }
    // A 400 x 300 list over 1200 units of content, with its two arrows.
    void Build() {
        Object* canvas = Node("Canvas", nullptr, {1920, 1080});
        canvas->AddComponent<Canvas>();
        Object* list = Node("List", canvas, {400, 300});
        list->AddComponent<Image>();
        scroll = list->AddComponent<ScrollRect>();
        Node("Content", list, {400, 1200});
        up = Node("Up", canvas, {80, 60});
        up->AddComponent<Image>();
        up->AddComponent<Button>();
        down = Node("Down", canvas, {80, 60});
        down->AddComponent<Image>();
        down->AddComponent<Button>();
        arrows = canvas->AddComponent<SrollViewController>();
        arrows->upArrowName = "Up";
        arrows->downArrowName = "Down";
        arrows->scrollName = "List";
        arrows->offsetPerClick = 0.4f;
        Frames(2);
    }
};

}  // namespace

TEST_F(ScrollArrowsTest, EachArrowShowsWhileThereIsMoreThatWay) {
    Build();
    EXPECT_FALSE(up->ActiveSelf()) << "at the start only the way down";
    EXPECT_TRUE(down->ActiveSelf());
    struct Case {
        float value;
        bool up, down;
    };
    for (const Case& c : {Case{0, false, true}, Case{0.5f, true, true}, Case{1, true, false}, Case{0.01f, true, true}}) {
        arrows->OnOffArrows(c.value);
        EXPECT_EQ(up->ActiveSelf(), c.up) << c.value;
        EXPECT_EQ(down->ActiveSelf(), c.down) << c.value;
    }
}

TEST_F(ScrollArrowsTest, TapsMoveTheListByAShareAndStopAtItsEnds) {
    Build();
    down->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(arrows->_offset, 0.4f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.4f, 1e-4);
    EXPECT_TRUE(up->ActiveSelf() && down->ActiveSelf());
    arrows->OnDownClicked();
    arrows->OnDownClicked();
    EXPECT_FLOAT_EQ(arrows->_offset, 1);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4);
    EXPECT_FALSE(down->ActiveSelf());
    for (int i = 0; i < 5; ++i) arrows->OnUpClicked();
    EXPECT_FLOAT_EQ(arrows->_offset, 0) << "repeated up taps stop at the top";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4);
    EXPECT_FALSE(up->ActiveSelf());

    // Scrolling by other means moves the arrows' look, not their own position.
    scroll->SetNormalizedPosition({0, 1});
    Frames(1);
    EXPECT_TRUE(up->ActiveSelf());
    EXPECT_FALSE(down->ActiveSelf());
    EXPECT_FLOAT_EQ(arrows->_offset, 0);
    arrows->OnDownClicked();
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.4f, 1e-4) << "the next tap goes on from the arrows' own place";
}
