#pragma once
// What a fish eats: the pickups within its reach each frame (algae, sushi, meat and
// coins) and the points, energy, coins and size each one credits.

class Collectable;
class FishBehavior;

class FishFeeding {
public:
    explicit FishFeeding(FishBehavior& fish) : fish_(fish) {}

    // One frame's pickup query around the fish.
    void CheckCollectable();
    int GetEnergyCollectable(Collectable& collectable) const;
    void ConsumeCollectable(Collectable& collectable);
    void CollectAlgae(Collectable& collectable);
    void CollectSushi(Collectable& collectable);

private:
    FishBehavior& fish_;
};
