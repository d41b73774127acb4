// What the UI hands to the renderer: quads in window pixels with sort keys by
// canvas order then tree order, alpha down the groups, nine-slice and filled
// geometry, and text from the text layout.
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Each test builds a small element tree in code, runs frames through Drawn, then reads batches and
// vertices from the draw list the UI holds. Nothing is compared as pixels on a screen: the checks
// cover batch order and keys, vertex positions, uv and colour. The engine, the sprite table and
// the frame stepping come from UiFixture.
struct DrawTest : uitest::UiFixture {
    Object* MakeCanvas(int order) {
        Object* o = engine->CreateObject("Canvas");
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // An element whose rectangle's top-left sits at a window point (scale 1).
    template <class T = Image> T* Graphic(Object* parent, glm::vec2 topLeft, glm::vec2 size) {
        Object* o = engine->CreateObject("g", parent);
        auto* rt = o->AddComponent<RectTransform>();
        // Anchor and pivot both sit at the top-left corner, so the size grows right and down from
        // the given point. Layout y points up, hence the negated y: {100, 200} becomes an anchored
        // position of {100, -200}. Under a nested parent the point counts from that parent's own
        // top-left corner.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->pivot = {0, 1};
        rt->anchoredPosition = {topLeft.x, -topLeft.y};
        rt->sizeDelta = size;
        return o->AddComponent<T>();
    }
    const DrawList& Drawn() {
        // Frames must run first, or the list would not show what the test has just changed. Call
        // this again after every change and finish reading the earlier reference before doing so,
        // as the tests here do.
        Frames();
        return Ui().LastDrawList();
    }
    // The index counts from the batch's own first vertex. For plain quads 0 to 3 are the first
    // quad's corners and 4 opens the next quad; in a nine-slice grid 4 opens the second row.
    glm::vec2 Vertex(const DrawList& list, const DrawBatch& b, int i) { return list.Vertices()[b.firstVertex + i].position; }
};

}  // namespace

TEST_F(DrawTest, CanvasesDrawInSortingOrderThenTreeOrder) {
    Object* top = MakeCanvas(300);  // created first, drawn last
    Object* bottom = MakeCanvas(-5);
    Graphic(top, {0, 0}, {10, 10});
    Object* parent = &Graphic(bottom, {0, 0}, {10, 10})->GetObject();
    // A child of the first graphic, created before that graphic's later sibling, so the tree holds
    // both a nested and a sibling step to put in order.
    Graphic(parent, {0, 0}, {5, 5});
    Graphic(bottom, {0, 0}, {10, 10});
    auto& batches = Drawn().Batches();
    ASSERT_EQ(batches.size(), 4u);
    std::vector<int> orders;
    for (auto& b : batches) orders.push_back(b.key.canvasOrder);
    EXPECT_EQ(orders, (std::vector<int>{-5, -5, -5, 300}));
    // The comparison is strict, so equal keys fail too. The three batches of canvas -5 share their
    // canvas order and can differ only in the rest of the key.
    for (std::size_t i = 1; i < batches.size(); ++i)
        EXPECT_TRUE(batches[i - 1].key < batches[i].key) << "keys rise with drawing order at " << i;
}

TEST_F(DrawTest, AlphaMultipliesDownTheGroupsAndHiddenPartsDrawNothing) {
    Object* canvas = MakeCanvas(0);
    // The group on the canvas object itself counts as well: the panel gets 0.5 * 0.5 = 0.25, and
    // the icon gets its own 0.8 on top, 0.8 * 0.25 = 0.2.
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* panel = Graphic(canvas, {0, 0}, {100, 100});
    panel->GetObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* icon = Graphic(&panel->GetObject(), {0, 0}, {10, 10});
    icon->color = {1, 0, 0, 0.8f};
    auto* gone = Graphic(canvas, {0, 0}, {10, 10});
    gone->GetObject().SetActive(false);
    auto* faded = Graphic(canvas, {0, 0}, {10, 10});
    // Zero alpha drops the whole branch: neither this graphic nor the opaque child below it may
    // leave a batch.
    faded->GetObject().AddComponent<CanvasGroup>()->alpha = 0;
    Graphic(&faded->GetObject(), {0, 0}, {10, 10});

    const DrawList& list = Drawn();
    // Stops the test here on a wrong count, since the lines below index batches 0 and 1.
    ASSERT_EQ(list.Batches().size(), 2u) << "panel and icon only";
    EXPECT_FLOAT_EQ(list.Vertices()[list.Batches()[0].firstVertex].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.Vertices()[list.Batches()[1].firstVertex].color.a, 0.2f);
    // Group alpha scales only the alpha channel; the red stays at 1 and is not premultiplied.
    EXPECT_FLOAT_EQ(list.Vertices()[list.Batches()[1].firstVertex].color.r, 1);

    // A switched-off picture still lets its children draw.
    panel->SetEnabled(false);
    // Only the Image component is off and its object stays active, so the one batch left is the
    // icon's.
    EXPECT_EQ(Drawn().Batches().size(), 1u);
}

