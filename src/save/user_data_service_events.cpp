// UserDataService: the records of the seasonal events (the Mid-Autumn pass, the
// old Christmas track's energy, the waiting-unlock slots).
#include "save/user_data_service.h"

#include <algorithm>

namespace {

// Edits the event records of the saved document: the lists and track figures under `midAutumn`,
// the Christmas energy and the waiting slots. Each operation changes its fields first, then picks
// a durability: `Save(true)` where the change must be kept at once, `SetDirty` where it may wait
// for the service's tick. The document must already be loaded or made, since `Doc()` dereferences
// it without a test.
bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void UserDataService::MarkMidAutumnClaimable(const std::string& id) {
    if (Has(Doc().midAutumn.listCanUnlockItem, id)) return;
    Doc().midAutumn.listCanUnlockItem.push_back(id);
    SetDirty();
}

// True means this call recorded the claim; false means the id was there before and nothing was
// written, so a reward tied to the result is given once.
bool UserDataService::RecordMidAutumnClaim(const std::string& id) {
    if (Has(Doc().midAutumn.listUnlockedItem, id)) return false;
    Doc().midAutumn.listUnlockedItem.push_back(id);
    Save(true);
    return true;
}

// Brings the shown state level with the earned one: the old level and track total copy the current
// figures, and the owned fragments start again from zero.
void UserDataService::SetMidAutumnShown(float currentValue, float trackProgression, float track) {
    MidAutumnEventInfo& pass = Doc().midAutumn;
    pass.CurrentValue = currentValue;
    pass.fragmentOwned = 0;
    pass.fragmentTrackTotal = pass.fragmentTotal;
    pass.oldLevel = pass.curLevel;
    pass.fragmentTrackProgression = trackProgression;
    pass.fragmentTrack = track;
    SetDirty();
}

// A null `track` leaves the stored `fragmentTrack` as it was.
void UserDataService::SaveMidAutumnTrack(float trackProgression, const float* track) {
    Doc().midAutumn.fragmentTrackProgression = trackProgression;
    if (track) Doc().midAutumn.fragmentTrack = *track;
    SetDirty();
}

void UserDataService::OfferMidAutumnDiscount() {
    Doc().midAutumn.isCanGetDiscountTicket = true;
    Doc().midAutumn.isShowPopupDiscountTicket = true;
    Save(true);
}

void UserDataService::MarkMidAutumnMapShown() {
    Doc().midAutumn.isShowMap = true;
    Save(true);
}

int UserDataService::RefillChristmasEnergy(int amount) {
    // Energy already above the maximum gives a room of 0, not a negative one, which also keeps the
    // bounds of the clamp below in order. With 3 of 5 held, an amount of 4 gives 2; a negative
    // amount gives 0.
    int room = std::max(0, Doc().MaxEnergy - Doc().CurrentEnergy);
    int given = std::clamp(amount, 0, room);
    Doc().CurrentEnergy += given;
    Save(true);
    return given;
}

void UserDataService::SetWaitingSlot(int index, const WaitingItemInfo& info) {
    if (index < 0) return;
    auto& slots = Doc().lishItemWaitingInfo;
    // Slots are addressed by position, so the list grows to reach the index: index 3 on an empty
    // list makes four slots, the first three default-made.
    if (static_cast<int>(slots.size()) <= index) slots.resize(index + 1);
    slots[index] = info;
    Save(true);
}

void UserDataService::MarkWaitingTutorialShown() {
    if (Doc().isShowedTutorialItemWaiting) return;
    Doc().isShowedTutorialItemWaiting = true;
    SetDirty();
}
