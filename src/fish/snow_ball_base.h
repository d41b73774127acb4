#pragma once
// The snowball map's ball. A fish rolls it in front of its blade (it grows, the fish
// slows), then pushes it away. Its trigger hands every contact to the owner's blade
// handler, so a ball kills as a blade would; a ball that is not both full and pushed
// breaks at its first fish or ball, while a full pushed one flies on, carrying one
// head of each fish it strikes, and bursts after its flight time.
//
// The model is authored in the arena templates: children "Ball" (the model the
// owner grows), "TrailIce" (shown in flight), "effectBorn" (the burst-out of a full
// ball), "Trigger" (the collider, tagged "SnowBall") and "HeadPositions" (one child
// per head slot).
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine
class FishBehavior;
class SnowBallBase;

class SnowBallBase : public engine::Component {
public:
    engine::Ref<engine::Object> TrailIce, Ball, effectBorn;
    glm::vec3 Direction{0, 0, 0};
    float DestroyTimeout = 0;
    float currentTime = 0;
    float Speed = 0;
    bool isInit = false;
    bool isPush = false;
    bool isMaxSize = false;
    engine::Ref<FishBehavior> owner;
    bool isPlaySound = false;
    std::vector<engine::Ref<engine::Object>> lishHead;
    std::vector<engine::Ref<engine::Object>> lishPos;

    // Arms the ball for its owner: parts hidden, clocks and heads cleared.
    void Init(FishBehavior& owner);
    // Sticks a head of the fish with this asset id on the ball (full or pushed balls
    // only, one head per free position).
    void AddHeadToSnowBall(const std::string& fishAssetId);
    void ReturnHeadToPool();
    void ReturnToPool();
    // A contact of the ball's trigger (SnowBallTrigger forwards here).
    void OnTrigger(engine::Collider2D& other);

    void OnCreated() override;
    void Update() override;

private:
    void FindParts();
    static void SetShown(engine::Object* part, bool shown);
};

// The ball's collider: every contact goes to its ball.
class SnowBallTrigger : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<SnowBallBase> ballBase;

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The pooled burst of snow where a ball broke or ended its flight: back to its pool
// two seconds after it was taken out.
class SnowExplosion : public engine::Component {
public:
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
    void ReturnToPool();

    // Takes one from the pool "explosionSnow", places it under the match driver's
    // object at that world position with scale 2 and activates it.
    static engine::Object* Place(glm::vec3 worldPosition);

private:
    // The pending return of this showing; a reuse cancels the last one's.
    std::uint64_t pendingReturn_ = 0;
};