TEST_F(DrawTest, QuadsAreInWindowPixelsAtTheCanvasScale) {
    // Two thirds of the 1920 wide layout, so the canvas scale is 2/3: the corner at 300, 150 lands
    // on pixel 200, 100.
    engine->Screen().Resize(1280, 720);
    Object* canvas = MakeCanvas(0);
    // The second member is the uv rectangle as left, top, right, bottom, which is why corner 2 is
    // expected at uv (1, 0.5).
    sprites->sprites["fish"] = SpriteRef{3, {0.5f, 0, 1, 0.5f}, {64, 64}, {}};
    auto* image = Graphic(canvas, {300, 150}, {200, 100});
    ASSERT_TRUE(image->SetSprite("fish"));
    const DrawList& list = Drawn();
    ASSERT_EQ(list.QuadCount(), 1u);
    const DrawBatch& b = list.Batches()[0];
    EXPECT_EQ(b.texture, 3u);
    float s = 2.0f / 3;
    // Top-left, top-right, bottom-right, bottom-left.
    for (auto [i, expected] : {std::pair{0, glm::vec2(300, 150) * s}, std::pair{2, glm::vec2(500, 250) * s}}) {
        // 2/3 has no exact float, so positions are compared with a tolerance, while the uv is
        // passed through and compared exactly.
        EXPECT_NEAR(Vertex(list, b, i).x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(Vertex(list, b, i).y, expected.y, 1e-3f) << i;
    }
    EXPECT_EQ(list.Vertices()[b.firstVertex + 2].uv, glm::vec2(1, 0.5f));

    image->SetSprite("shark");  // unknown: logged, nothing drawn
    EXPECT_EQ(Drawn().QuadCount(), 0u);
}

TEST_F(DrawTest, NineSliceKeepsCornersAndShrinksThemInSmallBoxes) {
    Object* canvas = MakeCanvas(0);
    auto* image = Graphic(canvas, {100, 100}, {200, 100});
    image->type = ImageType::Sliced;
    image->SetSprite("frame", SpriteRef{5, {0, 0, 1, 1}, {64, 64}, {16, 16, 16, 16}});
    const DrawList& list = Drawn();
    ASSERT_EQ(list.Batches().size(), 1u);
    const DrawBatch& b = list.Batches()[0];
    // A grid of 4 by 4 shared vertices, with nine cells of two triangles each: 9 * 2 * 3 = 54
    // indices.
    EXPECT_EQ(b.vertexCount, 16u);
    EXPECT_EQ(b.indexCount, 54u);
    std::vector<float> xs, us;
    // The first four vertices are the top row of the grid from left to right.
    for (int i = 0; i < 4; ++i) {
        xs.push_back(Vertex(list, b, i).x);
        us.push_back(list.Vertices()[b.firstVertex + i].uv.x);
    }
    // The 16 pixel borders keep their size at both ends, 100 + 16 and 300 - 16, and only the
    // middle stretches. In uv the same borders are 16 / 64 = 0.25 and 48 / 64 = 0.75.
    EXPECT_EQ(xs, (std::vector<float>{100, 116, 284, 300}));
    EXPECT_EQ(us, (std::vector<float>{0, 0.25f, 0.75f, 1}));
    EXPECT_EQ(Vertex(list, b, 4).y, 116) << "second row is the top border down";

    // Two borders of 16 need 32 but the box is 20 wide, so each is cut to 10 and the second column
    // lands at 100 + 10.
    image->GetObject().GetComponent<RectTransform>()->sizeDelta = {20, 100};
    const DrawList& small = Drawn();
    EXPECT_EQ(Vertex(small, small.Batches()[0], 1).x, 110) << "borders shrink to share the width";
}

TEST_F(DrawTest, FilledImageShowsItsShareFromTheLeft) {
    Object* canvas = MakeCanvas(0);
    auto* bar = Graphic(canvas, {0, 0}, {200, 20});
    bar->type = ImageType::FilledHorizontal;
    bar->SetSprite("bar", SpriteRef{2, {0, 0, 1, 1}, {200, 20}, {}});
    bar->fillAmount = 0.25f;
    const DrawList& list = Drawn();
    ASSERT_EQ(list.QuadCount(), 1u);
    // A quarter of 200 is 50. The uv is cut by the same share, so the picture is cropped and not
    // squeezed into the narrower quad.
    EXPECT_EQ(Vertex(list, list.Batches()[0], 1).x, 50);
    EXPECT_EQ(list.Vertices()[list.Batches()[0].firstVertex + 1].uv.x, 0.25f);
    bar->fillAmount = 0;
    // An empty bar leaves out its quad altogether instead of sending one of zero width.
    EXPECT_EQ(Drawn().QuadCount(), 0u);
}

TEST_F(DrawTest, TextQuadsComeFromTheLayoutInTheLabelsBox) {
    Object* canvas = MakeCanvas(0);
    auto* label = Graphic<Label>(canvas, {100, 200}, {300, 80});
    label->style.size = 40;
    label->style.color = {1, 1, 0, 1};
    label->SetText("A B");
    const DrawList& list = Drawn();
    ASSERT_EQ(list.QuadCount(), 2u) << "the space draws nothing";
    const DrawBatch& glyphs = list.Batches()[0];  // one page, one batch
    EXPECT_EQ(glyphs.texture, 7u);
    // Each glyph box is 20 wide and 40 high at size 40. A covers x 100 to 120 and the space still
    // advances to 140, so the second quad, which starts at vertex 4, belongs to B.
    EXPECT_EQ(Vertex(list, glyphs, 4), glm::vec2(140, 200)) << "glyph boxes are y down from the top-left";
    EXPECT_EQ(Vertex(list, glyphs, 6), glm::vec2(160, 240));
    EXPECT_EQ(list.Vertices()[glyphs.firstVertex + 4].color, glm::vec4(1, 1, 0, 1));
}
