#pragma once
// An older three-page list of fish, blades and trails, kept beside the shop
// screen: it lists every fish and blade whose event road runs or that the
// player owns, in recycled grids of plain cells, and switches its pages by
// opacity. The shop screen replaced it; it stays usable in a layout of its own.
#include "data/blade_data.h"
#include "data/fish_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {
class Binder;
class CanvasGroup;
class RecyclingGrid;
class RecyclingGridItem;
}  // namespace engine

class GUI_ShopController : public engine::Component {
public:
    // Page order: 0 fish, 1 blade, 2 trail.
    static constexpr int PageCount = 3;

    engine::Ref<engine::RecyclingGrid> fishShop, bladeShop, trailShop;
    std::vector<engine::Ref<engine::CanvasGroup>> listShop;
    std::vector<const FishData*> listFishData;
    std::vector<const BladeData*> listBladeData;
    bool isInit = false;

    void Bind(engine::Binder& bind);
    // The first call lists the items and starts the grids; later ones only
    // redraw the cells in view.
    void Init();
    // The chosen page at full opacity and taking touches, the others hidden.
    void ShowPage(int index);
    bool WantsUpdate() const override { return false; }

private:
    void ListItems();
    engine::RecyclingGridItem* FishCell(engine::RecyclingGrid& grid, int index);
    engine::RecyclingGridItem* BladeCell(engine::RecyclingGrid& grid, int index);
};
