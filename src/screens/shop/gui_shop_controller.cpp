/*
 * Fills the fish and blade grids from the game config and switches between pages by opacity. Bind
 * has to run first, since it sizes the page list and ties the grids; the first Init then collects
 * the records and hands each grid a count and a function that makes the cell for an index. The
 * cells read the same lists the counts came from, so a list must not change without its grid being
 * told.
 */
#include "screens/shop/gui_shop_controller.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/xml/binder.h"
#include "progression/progression_map_event_manager.h"
#include "save/user_data_service.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_fish_item.h"

namespace {

// The default event counts as running without asking; for another event a missing manager means it
// does not run.
bool RoadRuns(MapEvent event) {
    if (event == MapEvent::Default) return true;
    auto events = ProgressionMapEventManager::instance();
    return events && events->isMapActive(event);
}

}  // namespace

void GUI_ShopController::Bind(engine::Binder& bind) {
    bind.Field("fishShop", fishShop).Field("bladeShop", bladeShop).Optional("trailShop", trailShop);
    listShop.resize(PageCount);
    bind.Field("pageFish", listShop[0]).Field("pageBlade", listShop[1]).Optional("pageTrail", listShop[2]);
}

void GUI_ShopController::ListItems() {
    // Cleared before the checks, so a missing config or user data leaves both lists empty. The
    // lists hold pointers to the config's records, not copies, so those records must stay in place
    // while the lists are used.
    listFishData.clear();
    listBladeData.clear();
    auto config = GameConfigManager::instance();
    auto service = UserDataService::instance();
    if (!config || !service || !service->userData) return;
    const ::FishDataConfig& content = *config->FishDataConfig;
    for (const FishData& fish : content.FishDatas)
        if (RoadRuns(fish.ShopData.MapEvent) || service->IsFishUnlocked(fish.Id)) listFishData.push_back(&fish);
    for (const BladeData& blade : content.BladeDatas)
        if (RoadRuns(blade.ShopData.MapEvent) || service->IsBladeUnlocked(blade.Id)) listBladeData.push_back(&blade);
}

engine::RecyclingGridItem* GUI_ShopController::FishCell(engine::RecyclingGrid& grid, int index) {
    // An index outside the list yields no cell, and so does a template of another type, for which
    // the cast gives null.
    if (index < 0 || index >= static_cast<int>(listFishData.size())) return nullptr;
    const FishData* fish = listFishData[index];
    auto* cell = dynamic_cast<GUI_FishItem*>(grid.NewItem("FishItem"));
    if (cell) cell->Init(fish->Id, &fish->ShopData, index, nullptr);
    return cell;
}

engine::RecyclingGridItem* GUI_ShopController::BladeCell(engine::RecyclingGrid& grid, int index) {
    if (index < 0 || index >= static_cast<int>(listBladeData.size())) return nullptr;
    const BladeData* blade = listBladeData[index];
    auto* cell = dynamic_cast<GUI_BladeItem*>(grid.NewItem("BladeItem"));
    if (cell) cell->Init(blade->Id, &blade->ShopData, index, nullptr);
    return cell;
}

void GUI_ShopController::Init() {
    if (isInit) {
        if (fishShop) fishShop->RefreshShown();
        if (bladeShop) bladeShop->RefreshShown();
        return;
    }
    ListItems();
    if (fishShop)
        fishShop->Init(static_cast<int>(listFishData.size()), this,
                       [this](engine::RecyclingGrid& g, int i, int, int) { return FishCell(g, i); });
    if (bladeShop)
        bladeShop->Init(static_cast<int>(listBladeData.size()), this,
                        [this](engine::RecyclingGrid& g, int i, int, int) { return BladeCell(g, i); });
    isInit = true;
}

void GUI_ShopController::ShowPage(int index) {
    // Pages stay active and only turn invisible and untouchable; an index outside 0 to 2 hides
    // them all.
    for (int i = 0; i < static_cast<int>(listShop.size()); ++i) {
        engine::CanvasGroup* page = listShop[i].Get();
        if (!page) continue;
        const bool on = i == index;
        page->alpha = on ? 1.0f : 0.0f;
        page->interactable = on;
        page->blocksRaycasts = on;
    }
}
