// UserDataService: the Christmas pass's claims and the places its screens keep.
#include "save/user_data_service.h"

#include "engine/core/debug_log.h"
#include "save/saturating.h"

#include <algorithm>
#include <string>

namespace {

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

UserDataService::XmasClaim UserDataService::ClaimXmasCell(const std::string& id, ItemType itemType, int bonusCoin,
                                                          int bonusDiamond, int useBuffCount) {
    // A cell must first be opened through MarkXmasCanUnlock and can be claimed once. A refused
    // claim changes nothing.
    if (!Has(Doc().xmas.listCanUnlockItem, id) || Has(Doc().xmas.listUnlockedItem, id)) return XmasClaim::Refused;
    XmasClaim outcome = XmasClaim::Granted;
    // The reward and the claimed mark belong in one group, because PlusCoinBalance and the others
    // save by themselves. Without it, a stop in between could leave the reward on disk with the
    // cell still open to a second claim.
    Together([&] {
        switch (itemType) {
            case ItemType::Fish:
                SelectFish(id);
                UnlockFish(id, false);
                break;
            case ItemType::Blade:
                SelectBlade(id);
                UnlockBlade(id, false);
                break;
            case ItemType::Trail:
                SelectTrail(id);
                UnlockTrail(id, false);
                break;
            case ItemType::Stocking:
                // Only the full-price ticket or the super ticket fills a stocking.
                if (CheckPackagePurchared("com.velmor.christmasticket") ||
                    CheckPackagePurchared("com.velmor.superxmasticket")) {
                    PlusCoinBalance(200);
                } else {
                    // No coins are given here; the discount ticket is made available instead, and
                    // the outcome tells the caller which of the two happened.
                    Doc().xmas.isCanGetDiscountTicket = true;
                    outcome = XmasClaim::StockingWithoutTicket;
                }
                break;
            // A negative bonus is raised to 0, so a claim cannot take coins away.
            case ItemType::Coin: PlusCoinBalance(std::max(0, bonusCoin)); break;
            case ItemType::Diamond: PlusDiamondBalance(std::max(0, bonusDiamond)); break;
            case ItemType::Buff: {
                int count = std::max(0, useBuffCount);
                XmasEventInfo& xmas = Doc().xmas;
                // The kind of boost is read from a part of the id, with x2_fragment tested first.
                // An id such as "x2_coin_a" with a count of 2 turns 1 boosted coin match into 3.
                // An id with neither text adds no boost.
                if (id.find("x2_fragment") != std::string::npos) {
                    xmas.matchBoostFragmentCount = Saturating::Add(xmas.matchBoostFragmentCount, count);
                    engine::LogDebug("so tran double frag {}", xmas.matchBoostFragmentCount);
                } else if (id.find("x2_coin") != std::string::npos) {
                    xmas.matchBoostCoinCount = Saturating::Add(xmas.matchBoostCoinCount, count);
                    engine::LogDebug("so tran double coin {}", xmas.matchBoostCoinCount);
                }
                break;
            }
            default: break;
        }
        // Reached from every case of the switch, so the cell counts as claimed whichever branch
        // ran.
        Doc().xmas.listUnlockedItem.push_back(id);
        Save(true);
    });
    return outcome;
}

bool UserDataService::MarkXmasCanUnlock(const std::string& id) {
    // The document is marked as changed only when AppendOnce reports that it added the id.
    if (!AppendOnce(Doc().xmas.listCanUnlockItem, id)) return false;
    SetDirty();
    return true;
}

void UserDataService::RecordXmasShowing(float currentValue, float trackTotal, int oldLevel, float trackProgression,
                                        float track) {
    XmasEventInfo& xmas = Doc().xmas;
    xmas.CurrentValue = currentValue;
    // The owned fragments start again from 0, while fragmentTotal stays. UpdateXmasEvent then adds
    // to both, so fragmentOwned holds what was gained since this call until the pass reaches its
    // last level.
    xmas.fragmentOwned = 0;
    xmas.fragmentTrackTotal = trackTotal;
    xmas.oldLevel = oldLevel;
    xmas.fragmentTrackProgression = trackProgression;
    xmas.fragmentTrack = track;
    SetDirty();
}

void UserDataService::SetXmasTrackProgression(float trackProgression) {
    Doc().xmas.fragmentTrackProgression = trackProgression;
    SetDirty();
}

void UserDataService::SetXmasTrack(float trackProgression, float track) {
    Doc().xmas.fragmentTrackProgression = trackProgression;
    Doc().xmas.fragmentTrack = track;
    SetDirty();
}

void UserDataService::SetXmasSliderValue(float currentValue) {
    Doc().xmas.CurrentValue = currentValue;
    SetDirty();
}

void UserDataService::MarkXmasSuperOfferSeen() {
    // Only the first call changes the document; later ones do not mark it again.
    if (Doc().xmas.isFirstOfferSuperVip) return;
    Doc().xmas.isFirstOfferSuperVip = true;
    SetDirty();
}

void UserDataService::MarkXmasTutorialDone() {
    // Despite its name, a true value here records that the tutorial is over.
    Doc().xmas.isShowWelcomeBP = true;
    SetDirty();
}

// These slider fields are kept apart from the track fields that RecordXmasShowing writes. The
// owned value passed in replaces the sum that UpdateXmasEvent has been adding to, so later kills
// are counted on top of it.
void UserDataService::SetXmasWidgetState(float progression, float owned, int level) {
    XmasEventInfo& xmas = Doc().xmas;
    xmas.fragmentSliderProgression = progression;
    xmas.fragmentSliderOwned = owned;
    xmas.lastLevelSlider = level;
    SetDirty();
}
