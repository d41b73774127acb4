// Anchored rectangles on the reference canvas, scaling to the window, layouts.
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Places elements under one canvas, runs layout frames and compares the resulting window
// rectangles with hand-worked numbers. Element takes anchors, an offset from them and a size delta
// in canvas units with y up, whereas WindowCenter and WindowBounds answer in window pixels with y
// down. The canvas scale links the two, so a test that resizes the window must run Frames, or lay
// out the subtree, before reading positions. Later tests add layout groups and labels, which
// override the position or size an element was given.
struct LayoutTest : uitest::UiFixture {
    Object* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    RectTransform* Element(Object* parent, const char* name, glm::vec2 amin, glm::vec2 amax, glm::vec2 at,
                           glm::vec2 size) {
        Object* o = engine->CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors(amin, amax);
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return rt;
    }
};

// The tolerance is a hundredth of a unit, which absorbs rounding from scales such as 2/3. The text
// names the case that failed inside a loop.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace

TEST_F(LayoutTest, AnchorsAndScaleFollowTheWindowShape) {
    // Each element hangs on a different edge or corner, so a wrong canvas width or height shows up
    // in at least one of them.
    auto* top = Element(canvas, "top", {0.5f, 1}, {0.5f, 1}, {0, -70}, {400, 100});
    auto* right = Element(canvas, "right", {1, 0.5f}, {1, 0.5f}, {-100, 0}, {200, 200});
    auto* corner = Element(canvas, "corner", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    // With anchors at opposite corners the size delta is added to the parent's size: -40 makes it
    // 40 units smaller, 20 on each side.
    auto* full = Element(canvas, "full", {0, 0}, {1, 1}, {0, 0}, {-40, -40});

    // Scale and canvasSize describe the canvas in its own units; the three points are element
    // centres in window pixels.
    struct Case {
        const char* name;
        int w, h;
        float scale;
        glm::vec2 canvasSize, top, right, corner;
    };
    // The expected scale is the smaller of width / 1920 and height / 1080, and the canvas is the
    // window divided by it. For 1440 x 1080 that is min(0.75, 1) = 0.75, giving 1920 x 1440, and
    // the element 70 units below the top lands at 52.5 pixels.
    const Case cases[] = {
        // 16:9 at the reference size and smaller: the same layout, scaled.
        {"16:9 1920", 1920, 1080, 1, {1920, 1080}, {960, 70}, {1820, 540}, {100, 980}},
        {"16:9 1280", 1280, 720, 2.0f / 3, {1920, 1080}, {640, 70 * 2.0f / 3}, {1280 - 100 * 2.0f / 3, 360},
         {100 * 2.0f / 3, 720 - 100 * 2.0f / 3}},
        // 4:3 gains height: 1920 x 1440 canvas units.
        {"4:3", 1440, 1080, 0.75f, {1920, 1440}, {720, 52.5f}, {1440 - 75, 540}, {75, 1080 - 75}},
        // 21:9 gains width: 2520 x 1080 canvas units.
        {"21:9", 2520, 1080, 1, {2520, 1080}, {1260, 70}, {2420, 540}, {100, 980}},
    };
    for (const Case& c : cases) {
        engine->Screen().Resize(c.w, c.h);
        Frames();
        EXPECT_NEAR(Ui().Scale(), c.scale, 1e-5f) << c.name;
        ExpectNear(canvas->GetComponent<RectTransform>()->Size(), c.canvasSize, std::string(c.name) + " canvas");
        ExpectNear(top->WindowCenter(), c.top, std::string(c.name) + " top");
        ExpectNear(right->WindowCenter(), c.right, std::string(c.name) + " right");
        ExpectNear(corner->WindowCenter(), c.corner, std::string(c.name) + " corner");
        // Size is in canvas units, so it stays the same at every scale.
        ExpectNear(top->Size(), {400, 100}, std::string(c.name) + " top size");
        // Stretched, inset by 20 units on each side.
        Rect b = full->WindowBounds();
        // The inset is 20 canvas units, so it shrinks with the scale: about 13.3 pixels in the
        // 1280 x 720 window.
        ExpectNear(b.min, glm::vec2(20 * c.scale), std::string(c.name) + " full min");
        ExpectNear(b.max, glm::vec2(c.w, c.h) - 20 * c.scale, std::string(c.name) + " full max");
    }
}

TEST_F(LayoutTest, ScriptedMotionOfLocalTransformSurvivesTheLayoutPass) {
    auto* panel = Element(canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The first pass puts the panel on its anchors, so the change below is a move away from a
    // settled place.
    Frames();
    Object& o = panel->GetObject();
    o.transform.localPosition.x += 300;  // a view's slide-in motion
    o.transform.localEulerAngles.z = 90;
    o.transform.localScale = {0.5f, 0.5f, 1};
    Frames();
    EXPECT_FLOAT_EQ(o.transform.localPosition.x, 300);
    // The pass takes the moved local position over into the anchored offset instead of overwriting
    // it. That is what lets the motion outlast later passes.
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, 300);
    EXPECT_FLOAT_EQ(o.transform.localEulerAngles.z, 90);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 0.5f);
    // The motion is kept relative to the anchor when the window changes.
    engine->Screen().Resize(2520, 1080);
    Frames();
    // The middle of a 2520-wide window is 1260 and the scale is 1, so the offset of 300 is added
    // unchanged. The pivot is in the centre, so rotation and scale do not shift this point.
    ExpectNear(panel->WindowCenter(), {1260 + 300, 540}, "after resize");
}

