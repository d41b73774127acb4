#pragma once
// A grid of cells over a long list that keeps cells only for the positions in
// view. It sits beside a ScrollRect and lays its cells out in the scroll rect's
// content, which it sizes to the whole list. Cells come from its owner's
// provider, called with (grid, index, row, column) for the positions that come
// into view; the provider asks the grid for a cell of a named template
// (NewItem), which reuses a cell of that template that has gone out of view or
// builds one from the template. Cells left over after a fill go back to their
// template's pool, hidden.
//
// Vertical grids fill rows of `fixedCount` columns from the top; horizontal
// grids fill columns of `fixedCount` rows from the left. Positions are in canvas
// units in the content, x right and y down from its top-left corner.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#define RECYCLING_GRID_FIELDS(F)                                      \
    F(glm::vec2, cellSize, glm::vec2(200, 200))                       \
    F(glm::vec2, spacing, glm::vec2(0, 0))                            \
    F(glm::vec2, padding, glm::vec2(0, 0)) /* before the first cell */ \
    F(int, fixedCount, 1)                                             \
    F(bool, horizontalFlow, false)                                    \
    F(int, extraLines, 1) /* rows or columns kept beyond the view */

namespace engine {

class RecyclingGridItem;
class RectTransform;
class ScrollRect;

class RecyclingGrid final : public Component {
public:
    ENGINE_FIELDS(RecyclingGrid, RECYCLING_GRID_FIELDS)

    using Provider = std::function<RecyclingGridItem*(RecyclingGrid& grid, int index, int row, int column)>;

    // Starts the grid: the count, and the provider owned by `owner` (dropped with it).
    void Init(int count, const Tracked* owner, Provider provider);
    bool Initialized() const { return initialized_; }
    int Count() const { return count_; }
    // A new count; with resetPosition the list goes back to its start, else it
    // keeps its place as far as the new length allows. Every cell is asked again.
    void SetCount(int count, bool resetPosition);
    // Asks the provider again for every position in view (after the data changed).
    void RefreshShown();
    // Scrolls so that the line holding `index` starts at the view's leading edge,
    // then moves the content on by `offset` (canvas units, x right, y down) and
    // clamps.
    void MoveToIndex(int index, glm::vec2 offset = {0, 0});

    // For the provider: a cell of a template, reused from its pool or built.
    // nullptr when the template is unknown or its root carries no grid item.
    RecyclingGridItem* NewItem(const std::string& templateName);

    // Geometry, readable at any time.
    int Lines() const;                               // rows (vertical) or columns (horizontal)
    glm::vec2 ContentSize() const;                   // the whole list, canvas units
    glm::vec2 CellPosition(int index) const;         // top-left of the cell at index, from the content's top-left
    glm::vec2 ContentPosition() const;               // the scroll rect's content position
    ScrollRect* Scroll() const;
    RectTransform* ContentRect() const;
    // The cells in view, in index order.
    std::vector<RecyclingGridItem*> ShownItems() const;
    RecyclingGridItem* ShownItem(int index) const;
    // Cells built so far, shown or pooled (for tests and the benchmark).
    int BuiltCount() const { return built_; }

    void LateUpdate() override;  // follows scrolling
    void OnDestroyed() override;

private:
    std::pair<int, int> VisibleRange() const;  // first and one-past-last index
    void Fill(bool force);
    void PlaceCell(RecyclingGridItem& item, int index);
    void SizeContent();

    int count_ = 0;
    bool initialized_ = false;
    LifeToken providerOwner_;
    Provider provider_;
    std::map<int, Ref<RecyclingGridItem>> shown_;
    std::map<std::string, std::vector<Ref<RecyclingGridItem>>> pools_;
    std::pair<int, int> filled_{0, 0};
    glm::vec2 filledAt_{0, 0};
    int built_ = 0;
    bool filling_ = false;
    int asking_ = -1;  // the position the provider is being asked for
};

}  // namespace engine
