/*
 * Shows a long list with few cells by filling only the lines in view and reusing cells that
 * scrolled out. Scrolling, LateUpdate and count changes all lead to Fill, which works out the
 * visible index range, keeps cells still inside it and asks the provider for the others. The
 * provider is expected to get its cells from NewItem, which draws on a pool per template. Cells
 * left unplaced are hidden in their pools. Init must come first, as Fill does nothing before it.
 */
#include "engine/ui/recycling_grid.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/recycling_grid_item.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect* RecyclingGrid::Scroll() const { return GetObject().GetComponent<ScrollRect>(); }

RectTransform* RecyclingGrid::ContentRect() const {
    auto* s = Scroll();
    return s ? s->Content() : nullptr;
}

// May be called again to swap the provider; the scroll handler is added only the first time, so
// fills don't multiply. A null owner means the provider is called without a lifetime check.
void RecyclingGrid::Init(int count, const Tracked* owner, Provider provider) {
    providerOwner_ = owner ? owner->Life() : nullptr;
    provider_ = std::move(provider);
    if (!initialized_) {
        if (auto* s = Scroll()) s->onValueChanged.Add(this, [this](glm::vec2) { Fill(false); });
    }
    // Must be set before SetCount, whose Fill would otherwise return at once.
    initialized_ = true;
    SetCount(count, true);
}

void RecyclingGrid::SetCount(int count, bool resetPosition) {
    count_ = std::max(0, count);
    SizeContent();
    if (auto* s = Scroll()) {
        s->StopMovement();
        // Reset, or keep the place as far as the new length allows; the fill
        // below asks for every cell once, so the move's own refill waits.
        filling_ = true;
        s->SetContentPosition(resetPosition ? glm::vec2(0, 0) : s->ContentPosition());
        filling_ = false;
    }
    Fill(true);
}

// Asks the provider again for the cells in view without moving the scroll position.
void RecyclingGrid::RefreshShown() { Fill(true); }

// Rounds up, so 10 cells at 4 per line take 3 lines.
int RecyclingGrid::Lines() const {
    int per = std::max(1, fixedCount);
    return (count_ + per - 1) / per;
}

glm::vec2 RecyclingGrid::ContentSize() const {
    int per = std::max(1, fixedCount);
    int lines = Lines();
    glm::vec2 cells{per, lines};
    if (horizontalFlow) cells = {lines, per};
    // Clamped at zero, so an empty grid doesn't subtract a spacing for its missing lines.
    glm::vec2 gaps = glm::max(cells - glm::vec2(1), glm::vec2(0));
    return padding * 2.0f + cells * cellSize + gaps * spacing;
}

// Measured right and down from the content's top-left corner. With 4 per line, index 6 is slot (2,
// 1), or (1, 2) when the flow is horizontal.
glm::vec2 RecyclingGrid::CellPosition(int index) const {
    int per = std::max(1, fixedCount);
    glm::vec2 slot{index % per, index / per};  // across, along
    if (horizontalFlow) slot = {slot.y, slot.x};
    return padding + slot * (cellSize + spacing);
}

glm::vec2 RecyclingGrid::ContentPosition() const {
    auto* s = Scroll();
    return s ? s->ContentPosition() : glm::vec2(0);
}

void RecyclingGrid::SizeContent() {
    auto* content = ContentRect();
    auto* s = Scroll();
    if (!content || !s) return;
    glm::vec2 size = ContentSize();
    // Only the scrolled axis is the grid's; the other keeps the layout's size.
    if (horizontalFlow)
        content->sizeDelta.x = size.x;
    else
        content->sizeDelta.y = size.y;
}

std::pair<int, int> RecyclingGrid::VisibleRange() const {
    auto* s = Scroll();
    if (!s || count_ == 0) return {0, 0};
    int axis = horizontalFlow ? 0 : 1;
    // The content moves left to scroll a row but up to scroll a column, hence the opposite signs.
    float offset = horizontalFlow ? -s->ContentPosition().x : s->ContentPosition().y;
    float view = s->ViewportSize()[axis];
    // A pitch of at least 1 keeps the divisions below finite when cell size and spacing are zero.
    float pitch = std::max(1.0f, cellSize[axis] + spacing[axis]);
    int firstLine = static_cast<int>(std::floor((offset - padding[axis]) / pitch)) - extraLines;
    // The last line is the one holding the point just inside the view's far edge.
    int lastLine = static_cast<int>(std::ceil((offset + view - padding[axis]) / pitch)) - 1 + extraLines;
    int per = std::max(1, fixedCount);
    int first = std::clamp(firstLine * per, 0, count_);
    int last = std::clamp((lastLine + 1) * per, 0, count_);
    return {first, std::max(first, last)};
}

// Puts the line holding the index at the start of the view, shifted by the offset. Negative
// indices count as 0. The closing Fill makes the cells there available to the caller at once.
void RecyclingGrid::MoveToIndex(int index, glm::vec2 offset) {
    auto* s = Scroll();
    if (!s) return;
    int per = std::max(1, fixedCount);
    int line = std::max(0, index) / per;
    int axis = horizontalFlow ? 0 : 1;
    float lead = padding[axis] + line * (cellSize[axis] + spacing[axis]);
    s->StopMovement();
    glm::vec2 p = s->ContentPosition();
    if (horizontalFlow) {
        p.x = -(lead + offset.x);
        p.y -= offset.y;
    } else {
        p.y = lead + offset.y;
        p.x -= offset.x;
    }
    s->SetContentPosition(p);
    Fill(false);
}

