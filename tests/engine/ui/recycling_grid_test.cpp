// The recycling grid: cells only for what is in view, reused as the list
// scrolls, one pool per template, counts with and without a reset, refresh,
// moving to an index, and the geometry it reports.
#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/recycling_grid_item.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/ui/xml/view_registry.h"
#include "ui_test_support.h"

#include <set>

using namespace engine;

namespace {

class TestCell : public RecyclingGridItem {
public:
    int shows = -1;  // the index it was last bound to
};
class OtherCell : public RecyclingGridItem {};

const char* Templates = R"(<Templates>
  <Template name="Cell"><Node class="TestCell" size="180 180"><Image/></Node></Template>
  <Template name="Wide"><Node class="OtherCell" size="180 180"><Image/></Node></Template>
  <Template name="Plain"><Node size="180 180"><Image/></Node></Template>
</Templates>)";

struct GridTest : uitest::UiFixture {
    uitest::TempContent content;
    RecyclingGrid* grid = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> asked;
    std::set<int> adIndices;

    void SetUp() override {
        UiFixture::SetUp();
        ViewRegistry::Register<TestCell>("TestCell");
        ViewRegistry::Register<OtherCell>("OtherCell");
        content.Write("templates/cells.xml", Templates);
        content.Write("templates/styles.xml", "<Styles><Style name=\"body\" size=\"36\"/></Styles>");
        engine->SetContentDir(content.Dir());
    }
    void TearDown() override {
        ViewRegistry::Unregister("TestCell");
        ViewRegistry::Unregister("OtherCell");
        UiFixture::TearDown();
    }

    // A 1000 x 600 viewport, cells 200 apart: 5 columns, 3 rows in view.
    void Build(bool horizontal = false) {
        Object* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Object* view = engine->CreateObject("Grid", canvas);
        auto* vr = view->AddComponent<RectTransform>();
        vr->SetAnchors({0, 1}, {0, 1});
        vr->pivot = {0, 1};
        vr->anchoredPosition = {100, -100};
        vr->sizeDelta = {1000, 600};
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        Object* c = engine->CreateObject("Content", view);
        auto* crt = c->AddComponent<RectTransform>();
        crt->sizeDelta = {1000, 600};
        grid = view->AddComponent<RecyclingGrid>();
        grid->cellSize = {180, 180};
        grid->spacing = {20, 20};
        grid->fixedCount = horizontal ? 3 : 5;
        grid->horizontalFlow = horizontal;
        grid->extraLines = 0;
        Frames();
    }
    void Start(int count) {
        grid->Init(count, grid, [this](RecyclingGrid& g, int index, int row, int column) -> RecyclingGridItem* {
            asked.push_back(index);
            auto* item = g.NewItem(adIndices.count(index) ? "Wide" : "Cell");
            if (auto* cell = dynamic_cast<TestCell*>(item)) cell->shows = index;
            return item;
        });
    }
    std::vector<int> Shown() {
        std::vector<int> out;
        for (auto* item : grid->ShownItems()) out.push_back(item->ItemIndex());
        return out;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i < last; ++i) out.push_back(i);
        return out;
    }
};

}  // namespace

TEST_F(GridTest, AsksOnlyForTheCellsInViewAndReusesThemAsTheListScrolls) {
    Build();
    Start(100);
    EXPECT_EQ(Shown(), Range(0, 15)) << "three rows of five in a 600-high view";
    EXPECT_EQ(asked, Range(0, 15));
    EXPECT_EQ(grid->BuiltCount(), 15);
    EXPECT_EQ(grid->ContentSize(), glm::vec2(980, 20 * 180 + 19 * 20));

    // Down by one row: one row leaves, one comes, and only the new one is asked for.
    asked.clear();
    scroll->SetContentPosition({0, 200});
    EXPECT_EQ(Shown(), Range(5, 20));
    EXPECT_EQ(asked, Range(15, 20));
    EXPECT_EQ(grid->BuiltCount(), 15) << "the row that left is reused";

    // Half a row further, four rows are partly in view.
    scroll->SetContentPosition({0, 300});
    EXPECT_EQ(Shown(), Range(5, 25));
    // All the way down and back: never more cells than ever were in view at once.
    for (float y = 300; y <= 3400; y += 37) scroll->SetContentPosition({0, y});
    scroll->SetContentPosition({0, 0});
    Frames();
    EXPECT_EQ(Shown(), Range(0, 15));
    EXPECT_LE(grid->BuiltCount(), 20);
    for (auto* item : grid->ShownItems()) EXPECT_EQ(static_cast<TestCell*>(item)->shows, item->ItemIndex());
    // Cells not in view are hidden.
    int active = 0;
    for (auto& child : grid->ContentRect()->GetObject().Children()) active += child->ActiveSelf();
    EXPECT_EQ(active, 15);
}

