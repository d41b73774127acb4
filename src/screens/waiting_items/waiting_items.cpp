/*
 * Moves items through the saved waiting slots. Status and id together give a slot's state: Waiting
 * while the item waits, Empty with an id once it is received but not yet seen, and Empty without
 * an id when free. FillEmptySlots puts an item into a free slot, Receive unlocks it and leaves its
 * id behind, and ClearReceived wipes the slot. Without loaded user data, nothing is changed and
 * queries give empty or false results.
 */
#include "screens/waiting_items/waiting_items.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/gui_waiting_unlock_item.h"
#include "screens/midautumn/event_doors.h"

#include <algorithm>

namespace WaitingItems {

namespace {

// Null covers both a missing service and user data that isn't loaded, so callers check once.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Ready(const WaitingItemInfo& slot) { return slot.status == StatusItem::Empty && !slot.id.empty(); }
bool Free(const WaitingItemInfo& slot) { return slot.status == StatusItem::Empty && slot.id.empty(); }

// Matches on the id whatever the status, so an item received but not yet seen can't be given a
// second slot.
bool Held(const std::vector<WaitingItemInfo>& slots, const std::string& id) {
    return std::any_of(slots.begin(), slots.end(), [&](const WaitingItemInfo& s) { return s.id == id; });
}

// Items a video or a few coins would unlock (one entry each), the kind the shop sells cheaply.
template <class Row> bool Candidate(const Row& row) {
    // Comparing the number lets one test serve rows of different kinds. Type 3 with a value of 1
    // passes; type 1 with a value of 2 does not.
    int type = static_cast<int>(row.ShopData.UnlockType);
    return (type == 1 || type == 3) && row.ShopData.ValueRequireUnlock <= 1;
}

}  // namespace

bool HasItemToReceive() {
    UserDataService* users = Users();
    if (!users) return false;
    const auto& slots = users->userData->lishItemWaitingInfo;
    return std::any_of(slots.begin(), slots.end(), Ready);
}

std::vector<WaitingItemInfo> ItemsToReceive() {
    std::vector<WaitingItemInfo> ready;
    if (UserDataService* users = Users())
        for (const auto& slot : users->userData->lishItemWaitingInfo)
            if (Ready(slot)) ready.push_back(slot);
    return ready;
}

std::pair<std::string, std::string> NextCandidate() {
    UserDataService* users = Users();
    auto config = GameConfigManager::instance();
    if (!users || !config) return {};
    const auto& slots = users->userData->lishItemWaitingInfo;
    const ::FishDataConfig& table = *config->FishDataConfig;
    // The first match wins: fish come before blades and blades before trails, each in table order.
    // Only the fish loop also rules out the Coin unlock type.
    for (const auto& fish : table.FishDatas)
        if (Candidate(fish) && fish.ShopData.UnlockType != FishUnlockType::Coin && !users->IsFishUnlocked(fish.Id) &&
            !Held(slots, fish.Id))
            return {"fish", fish.Id};
    for (const auto& blade : table.BladeDatas)
        if (Candidate(blade) && !users->IsBladeUnlocked(blade.Id) && !Held(slots, blade.Id)) return {"blade", blade.Id};
    for (const auto& trail : table.TrailDatas)
        if (Candidate(trail) && !users->IsTrailUnlocked(trail.Id) && !Held(slots, trail.Id)) return {"trail", trail.Id};
    return {};
}

void FillEmptySlots() {
    UserDataService* users = Users();
    if (!users || !EventDoors::WaitingItemsOn()) return;
    for (int i = 0; i < kSlots; ++i) {
        const auto& slots = users->userData->lishItemWaitingInfo;
        // An index past the end of the saved list counts as free, so an empty list gets both slots
        // filled. A received item not yet seen still has its id and keeps its slot.
        if (i < static_cast<int>(slots.size()) && !Free(slots[i])) continue;
        // Asked anew for each slot, after the one before it was stored, so that Held sees the item
        // just placed and the next slot takes a different one.
        auto [type, id] = NextCandidate();
        if (id.empty()) return;
        WaitingItemInfo info;
        info.status = StatusItem::Waiting;
        info.id = id;
        info.type = type;
        users->SetWaitingSlot(i, info);
    }
}

bool Receive(int slot) {
    UserDataService* users = Users();
    if (!users) return false;
    const auto& slots = users->userData->lishItemWaitingInfo;
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || slots[slot].status != StatusItem::Waiting) return false;
    // Copied because SetWaitingSlot writes to the list behind the reference, and the id is still
    // needed for the key deleted at the end.
    WaitingItemInfo info = slots[slot];
    users->Together([&] {
        if (info.type == "fish") users->UnlockFish(info.id, false);
        else if (info.type == "blade") users->UnlockBlade(info.id, false);
        else if (info.type == "trail") users->UnlockTrail(info.id, false);
        // The id stays while the status turns Empty, which is the pair Ready looks for. A repeated
        // call then fails the Waiting check above.
        info.status = StatusItem::Empty;
        users->SetWaitingSlot(slot, info);
    });
    // A later wait for the same item starts afresh.
    PlayerPrefsHelper::DeleteKey("dateBeginExpire" + info.id);
    return true;
}

void ShowSlots(const std::vector<engine::Ref<GUI_WaitingUnlockItem>>& cards) {
    UserDataService* users = Users();
    if (!users) return;
    const auto slots = users->userData->lishItemWaitingInfo;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        GUI_WaitingUnlockItem* card = cards[i].Get();
        if (!card) continue;
        card->slotIndex = i;
        // Only a waiting item is drawn. A received one, or a card with no saved slot behind it,
        // shows as empty.
        bool waiting = i < static_cast<int>(slots.size()) && slots[i].status == StatusItem::Waiting;
        if (waiting) card->Init(StatusItem::Waiting, slots[i].id, slots[i].type, false);
        else card->Init(StatusItem::Empty, {}, {}, false);
    }
}

void TutorialOnce() {
    UserDataService* users = Users();
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    if (!users || !gui || users->userData->isShowedTutorialItemWaiting) return;
    // Checked before the tutorial is marked as shown, so a missing handler doesn't use up its one
    // showing.
    if (!gui->Handler(GFramework::GUI::GUIName::GUI_TutorialItemWaitingHandler)) return;
    users->MarkWaitingTutorialShown();
    gui->ShowGUIQueue(GFramework::GUI::GUIName::GUI_TutorialItemWaitingHandler);
}

void ClearReceived() {
    UserDataService* users = Users();
    if (!users) return;
    // The loop reads a copy because it writes the saved list as it goes. Items still waiting don't
    // pass Ready and keep their slots.
    const auto slots = users->userData->lishItemWaitingInfo;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (Ready(slots[i])) users->SetWaitingSlot(i, WaitingItemInfo{});
}

}  // namespace WaitingItems
