#pragma once
// How long each kind of match lasts, from content/configs/match_clocks.json. The
// offline road match and the tutorial matches take theirs from the gameplay table.
#include "engine/core/fields.h"

#include <vector>

struct MatchClocks {
#define MATCH_CLOCKS_FIELDS(F)                                         \
    F(float, multiplayer, 90)                                          \
    F(std::vector<float>, endlessByLevel, (std::vector<float>{20, 40, 60, 90, 120, 150})) \
    F(float, endlessPerLevelAfter, 60)                                 \
    F(float, endlessOffsetAfter, -150)
    ENGINE_FIELDS(MatchClocks, MATCH_CLOCKS_FIELDS)
#undef MATCH_CLOCKS_FIELDS

    static const MatchClocks& Get();
    // Seconds of an endless match at the player's endless level: the listed levels,
    // then a straight line beyond them.
    float Endless(int level) const;
};