TEST_F(LayoutTest, WorldPositionsCarryAcrossCanvases) {
    auto* coin = Element(canvas, "coin", {0, 1}, {0, 1}, {100, -100}, {50, 50});
    Object* other = engine->CreateObject("Other");
    other->AddComponent<RectTransform>();
    other->AddComponent<Canvas>()->sortingOrder = 5;
    auto* counter = Element(other, "counter", {1, 1}, {1, 1}, {-200, -60}, {80, 80});
    // At this size the scale is 2/3, so mixing up canvas units and window pixels would show in the
    // results.
    engine->Screen().Resize(1280, 720);
    Frames();
    // Fly the coin to where the counter of the other view is.
    coin->GetObject().SetWorldPosition(counter->GetObject().WorldPosition());
    Frames();
    // The counter sits 200 units left of and 60 below the top-right corner, at about (1146.7, 40)
    // in the window. The coin has to land there although it keeps its own parent and top-left
    // anchor.
    ExpectNear(coin->WindowCenter(), counter->WindowCenter(), "coin on counter");
    // Takes window pixels: 10 pixels from the left edge are 15 canvas units at this scale.
    coin->SetWindowPosition({10, 20});
    Frames();
    ExpectNear(coin->WindowCenter(), {10, 20}, "coin at window point");
}

TEST_F(LayoutTest, RowColumnAndGridPlaceActiveChildren) {
    auto* row = Element(canvas, "row", {0, 1}, {0, 1}, {250, -50}, {500, 100});
    auto* layout = row->GetObject().AddComponent<LinearLayout>();
    layout->spacing = 10;
    // Equal padding on all sides leaves 460 x 60 of the 500 x 100 row for the children.
    layout->padding = {20, 20, 20, 20};
    auto* a = Element(&row->GetObject(), "a", {}, {}, {}, {100, 50});
    auto* hidden = Element(&row->GetObject(), "hidden", {}, {}, {}, {80, 50});
    auto* b = Element(&row->GetObject(), "b", {}, {}, {}, {60, 50});
    hidden->GetObject().SetActive(false);
    Frames();
    // Row's top-left is at window (0, 0); children from the padding on.
    ExpectNear(a->WindowBounds().min, {20, 20}, "a");
    // 20 of padding, 100 for a and 10 of spacing make 130. Counting the hidden child would add
    // another 90.
    ExpectNear(b->WindowBounds().min, {130, 20}, "b skips the inactive child");

    layout->childAlignment = Alignment::MiddleCenter;
    Frames();
    // Block 170 wide centred in 460; 50 high centred in 60.
    ExpectNear(a->WindowBounds().min, {20 + 145, 25}, "centred a");

    layout->axis = LinearLayout::Axis::Vertical;
    // Back to the corner, so the column's expected positions depend on padding, sizes and spacing
    // alone.
    layout->childAlignment = Alignment::UpperLeft;
    layout->spacing = -20;  // overlapping
    Frames();
    // a ends at 20 + 50 = 70, and the spacing of -20 pulls b back to 50, over a's lower part.
    ExpectNear(b->WindowBounds().min, {20, 20 + 50 - 20}, "column with negative spacing");

    auto* grid = Element(canvas, "grid", {0, 1}, {0, 1}, {170, -500}, {340, 400});
    auto* g = grid->GetObject().AddComponent<GridLayout>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Element(&grid->GetObject(), "cell", {}, {}, {}, {1, 1}));
    Frames();
    // With no column count set, as many as fit are used: three need 3 * 100 + 2 * 10 = 320 of the
    // 340 available, a fourth would need 430.
    EXPECT_EQ(g->ColumnsFor(grid->LocalRect()), 3);
    // Cells are measured from the grid's own top-left corner, which keeps the grid's place in the
    // window out of the numbers.
    glm::vec2 origin = grid->WindowBounds().min;
    // With three columns, index 4 is row 1, column 1, and each step is 100 + 10.
    ExpectNear(cells[4]->WindowBounds().min - origin, {110, 110}, "cell 4");
    ExpectNear(cells[6]->WindowBounds().min - origin, {0, 220}, "cell 6 starts the third row");
    ExpectNear(cells[6]->Size(), {100, 100}, "cells take the cell size");
    // A set count replaces the fitted one. Index 3 is now row 1, column 1; with three columns it
    // would start the second row.
    g->columns = 2;
    Frames();
    ExpectNear(cells[3]->WindowBounds().min - origin, {110, 110}, "two fixed columns");
}

