#pragma once
// One position on an event road: the same values the main road keeps in the saved
// document, plus the older Christmas track's counters.
#include "engine/core/fields.h"

#include <string>

#define PROGRESSION_USER_INFO_FIELDS(F)                \
    F(std::string, CurrentIDProgression, )             \
    F(std::string, CurrentTypeProgression, )           \
    F(int, CurrentIndexProgression, 0)                 \
    F(int, CurrentCoinPlusProgression, 0)              \
    F(int, CurrentCoinProgression, 0)                  \
    F(int, CurrentFragmentProgression, 0)              \
    F(int, TargetFragmentProgression, 0)               \
    F(int, LastFragmentProgression, 0)                 \
    F(bool, IsFillterProgression, false)               \
    F(int, CurrentIndexChrismasEventProgression, 0)    \
    F(int, CurentHeadChrismasProgression, 0)           \
    F(int, LastHeadChrismasProgression, 0)

struct ProgressionUserInfo {
    ENGINE_FIELDS(ProgressionUserInfo, PROGRESSION_USER_INFO_FIELDS)
};
