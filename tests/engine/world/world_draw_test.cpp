// What the world hands to the renderer: sprites placed through the transform
// chain with their trim, scale and flips; one sort key (sorting layer, order in
// layer, tree order) under every canvas; cameras' culling; and world objects
// held by UI nodes drawn in their canvas's place.
#include "world_test_support.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

using namespace engine;
using worldtest::Near;

namespace {

struct WorldDrawTest : worldtest::WorldFixture {
    DrawList list;
    const DrawList& Drawn() {
        list.Clear();
        World().DrawInto(list);
        return list;
    }
    std::vector<std::string> DrawnNames() {
        Drawn();
        std::vector<std::string> names;
        for (auto* b : Sorted(list)) {
            if (b->key.sortingLayer == std::numeric_limits<int>::min()) continue;  // the background
            for (auto& [name, x] : positions)
                if (Near(Centre(list, *b), x, 0.5f)) names.push_back(name);
        }
        return names;
    }
    // Sprites told apart by where they stand.
    std::map<std::string, glm::vec2> positions;
    SpriteRenderer* Placed(const std::string& name, glm::vec2 at, Object* parent = nullptr) {
        auto* s = MakeSprite(name, at, {10, 10}, parent);
        glm::vec2 world = parent ? glm::vec2(parent->WorldPosition()) + at : at;
        positions[name] = world * 72.0f + glm::vec2(640, 360) * glm::vec2(1, 1);
        positions[name].y = 360 - world.y * 72.0f;
        return s;
    }
};

}  // namespace

TEST_F(WorldDrawTest, TrimmedScaledSpriteSitsOnItsCanvasCentre) {
    MakeCamera({0, 0}, 3.6f);  // 100 window pixels a unit
    // A 200x100 canvas drawn at twice the resolution (scale 2): 1 x 0.5 units.
    // Trimmed to the 40x20 pixels from (150, 10): the right, upper part.
    SpriteRef ref;
    ref.texture = 5;
    ref.size = {40, 20};
    ref.scale = 2;
    ref.trimOffset = {150, 10};
    ref.sourceSize = {200, 100};
    ref.uv = {0.1f, 0.2f, 0.3f, 0.4f};
    Object* o = engine->CreateObject("fish");
    o->transform.localPosition = {1, 1, 0};
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite("fish", ref);
    EXPECT_TRUE(Near(s->LocalSize(), {1, 0.5f}));

    struct Case {
        const char* what;
        bool flipX;
        float angle;        // degrees
        glm::vec2 scale;
        glm::vec2 topLeft;  // window pixels of the quad's first corner (the picture's top-left)
    };
    // Unflipped, the trimmed part spans x 0.25..0.45 and y 0.2..0.1 units from
    // the centre; the object stands at window (740, 260).
    const Case cases[] = {
        {"plain", false, 0, {1, 1}, {740 + 25, 260 - 20}},
        {"flipped", true, 0, {1, 1}, {740 - 25, 260 - 20}},
        {"mirrored by scale", false, 0, {-1, 1}, {740 - 25, 260 - 20}},
        {"doubled", false, 0, {2, 2}, {740 + 50, 260 - 40}},
        {"quarter turn", false, 90, {1, 1}, {740 - 20, 260 - 25}},  // +x turns to up
    };
    for (const Case& c : cases) {
        s->flipX = c.flipX;
        o->transform.localEulerAngles.z = c.angle;
        o->transform.localScale = {c.scale, 1};
        const DrawList& l = Drawn();
        ASSERT_EQ(l.Batches().size(), 1u) << c.what;
        const DrawBatch& b = l.Batches()[0];
        EXPECT_EQ(b.texture, 5u);
        EXPECT_TRUE(Near(l.Vertices()[b.firstVertex].position, c.topLeft, 1e-3f)) << c.what;
        EXPECT_TRUE(Near(l.Vertices()[b.firstVertex].uv, {0.1f, 0.2f})) << c.what;
    }
    // The quad keeps the picture's size: 20 x 10 window pixels.
    o->transform.localEulerAngles.z = 0;
    o->transform.localScale = {1, 1, 1};
    s->flipX = false;
    const DrawList& l = Drawn();
    glm::vec2 tl = l.Vertices()[0].position, br = l.Vertices()[2].position;
    EXPECT_TRUE(Near(br - tl, {20, 10}, 1e-3f));
}

TEST_F(WorldDrawTest, SortingLayerThenOrderInLayerThenTreeOrder) {
    MakeCamera({0, 0}, 5);
    Placed("fishLate", {1, 0})->sortingLayer = "Fish";
    Placed("backdrop", {2, 0})->sortingLayer = "Background";
    Object* parent = &Placed("parent", {3, 0})->GetObject();
    Placed("child", {0, 1}, parent);            // after its parent in the tree
    Placed("front", {4, 0})->orderInLayer = 5;  // above the rest of "Default"
    Placed("behind", {-1, 0})->orderInLayer = -2;
    auto* fishEarly = Placed("fishEarly", {-2, 0});
    fishEarly->sortingLayer = "Fish";
    fishEarly->orderInLayer = -1;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"backdrop", "behind", "parent", "child", "front", "fishEarly",
                                                       "fishLate"}));
}

