/*
 * Unlocks the fish, blades and trails of the event table that the player lacks, adds a coin sum,
 * and fills a grid with cells for the whole gift. UnlockItem does this on the first showing: the
 * grants sort the ids into three lists, and those lists then drive the building of the cells. On
 * every showing with user data loaded it hides the grid and replays the gift box, whose openItem
 * callback brings the grid back through TurnOnItemParent. That in turn starts the routine that
 * spreads the cells apart. Without a gift box the grid is shown at once.
 */
#include "screens/midautumn/end_mid_autumn.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/shop/action_anim_gift_box.h"
#include "screens/shop/gui_bag_coin_item.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_trail_item.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The gift's items are owned by the time their cells are built, so the badges about how to unlock
// them are switched off. A template without such a child is left as it is.
void HideBadges(engine::Object* cell) {
    if (!cell) return;
    if (engine::Object* badges = cell->FindDeep("UnlockByStates")) badges->SetActive(false);
}

}  // namespace

void EndMidAutumn::Bind(engine::Binder& bind) {
    bind.Field("content", content).Field("callBackAnimUnlock", callBackAnimUnlock);
    bind.Action("OnClickClose", &EndMidAutumn::OnClickClose);
}

bool EndMidAutumn::Show(const GUIParams& parameters) {
    UnlockItem();
    return GUIBase::Show(parameters);
}

void EndMidAutumn::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

// Null means either that the view has no grid or that the template could not be made, so a caller
// must test the result before asking it for a component.
engine::Object* EndMidAutumn::AddCell(const std::string& templateName) {
    if (!content) return nullptr;
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(templateName, &content->GetObject(), true);
    if (!made) engine::Log::Error("EndMidAutumn: no cell template {}", templateName);
    return made;
}

void EndMidAutumn::UnlockItem() {
    auto config = GameConfigManager::instance();
    auto users = UserDataService::instance();
    // Leaving here keeps granted_ false, so a later showing can still make the grant once the data
    // is loaded.
    if (!config || !users || !users->userData) return;
    // The gift is given once per view: a second showing of the same view only shows it.
    if (!granted_) {
        // Set ahead of the grants, so a showing that re-enters from one of the calls below cannot
        // pay twice.
        granted_ = true;
        fishList.clear();
        bladeList.clear();
        trailList.clear();
        const UserData& doc = *users->userData;
        users->Together([&] {
            for (const auto& row : config->FishDataConfig->MidAutumnItemDatas) {
                const std::string& id = row.Id;
                switch (row.requireUnlock.ItemType) {
                case ItemType::Fish:
                    // The id is listed even when the fish is already owned: the grid shows the
                    // whole gift, while only the missing items are unlocked. Blades and trails
                    // follow the same rule.
                    fishList.push_back(id);
                    if (!Has(doc.listFishUnlocked, id)) users->UnlockFish(id, false);
                    break;
                case ItemType::Blade:
                    bladeList.push_back(id);
                    if (!Has(doc.listBladeUnlocked, id)) users->UnlockBlade(id, false);
                    break;
                case ItemType::Trail:
                    trailList.push_back(id);
                    if (!Has(doc.listTrailUnlocked, id)) users->UnlockTrail(id, false);
                    break;
                // Rows of other kinds give neither a grant nor a cell; the coins of this gift come
                // from coinAdd alone.
                default: break;
                }
            }
            users->PlusCoinBalance(coinAdd);
        });
        MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
        const ::FishDataConfig& table = *config->FishDataConfig;
        cells = 0;
        for (const std::string& id : fishList) {
            const FishData* fish = table.GetFishShopById(id);
            // An id without a shop row gets no cell, although it was unlocked above. The counter
            // goes up only for cells whose component was found and initialised.
            engine::Object* made = fish ? AddCell("FishItem") : nullptr;
            if (auto* cell = made ? made->GetComponent<GUI_FishItem>() : nullptr) {
                cell->Init(fish->Id, &fish->ShopData, table.GetFishIndexById(id), nullptr);
                HideBadges(made);
                ++cells;
            }
        }
        for (const std::string& id : bladeList) {
            const BladeData* blade = table.GetBladeShopById(id);
            engine::Object* made = blade ? AddCell("BladeItem") : nullptr;
            if (auto* cell = made ? made->GetComponent<GUI_BladeItem>() : nullptr) {
                cell->Init(blade->Id, &blade->ShopData, table.GetBladeIndexById(id), nullptr);
                HideBadges(made);
                ++cells;
            }
        }
        for (const std::string& id : trailList) {
            const TrailData* trail = table.GetTrailShopById(id);
            engine::Object* made = trail ? AddCell("TrailItem") : nullptr;
            if (auto* cell = made ? made->GetComponent<GUI_TrailItem>() : nullptr) {
                cell->Init(trail->Id, &trail->ShopData, table.GetTrailIndexById(id), nullptr);
                HideBadges(made);
                ++cells;
            }
        }
        if (engine::Object* made = AddCell("RevealCoinBag"))
            if (auto* bag = made->GetComponent<GUI_BagCoinItem>()) {
                bag->Init("gold", coinAdd, 0, nullptr);
                ++cells;
            }
    }
    // The grid has to be hidden before the box replays, since the callback is what shows it again;
    // in the reverse order a grid already revealed could vanish.
    if (content) engine::SetShown(&content->GetObject(), false);
    if (callBackAnimUnlock) {
        // Assigned before Replay, so the run that is about to start finds it.
        callBackAnimUnlock->openItem = engine::Callback<>(this, [this] { TurnOnItemParent(); });
        callBackAnimUnlock->Replay();
    } else {
        TurnOnItemParent();
    }
}

void EndMidAutumn::TurnOnItemParent() {
    if (!content) return;
    engine::SetShown(&content->GetObject(), true);
    // The negative start draws neighbouring cells together, and the move to 100 springs them apart
    // in under a tenth of a second.
    Start(&EndMidAutumn::ChangeSpacingOverTime, -325.0f, 100.0f, 0.08f);
}

engine::Routine EndMidAutumn::ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration) {
    float t = 0;
    while (t < duration) {
        // Linear from start to end: with -325, 100 and 0.08, the frame at t = 0.04 is halfway and
        // gives -325 + 0.5 * 425 = -112.5. The grid is tested again on each frame because it may
        // go away while the routine waits.
        if (content) content->spacing.x = startSpacing + std::clamp(t / duration, 0.0f, 1.0f) * (endSpacing - startSpacing);
        t += static_cast<float>(GetEngine().Time().deltaTime);
        co_await engine::Wait::Frames(1);
    }
    // The loop ends once t reaches the duration, so its last write falls short of the end; this
    // sets the exact value.
    if (content) content->spacing.x = endSpacing;
}

void EndMidAutumn::OnClickClose() {
    auto gui = GUIManagerBase::instance();
    // A second tap or the back key while the view is no longer showing stops here, without a sound
    // or another hide.
    if (!gui || !gui->IsShowed(GUIName::GUI_EndMidAutumnHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUIQueue(GUIName::GUI_EndMidAutumnHandler);
}
