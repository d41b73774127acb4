#pragma once
// The weekly endless leaderboard's manager. So far it only keeps the flag that a
// new personal best waits to be seen; the home and endless result screens clear
// it when they open the leaderboard.
#include "framework/singleton/singleton_mono.h"

class LeaderboardManager : public SingletonMono<LeaderboardManager> {
public:
    GFRAMEWORK_TYPE_NAME(LeaderboardManager)

    bool isNeedUpPoint = false;

    void UpdateHighestPoint() { isNeedUpPoint = true; }
    bool WantsUpdate() const override { return false; }
};
