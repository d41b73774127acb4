/*
 * Answers three questions that build on each other: IsFed asks IsOn, which asks InSeason.
 */
#include "data/xmas_season.h"

#include "data/firebase_config.h"
#include "data/season_window.h"

namespace xmas_season {

bool InSeason(const XmasConfig& config, engine::SystemTime now) {
    // Without a whole window the pass runs all year.
    if (config.SeasonStart.empty() || config.SeasonEnd.empty()) return true;
    return SeasonWindow::Contains(config.SeasonStart, config.SeasonEnd, now);
}

bool IsOn(const FirebaseConfig& remote, engine::SystemTime now) {
    // The null test has to stay first, as the record is dereferenced after it. IsFed relies on it
    // too.
    return remote.XmasConfig && InSeason(*remote.XmasConfig, now);
}

bool IsFed(const FirebaseConfig& remote, engine::SystemTime now, int currentIndexProgression) {
    if (!IsOn(remote, now)) return false;
    // The index counts from 0: with levelShow 5, index 3 gives 4 and fails, index 4 gives 5 and
    // passes.
    return remote.XmasConfig->IsReview || currentIndexProgression + 1 >= remote.XmasConfig->levelShow;
}

}  // namespace xmas_season
