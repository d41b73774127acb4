// The relic record's changes made from the relic message and its legend-blade cells.
#include "save/user_data_service.h"

#include <algorithm>

namespace {

constexpr int kTrialMatches = 3;

// The list keeps its order, and an id already in it is not added again, so a blade tried many
// times is listed once.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

// The match count is set to 3, not added to, so a second grant during a trial starts the count
// afresh. Unlike the other relic changes here, this one calls Save at once.
void UserDataService::GrantRelicTrial(const std::string& bladeId) {
    MapRelicData& relic = Doc().Relic;
    relic.TryMatchCount = kTrialMatches;
    relic.bladeTryId = bladeId;
    AddOnce(relic.listBladeTried, bladeId);
    relic.isTryLegendWeapon = true;
    relic.bladeIdPlayInGame = bladeId;
    Save(true);
}

void UserDataService::StartRelicCellTrial(const std::string& bladeId) {
    MapRelicData& relic = Doc().Relic;
    // The trial still running has to be noted before bladeTryId is overwritten below. With blade A
    // at 2 matches left and a call for B, bladeTriedId becomes A, bladeTryId becomes B and the
    // count returns to 3. With no matches left, the older bladeTriedId stays.
    if (relic.isTryLegendWeapon && relic.TryMatchCount > 0) {
        relic.bladeTriedId = relic.bladeTryId;
        relic.isHasTriedLegendWeapon = true;
    }
    relic.bladeTryId = bladeId;
    relic.isTryLegendWeapon = true;
    relic.TryMatchCount = kTrialMatches;
    SetDirty();
}

void UserDataService::ChooseRelicTrialBlade(const std::string& bladeId) {
    Doc().Relic.bladeTryId = bladeId;
    SetDirty();
}

void UserDataService::RecordRelicPlayBlade(const std::string& bladeId, bool isTrial) {
    MapRelicData& relic = Doc().Relic;
    relic.bladeIdPlayInGame = bladeId;
    if (isTrial) AddOnce(relic.listBladeTried, bladeId);
    else relic.isHasTriedLegendWeapon = false;
    SetDirty();
}

void UserDataService::ClearRelicTriedBlades() {
    // An empty list returns early, so the document is not marked as changed for nothing.
    if (Doc().Relic.listBladeTried.empty()) return;
    Doc().Relic.listBladeTried.clear();
    SetDirty();
}

void UserDataService::ClearRelicEndedTrial() {
    // Not saved on its own: the next save takes it along.
    Doc().Relic.isHasTriedLegendWeapon = false;
}