// Meant to be called by the provider during a fill, when asking_ holds the wanted index. Returns
// null when there is no content to build under or the template yields no cell.
RecyclingGridItem* RecyclingGrid::NewItem(const std::string& templateName) {
    auto& pool = pools_[templateName];
    // Destroyed cells must go first, because the loop below dereferences each entry.
    std::erase_if(pool, [](const Ref<RecyclingGridItem>& r) { return !r; });
    // The cell that showed the position being asked for comes back to it, so a
    // refresh doesn't shuffle cells; else any free one; else a new one.
    auto pick = pool.end();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->used_) continue;
        if (pick == pool.end()) pick = it;
        if ((*it)->itemIndex_ == asking_) {
            pick = it;
            break;
        }
    }
    // Marked as used straight away, so a second request in the same fill can't receive this cell.
    if (pick != pool.end()) {
        (*pick)->used_ = true;
        return pick->Get();
    }
    auto* content = ContentRect();
    if (!content) return nullptr;
    Object* o = UiSystem::Get(GetEngine()).Library().InstantiateTemplate(templateName, &content->GetObject(), false);
    if (!o) return nullptr;
    auto* item = o->GetComponent<RecyclingGridItem>();
    if (!item) {
        Log::Error("grid cell template {} has no cell component", templateName);
        GetEngine().Destroy(o);
        return nullptr;
    }
    item->templateName_ = templateName;
    item->grid_ = this;
    item->used_ = true;
    pool.emplace_back(item);
    ++built_;
    return item;
}

// y is negated because slots count down while anchored positions run up. A 100 by 100 cell whose
// slot starts at (110, 0) is centred at (160, -50).
void RecyclingGrid::PlaceCell(RecyclingGridItem& item, int index) {
    auto* rt = item.GetObject().GetComponent<RectTransform>();
    if (!rt) return;
    // Centred in its slot, so templates of another size still line up.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0.5f, 0.5f};
    glm::vec2 at = CellPosition(index) + cellSize * 0.5f;
    rt->SetAnchoredPositionNow({at.x, -at.y});
}

// A forced fill keeps nothing and asks for each index again; an unforced one returns early while
// the range is unchanged. filling_ blocks re-entry, since a provider that scrolls or refreshes the
// grid would otherwise start a fill inside this one.
void RecyclingGrid::Fill(bool force) {
    if (!initialized_ || filling_) return;
    auto range = VisibleRange();
    if (!force && range == filled_) return;
    filling_ = true;
    for (auto& [name, pool] : pools_)
        for (auto& r : pool)
            if (r) r->used_ = false;
    std::map<int, Ref<RecyclingGridItem>> kept;
    if (!force)
        for (auto& [index, r] : shown_)
            if (r && index >= range.first && index < range.second) {
                // Kept cells are claimed before the provider runs, or NewItem could hand one out
                // for another index.
                r->used_ = true;
                kept[index] = r;
            }
    std::map<int, Ref<RecyclingGridItem>> next;
    int per = std::max(1, fixedCount);
    for (int index = range.first; index < range.second; ++index) {
        if (auto it = kept.find(index); it != kept.end()) {
            next[index] = it->second;
            continue;
        }
        // Once the owner is gone its callback must not run, so the remaining new cells stay
        // unfilled.
        if (!provider_ || (providerOwner_ && !providerOwner_->alive)) break;
        int line = index / per, across = index % per;
        int row = horizontalFlow ? across : line, column = horizontalFlow ? line : across;
        RecyclingGridItem* item = nullptr;
        asking_ = index;
        Guard("grid cell", [&] { item = provider_(*this, index, row, column); });
        // A null, foreign or destroyed cell leaves its slot empty. The slot isn't asked for again
        // until the range changes or a fill is forced.
        if (!item || item->grid_ != this || !item->IsAlive()) continue;
        item->used_ = true;
        item->itemIndex_ = index;
        item->row_ = row;
        item->column_ = column;
        PlaceCell(*item, index);
        // Shown after being placed, so a reused cell doesn't become active at its old position.
        if (!item->GetObject().ActiveSelf()) item->GetObject().SetActive(true);
        next[index] = Ref<RecyclingGridItem>(item);
    }
    asking_ = -1;
    // Whatever this fill didn't place (a cell the provider took but didn't
    // return, too) waits hidden in its pool.
    for (auto& [name, pool] : pools_)
        for (auto& r : pool)
            if (r) r->used_ = false;
    // Claims are rebuilt from the placed cells alone, which makes the hiding pass below catch the
    // rest.
    for (auto& [index, r] : next) r->used_ = true;
    for (auto& [name, pool] : pools_)
        for (auto& r : pool)
            if (r && !r->used_ && r->GetObject().ActiveSelf()) r->GetObject().SetActive(false);
    shown_ = std::move(next);
    filled_ = range;
    filling_ = false;
}

std::vector<RecyclingGridItem*> RecyclingGrid::ShownItems() const {
    std::vector<RecyclingGridItem*> out;
    for (auto& [index, r] : shown_)
        if (r) out.push_back(r.Get());
    return out;
}

RecyclingGridItem* RecyclingGrid::ShownItem(int index) const {
    auto it = shown_.find(index);
    return it != shown_.end() && it->second ? it->second.Get() : nullptr;
}

// Catches changes that raise no scroll event, such as a resized viewport; if the range is the
// same, nothing is refilled.
void RecyclingGrid::LateUpdate() { Fill(false); }

// Dropping the provider also releases whatever its callback captured.
void RecyclingGrid::OnDestroyed() {
    provider_ = nullptr;
    shown_.clear();
    pools_.clear();
}

}  // namespace engine
