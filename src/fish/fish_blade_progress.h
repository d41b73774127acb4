#pragma once
// The blade's levels: the heads a fish gathers toward the next level, the level-up
// they bring, and heads given or restored without kills (a fresh bot's generated
// heads, a fish carried over, a revive that empties the blade).
#include <string>
#include <vector>

class FishBehavior;

class FishBladeProgress {
public:
    explicit FishBladeProgress(FishBehavior& fish) : fish_(fish) {}

    // Heads a blade of this level needs for the next one: 4 at level 1, 6 at level 2,
    // 0 at the top level, and -1 for a level that does not exist.
    static int HeadsForNextLevel(int level);

    // The victim's heads on this fish's blade: three of random bot fish for a boss, else its own.
    void GainHeadsOf(FishBehavior& fishKilled);
    // One kill raises at most one level; heads beyond the threshold are dropped.
    void CheckUpdateBlade();
    void AddGenerated(int numberOfHead);
    void Restore(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade, int curBladeLevel);
    // The skill revive's side: the blade starts its level again without heads.
    void ReviveAndReset();

private:
    FishBehavior& fish_;
};
