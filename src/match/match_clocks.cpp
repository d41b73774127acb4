/*
 * Looks up match lengths that are read from a JSON configuration.
 */
#include "match/match_clocks.h"

#include "framework/readers/content_config.h"

const MatchClocks& MatchClocks::Get() { return ContentConfig<MatchClocks>("match_clocks.json"); }

float MatchClocks::Endless(int level) const {
    if (level >= 0 && static_cast<std::size_t>(level) < endlessByLevel.size()) return endlessByLevel[level];
    // With the defaults, level 5 still reads 150 from the list, and level 6 gives 60 * 6 - 150 =
    // 210.
    return endlessPerLevelAfter * static_cast<float>(level) + endlessOffsetAfter;
}
