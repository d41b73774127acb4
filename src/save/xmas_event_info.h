/*
 * Holds the progress, claims, boosts and screen positions of the Christmas pass as one plain
 * record built from a single field list. UpdateXmasEvent moves the fragment counts and the level,
 * ClaimXmasCell fills the claimed list and the match boosts, and the remaining setters store what
 * the screens last showed.
 */
#pragma once
// The Christmas battle pass's state in the saved document, with its match boosts.
#include "engine/core/fields.h"

#include <string>
#include <vector>

// Each row gives a type, a name and a starting value; an empty third place leaves the lists empty.
// Each row but the last needs its trailing backslash, or the macro ends there.
#define XMAS_EVENT_INFO_FIELDS(F)                      \
    F(bool, isShowWelcomeBP, false)                    \
    F(bool, isCanGetDiscountTicket, false)             \
    F(bool, isDoneProgression, false)                  \
    F(bool, isBuyTicket, false)                        \
    F(bool, isBuyTicketVip, false)                     \
    F(bool, isShowPopupDiscountTicket, false)          \
    F(bool, isShowMap, false)                          \
    F(bool, isFirstOfferSuperVip, false)               \
    F(float, fragmentOwned, 0)                         \
    F(float, fragmentTrack, 0)                         \
    F(float, fragmentTotal, 0)                         \
    F(float, fragmentTrackProgression, 0)              \
    F(float, fragmentTrackOwned, 0)                    \
    F(float, fragmentTrackTotal, 0)                    \
    F(float, fragmentSliderOwned, 0)                   \
    F(float, fragmentSliderProgression, 0)             \
    F(int, lastLevelSlider, 0)                         \
    F(float, CurrentValue, 0)                          \
    F(int, curLevel, 0)                                \
    F(int, oldLevel, 0)                                \
    F(std::vector<std::string>, listUnlockedItem, )    \
    F(std::vector<std::string>, listCanUnlockItem, )   \
    F(bool, isDoubleCoin, false)                       \
    F(bool, isDoubleFragment, false)                   \
    F(int, matchBoostCoinCount, 0)                     \
    F(int, matchBoostFragmentCount, 0)

// The members come from the list above, so a new field is added there.
struct XmasEventInfo {
    ENGINE_FIELDS(XmasEventInfo, XMAS_EVENT_INFO_FIELDS)
};