TEST_F(WorldDrawTest, CamerasSeeTheirLayersOnlyAndSkipWhatIsOff) {
    Camera2D* cam = MakeCamera({0, 0}, 5);
    Placed("default", {0, 0});
    Placed("player", {1, 0})->GetObject().layer = "Player";
    Placed("disabled", {2, 0})->SetEnabled(false);
    Object* hidden = engine->CreateObject("hidden");
    Placed("underHidden", {3, 0}, hidden);
    hidden->SetActive(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"default", "player"}));
    cam->cullingMask = {"Player"};
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"player"}));
    cam->cullingMask = {"Nothing"};
    EXPECT_TRUE(DrawnNames().empty());
    // Each camera draws what it sees: a second camera on "Default" adds that one.
    MakeCamera({0, 0}, 5, 1)->cullingMask = {"Default"};
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"default"}));
    EXPECT_EQ(World().LastDrawnCount(), 1u);
}

TEST_F(WorldDrawTest, SpritesOutsideTheViewAreSkipped) {
    MakeCamera({0, 0}, 5);  // x -8.89..8.89, y -5..5
    struct Case {
        glm::vec2 at;
        float angle;
        bool drawn;
    };
    // Sprites one unit square, so half a unit from their centre to an edge.
    const Case cases[] = {
        {{0, 0}, 0, true},
        {{9.3f, 0}, 0, true},     // its left edge pokes in
        {{9.5f, 0}, 0, false},
        {{0, -5.6f}, 0, false},
        {{9.55f, 0}, 45, true},   // turned, its corner reaches 9.55 - 0.71
        {{-20, 30}, 0, false},
    };
    for (const Case& c : cases) {
        auto* s = MakeSprite("s", c.at, {100, 100});
        s->GetObject().transform.localEulerAngles.z = c.angle;
        Drawn();
        EXPECT_EQ(World().LastDrawnCount(), c.drawn ? 1u : 0u) << c.at.x << "," << c.at.y;
        engine->Destroy(&s->GetObject());
    }
    // A sprite under a turned, scaled parent is judged where it really lands.
    Object* parent = engine->CreateObject("parent");
    parent->transform.localPosition = {12, 0, 0};
    parent->transform.localScale = {-4, 1, 1};
    MakeSprite("child", {1, 0}, {100, 100}, parent);  // lands at x 8, spans 6..10
    Drawn();
    EXPECT_EQ(World().LastDrawnCount(), 1u);
}

TEST_F(WorldDrawTest, CamerasDrawByDepthUnderEveryCanvas) {
    Camera2D* over = MakeCamera({0, 0}, 5, 2);
    Camera2D* under = MakeCamera({0, 0}, 5, -3);
    over->backgroundColor = {0, 0, 0, 0};  // lays over the one below
    under->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    over->cullingMask = {"Over"};
    under->cullingMask = {"Default"};
    Placed("a", {0, 0});
    Placed("b", {1, 0})->GetObject().layer = "Over";
    auto sorted = Sorted(Drawn());
    ASSERT_EQ(sorted.size(), 3u);
    // The lower camera's background fills the window first, behind its sprites.
    EXPECT_EQ(sorted[0]->texture, 0u);
    EXPECT_TRUE(Near(list.Vertices()[sorted[0]->firstVertex + 2].position, {1280, 720}));
    EXPECT_EQ(list.Vertices()[sorted[0]->firstVertex].color, under->backgroundColor);
    EXPECT_TRUE(Near(Centre(list, *sorted[1]), positions["a"]));
    EXPECT_TRUE(Near(Centre(list, *sorted[2]), positions["b"]));
    EXPECT_LT(sorted[1]->key.canvasOrder, sorted[2]->key.canvasOrder);
    EXPECT_LT(sorted[2]->key.canvasOrder, std::numeric_limits<int>::min() / 4) << "below any canvas order";
}

