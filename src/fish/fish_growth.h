#pragma once
// A fish's size: growth from kills and sushi kept within its bounds, and the shown
// size, which adds what skills lend for a while and never falls below the fish's least size.
#include <optional>

class FishBehavior;

class FishGrowth {
public:
    explicit FishGrowth(FishBehavior& fish) : fish_(fish) {}

    // clamp(size + lent, least, max(least, most)): a clone's least size may pass the top.
    static float ShownScale(float size, float lent, float least, float most);

    // MaxScale of the tuning, MaxScaleBoss for a boss.
    float MaxScaleForFish() const;
    void AddScale(float scale);
    void ResetCurScale();
    void ResetScale();
    // The snowball map's growth at this kill count (its buff at every so many kills);
    // none without the map's table.
    std::optional<float> SnowBallGrowthAtKill(int kill) const;

private:
    FishBehavior& fish_;
};
