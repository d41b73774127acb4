#pragma once
// The weekly endless leaderboard's manager. So far it only keeps the flag that a
// new personal best waits to be seen; the home and endless result screens clear
// it when they open the leaderboard.
#include "framework/singleton/singleton_mono.h"

class LeaderboardManager : public SingletonMono<LeaderboardManager> {
public:
    GFRAMEWORK_TYPE_NAME(LeaderboardManager)

    bool isNeedUpPoint = false;
    // The week of the year the leaderboard files points under; -1 until it has
    // first worked out the week's place.
    int CurrentWeekCount = -1;

    void UpdateHighestPoint() { isNeedUpPoint = true; }
    bool WantsUpdate() const override { return false; }
};