TEST_F(WorldDrawTest, SlicedAndTiledSpritesFillTheirSize) {
    MakeCamera({0, 0}, 3.6f);  // 100 window pixels a unit
    SpriteRef ref;
    ref.size = {100, 50};
    ref.border = {10, 10, 10, 10};
    Object* o = engine->CreateObject("backdrop");
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite("backdrop", ref);
    s->size = {2.5f, 1.2f};

    auto extent = [&](const DrawList& l) {
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (auto& v : l.Vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair{lo, hi};
    };
    s->drawMode = SpriteDrawMode::Sliced;
    Drawn();
    EXPECT_EQ(list.QuadCount(), 9u);
    auto [lo, hi] = extent(list);
    EXPECT_TRUE(Near(lo, {640 - 125, 360 - 60}, 1e-3f));
    EXPECT_TRUE(Near(hi, {640 + 125, 360 + 60}, 1e-3f));
    // The corner keeps its 10 source pixels: 0.1 units, 10 window pixels.
    EXPECT_TRUE(Near(list.Vertices()[2].position, {640 - 115, 360 - 50}, 1e-3f));

    s->drawMode = SpriteDrawMode::Tiled;  // 1 x 0.5 unit tiles: 3 columns, 3 rows
    Drawn();
    EXPECT_EQ(list.QuadCount(), 9u);
    std::tie(lo, hi) = extent(list);
    EXPECT_TRUE(Near(lo, {640 - 125, 360 - 60}, 1e-3f));
    EXPECT_TRUE(Near(hi, {640 + 125, 360 + 60}, 1e-3f));
    // The last column is half a tile and shows half the picture.
    const DrawVertex& edge = list.Vertices()[list.Vertices().size() - 2];  // bottom-right of the last tile
    EXPECT_NEAR(edge.uv.x, 0.5f, 1e-4f);
    EXPECT_NEAR(edge.uv.y, 0.4f, 1e-4f);
}

TEST_F(WorldDrawTest, UiHeldWorldObjectsDrawInTheirCanvasPlace) {
    engine->Screen().Resize(960, 540);  // canvas scale 0.5
    Object* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = 40;
    auto uiImage = [&](const char* name, glm::vec2 at) {
        Object* o = engine->CreateObject(name, canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = {20, 20};
        o->AddComponent<Image>();
        return o;
    };
    Object* panel = uiImage("panel", {0, 0});
    // A fish in the panel, 200 canvas units to the right of its centre, drawn at
    // 100 canvas units a world unit; its blade is a later child but sorts behind.
    Object* fish = engine->CreateObject("fish", panel);
    fish->transform.localPosition = {200, 0, 0};
    fish->transform.localScale = {100, 100, 1};
    auto* body = MakeSprite("body", {0, 0}, {100, 50}, fish);
    auto* blade = MakeSprite("blade", {1, 0}, {100, 10}, fish);
    blade->orderInLayer = -1;
    body->sortingLayer = "Fish";
    uiImage("cover", {0, 100});
    // A window camera draws none of it.
    MakeCamera({0, 0}, 5);
    Frames();
    EXPECT_EQ(Drawn().QuadCount(), 0u);
    EXPECT_EQ(World().LastDrawnCount(), 0u);

    const DrawList& ui = Ui().LastDrawList();
    auto sorted = Sorted(ui);
    ASSERT_EQ(sorted.size(), 4u);
    for (auto* b : sorted) EXPECT_EQ(b->key.canvasOrder, 40);
    // panel, then the fish's parts among themselves (blade first), then the cover.
    EXPECT_TRUE(Near(Centre(ui, *sorted[0]), {480, 270}));
    EXPECT_TRUE(Near(Centre(ui, *sorted[1]), {480 + 100 + 50, 270}, 1e-3f)) << "blade one unit ahead";
    EXPECT_TRUE(Near(Centre(ui, *sorted[2]), {480 + 100, 270}, 1e-3f)) << "body at 200 canvas units";
    EXPECT_TRUE(Near(Centre(ui, *sorted[3]), {480, 270 - 50}));
    // The body is one world unit wide: 100 canvas units, 50 window pixels.
    glm::vec2 tl = ui.Vertices()[sorted[2]->firstVertex].position;
    glm::vec2 br = ui.Vertices()[sorted[2]->firstVertex + 2].position;
    EXPECT_TRUE(Near(br - tl, {50, 25}, 1e-3f));
}

// A renderer seen only inside masks draws inside a view's mask, and nowhere else:
// not in an unmasked panel, not under a camera.
TEST_F(WorldDrawTest, MaskOnlyRenderersDrawInsideAViewMaskOnly) {
    engine->Screen().Resize(960, 540);
    Object* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = 40;
    auto panel = [&](const char* name, glm::vec2 at, bool masked) {
        Object* o = engine->CreateObject(name, canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = {300, 300};
        if (masked) o->AddComponent<RectMask>();
        Object* model = engine->CreateObject("model", o);
        model->transform.localScale = {100, 100, 1};
        auto* sprite = MakeSprite(std::string(name) + "-sprite", {0, 0}, {100, 100}, model);
        sprite->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        return sprite;
    };
    panel("masked", {-400, 0}, true);
    auto* open = panel("open", {400, 0}, false);
    auto* loose = Placed("loose", {0, 0});
    loose->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    MakeCamera({0, 0}, 5);
    Frames();

    EXPECT_EQ(Drawn().QuadCount(), 0u) << "no mask under a camera";
    const DrawList& ui = Ui().LastDrawList();
    auto sorted = Sorted(ui);
    ASSERT_EQ(sorted.size(), 1u) << "only the masked panel's model";
    EXPECT_LT(Centre(ui, *sorted[0]).x, 480) << "it stands in the left panel";

    open->maskInteraction = SpriteMaskInteraction::None;
    loose->maskInteraction = SpriteMaskInteraction::None;
    Frames();
    EXPECT_EQ(Sorted(Ui().LastDrawList()).size(), 2u) << "an ordinary renderer draws without a mask";
    EXPECT_GT(Drawn().QuadCount(), 0u);
}