TEST_F(GridTest, CellsStandAtTheirSlotsAndTheProviderHearsRowAndColumn) {
    Build();
    std::vector<std::pair<int, int>> rc;
    grid->Init(12, grid, [&](RecyclingGrid& g, int index, int row, int column) {
        rc.push_back({row, column});
        return g.NewItem("Cell");
    });
    ASSERT_EQ(rc.size(), 12u);
    EXPECT_EQ(rc[7], std::make_pair(1, 2));
    EXPECT_EQ(grid->CellPosition(7), glm::vec2(400, 200));
    Frames();
    // Window: viewport top-left at (100, 100), cell 7 at (400, 200) within, 180 wide.
    Rect r = grid->ShownItem(7)->GetObject().GetComponent<RectTransform>()->WindowBounds();
    EXPECT_NEAR(r.min.x, 500, 0.5f);
    EXPECT_NEAR(r.min.y, 300, 0.5f);
    EXPECT_NEAR(r.Size().x, 180, 0.5f);

    // Sideways: columns of three rows from the left.
    Build(true);
    rc.clear();
    grid->Init(10, grid, [&](RecyclingGrid& g, int index, int row, int column) {
        rc.push_back({row, column});
        return g.NewItem("Cell");
    });
    EXPECT_EQ(grid->Lines(), 4);
    EXPECT_EQ(grid->CellPosition(4), glm::vec2(200, 200));
    EXPECT_EQ(rc[4], std::make_pair(1, 1));
    EXPECT_EQ(grid->ContentSize(), glm::vec2(4 * 180 + 3 * 20, 3 * 180 + 2 * 20));
}

TEST_F(GridTest, KeepsAPoolPerTemplateAndDropsWhatTheProviderRefuses) {
    Build();
    adIndices = {1, 10};
    Start(30);
    EXPECT_NE(dynamic_cast<OtherCell*>(grid->ShownItem(1)), nullptr);
    EXPECT_NE(dynamic_cast<OtherCell*>(grid->ShownItem(10)), nullptr);
    EXPECT_NE(dynamic_cast<TestCell*>(grid->ShownItem(2)), nullptr);
    // Scrolled on, an ad position takes the ad cell that left, never a plain cell.
    adIndices = {1, 10, 19};
    scroll->SetContentPosition({0, 400});
    EXPECT_NE(dynamic_cast<OtherCell*>(grid->ShownItem(19)), nullptr);
    EXPECT_EQ(grid->BuiltCount(), 15) << "the ad cell of position 1 went back to its pool and came out again";

    // A template without a cell component, or a provider that returns nothing, leaves a gap.
    grid->Init(6, grid, [](RecyclingGrid& g, int index, int, int) -> RecyclingGridItem* {
        if (index == 2) return g.NewItem("Plain");
        if (index == 3) {
            g.NewItem("Cell");  // taken but not returned: must not stay on screen
            return nullptr;
        }
        return g.NewItem("Cell");
    });
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 4, 5}));
    int active = 0;
    for (auto& child : grid->ContentRect()->GetObject().Children()) active += child->ActiveSelf();
    EXPECT_EQ(active, 4);
}

TEST_F(GridTest, SetCountRefreshAndMoveToIndex) {
    Build();
    Start(100);
    scroll->SetContentPosition({0, 1000});
    EXPECT_EQ(Shown().front(), 25);

    // A shorter list without a reset keeps the place as far as it can.
    grid->SetCount(40, false);
    EXPECT_EQ(scroll->ContentPosition().y, grid->ContentSize().y - 600);
    EXPECT_EQ(Shown().back(), 39);
    // With a reset it starts over.
    grid->SetCount(40, true);
    EXPECT_EQ(scroll->ContentPosition().y, 0);
    EXPECT_EQ(Shown(), Range(0, 15));

    // A refresh asks again for every cell in view and gives each its own cell back.
    std::map<int, RecyclingGridItem*> before;
    for (auto* item : grid->ShownItems()) before[item->ItemIndex()] = item;
    asked.clear();
    grid->RefreshShown();
    EXPECT_EQ(asked, Range(0, 15));
    for (auto* item : grid->ShownItems()) EXPECT_EQ(before[item->ItemIndex()], item);

    // Move to index 23 (row 4) with a 100-unit offset down: row 4 starts at 800.
    grid->MoveToIndex(23, {0, -100});
    EXPECT_EQ(scroll->ContentPosition().y, 700);
    EXPECT_EQ(Shown().front(), 15);
    grid->MoveToIndex(39);
    EXPECT_EQ(scroll->ContentPosition().y, grid->ContentSize().y - 600) << "clamped at the end";

    grid->SetCount(0, true);
    EXPECT_TRUE(Shown().empty());
}
