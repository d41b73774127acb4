#pragma once
// A golden fish of the golden-fish maps, in the form the match has so far: prey
// that a player's blade catches once, giving the boon of its kind, and that goes
// back to its pool a moment after. A pooled one comes back live: Init clears
// IsDead, so a golden fish reused from the pool can be caught again. Its swimming
// and its spawner come with the golden-fish mode.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

#include <glm/glm.hpp>

#include <string>

class GoldenFish : public engine::Component {
public:
    enum class GoldenFishBooster { None = 0, Immortal10s = 1, X2SpeedAndEnergy10s = 2, IncreaseBlade50Percent10s = 3 };

    engine::Event<GoldenFish&> OnKilled;
    GoldenFishBooster boosterType = GoldenFishBooster::None;
    std::string Id;
    bool IsDead = false;
    bool isInited = false;
    glm::vec2 curPosition{0, 0};
    glm::vec2 nextPosition{0, 0};
    float currentSpeed = 0;
    FishState fishState = FishState::Idle;

    // Live again at that place and speed, swimming.
    virtual void Init(const std::string& id, glm::vec2 position, float speed);
    // Caught: no longer live, dead, OnKilled raised, back to its pool 0.25 s later.
    void Killed();
    void ReturnToPool();

    bool WantsUpdate() const override { return false; }

private:
    engine::Routine IReturnLater();
};