TEST_F(LayoutTest, AutoSizedLabelTakesItsTextSize) {
    auto* rt = Element(canvas, "label", {0, 1}, {0, 1}, {0, 0}, {1, 1});
    // With the pivot at the top-left corner, the label grows to the right and down as its text
    // changes.
    rt->pivot = {0, 1};
    auto* label = rt->GetObject().AddComponent<Label>();
    label->autoSize = true;
    label->style.size = 40;
    label->SetText("Hello");
    Frames();
    // The 1 x 1 size given above is replaced by the measured text: each glyph is half the style
    // size wide, and the line is 40 high.
    ExpectNear(rt->Size(), {100, 40}, "five glyphs of 20");
    label->SetText("Hi");
    Frames();
    ExpectNear(rt->Size(), {40, 40}, "follows the text");
}

// A template built into a laid-out screen is laid out at once along its parents'
// line: it lands where the frame's whole pass puts it, even when the window and
// a layout group's other children changed since that pass.
TEST_F(LayoutTest, ASubtreeLaidOutAloneTakesThePlacesAWholePassGivesIt) {
    // The chain from here to the mark mixes stretched, group-placed and corner-anchored elements,
    // so an error at any level moves the mark.
    auto* row = Element(canvas, "row", {0, 0}, {1, 1}, {0, 0}, {-100, -100});
    row->GetObject().AddComponent<LinearLayout>()->spacing = 10;
    auto* lead = Element(&row->GetObject(), "lead", {}, {}, {}, {1, 60});
    auto* label = lead->GetObject().AddComponent<Label>();
    label->autoSize = true;
    label->style.size = 40;
    label->SetText("Hi");
    auto* slot = Element(&row->GetObject(), "slot", {}, {}, {}, {300, 200});
    auto* inner = Element(&slot->GetObject(), "inner", {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    // This pass stores a layout for the old window and the short text, which the changes below
    // make stale.
    Frames();

    engine->Screen().Resize(1440, 1080);
    // The longer text widens the lead, which pushes the slot to the right. The cell's place
    // therefore depends on a sibling of its ancestor, not only on its own parents.
    label->SetText("Hello there");
    auto* cell = Element(&inner->GetObject(), "cell", {0, 1}, {0, 1}, {50, -40}, {80, 60});
    auto* mark = Element(&cell->GetObject(), "mark", {1, 0}, {1, 0}, {-5, 5}, {10, 10});
    // Laying out the cell alone has to bring its ancestors up to date first; using their stored
    // places would put the mark where the old window and text had it.
    Ui().LayoutSubtree(&cell->GetObject());
    // Copied before the whole pass runs, so the comparison below sees both results.
    const Rect alone = mark->WindowBounds();
    Frames();
    ExpectNear(alone.min, mark->WindowBounds().min, "min");
    ExpectNear(alone.max, mark->WindowBounds().max, "max");
}

// The layout pass keeps what each element's object carries between frames: a
// label or a layout group added after a pass, or destroyed, counts from the next.
TEST_F(LayoutTest, GraphicsAndLayoutGroupsAddedOrDestroyedLaterCount) {
    auto* row = Element(canvas, "row", {0, 1}, {0, 1}, {250, -50}, {500, 100});
    auto* a = Element(&row->GetObject(), "a", {0, 1}, {0, 1}, {300, -30}, {100, 50});
    auto* b = Element(&row->GetObject(), "b", {0, 1}, {0, 1}, {300, -30}, {60, 50});
    b->pivot = {0, 1};
    Frames();
    // The centre is at (300, 30) and half the size is (50, 25), hence (250, 5).
    ExpectNear(a->WindowBounds().min, {250, 5}, "a where its anchors put it");

    auto* layout = row->GetObject().AddComponent<LinearLayout>();
    layout->spacing = 10;
    Frames();
    ExpectNear(a->WindowBounds().min, {0, 0}, "a placed by the row added later");
    // a's width of 100 plus the spacing of 10. The group ignores the offset of 300 that b was
    // given.
    ExpectNear(b->WindowBounds().min, {110, 0}, "b placed by the row added later");

    auto* label = b->GetObject().AddComponent<Label>();
    label->autoSize = true;
    label->style.size = 40;
    label->SetText("Hello");
    Frames();
    ExpectNear(b->Size(), {100, 40}, "a label added later sizes its element");

    engine->Destroy(layout);
    label->SetText("Hi");
    // A new child, because the row never placed it: its position can only come from its own
    // anchors.
    auto* c = Element(&row->GetObject(), "c", {0, 1}, {0, 1}, {400, -30}, {20, 20});
    Frames();
    ExpectNear(c->WindowBounds().min, {390, 20}, "a child added after the row is gone sits on its anchors");
    ExpectNear(b->Size(), {40, 40}, "the label still sizes its element");
    engine->Destroy(label);
    // The label had been setting this element's size, so a new one is given here; it must survive
    // the next pass.
    b->sizeDelta = {60, 50};
    Frames();
    ExpectNear(b->Size(), {60, 50}, "a destroyed label no longer sizes it");
}
