#pragma once
// Whether the Christmas pass is on: the remote record is there and today (UTC) is
// inside its season. A fed pass also has the road far enough along (or the review
// switch on), as the match end asks before it pays kills into the pass.
#include "engine/core/clock.h"


struct FirebaseConfig;
struct XmasConfig;

namespace xmas_season {

// Whether the day of `now` lies in the record's season (every day when an end is
// empty; a window whose start is after its end runs over the new year). A season
// end that does not read as a date keeps the pass off.
bool InSeason(const XmasConfig& config, engine::SystemTime now);
bool IsOn(const FirebaseConfig& remote, engine::SystemTime now);
// On, and fed by counted matches at this road index.
bool IsFed(const FirebaseConfig& remote, engine::SystemTime now, int currentIndexProgression);

}  // namespace xmas_season
