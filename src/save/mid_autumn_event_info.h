/*
 * Declares the saved fields of the Mid-Autumn pass as one macro list, which the struct below hands
 * to the engine's field macro.
 */
#pragma once
// The Mid-Autumn battle pass's state in the saved document.
#include "engine/core/fields.h"

#include <string>
#include <vector>

// Each row gives a type, a name and a starting value; the two lists leave the value blank. A new
// field is one more row here, and the struct itself needs no edit. Keep the backslash on every row
// but the last.
#define MID_AUTUMN_EVENT_INFO_FIELDS(F)                \
    F(bool, isShowWelcome, false)                      \
    F(bool, isCanGetDiscountTicket, false)             \
    F(bool, isDoneProgression, false)                  \
    F(bool, isBuyTicket, false)                        \
    F(bool, isShowPopupDiscountTicket, false)          \
    F(bool, isShowMap, false)                          \
    F(float, fragmentOwned, 0)                         \
    F(float, fragmentTrack, 0)                         \
    F(float, fragmentTotal, 0)                         \
    F(float, fragmentTrackProgression, 0)              \
    F(float, fragmentTrackOwned, 0)                    \
    F(float, fragmentTrackTotal, 0)                    \
    F(float, CurrentValue, 0)                          \
    F(int, curLevel, 0)                                \
    F(int, oldLevel, 0)                                \
    F(std::vector<std::string>, listUnlockedItem, )    \
    F(std::vector<std::string>, listCanUnlockItem, )   \
    F(bool, isShowGiftEndMidAutumn, false)

struct MidAutumnEventInfo {
    ENGINE_FIELDS(MidAutumnEventInfo, MID_AUTUMN_EVENT_INFO_FIELDS)
};
