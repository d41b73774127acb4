#pragma once
// A golden fish of the golden-fish maps: prey that cannot fight back. It swims
// a straight course towards a random point of the arena and changes course every
// 5 to 10 seconds or at the border; an arrow at the screen's edge shows where it
// is while it is off screen. The player's blade catches it once: it dies, gives
// the boon of its kind and, a moment later, leaves a little fish meat and goes
// back to its pool. A pooled one comes back live: Init clears IsDead.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class Object;
class RigRenderer;
}  // namespace engine

class GoldenFish : public engine::Component {
public:
    enum class GoldenFishBooster { None = 0, Immortal10s = 1, X2SpeedAndEnergy10s = 2, IncreaseBlade50Percent10s = 3 };

    engine::Event<GoldenFish&> OnKilled;
    // The spawner's subscription to OnKilled, so it subscribes once.
    engine::CallbackId spawnerBinding = 0;
    GoldenFishBooster boosterType = GoldenFishBooster::None;
    // Set by the model: turned to the heading, mirrored, the clips, the arrow.
    engine::Ref<engine::Object> root, fishRenderer, SignTran;
    engine::Ref<engine::RigRenderer> animator;

    std::string Id;
    bool IsDead = false;
    bool isInited = false;
    glm::vec2 curPosition{0, 0};
    glm::vec2 nextPosition{0, 0};
    glm::vec2 curDirection{0, 1};
    float timeIntervalUpdate = 0;
    float currentAngles = 0;
    glm::vec3 rootAngles{0, 0, 0};
    glm::vec3 rendererAngles{0, 0, 0};
    float currentSpeed = 0;
    FishState fishState = FishState::Idle;
    // The pieces of meat its last catch left.
    int lastDrop = 0;

    // Live again at that place and speed, swimming; it picks a course on its
    // first frame.
    virtual void Init(const std::string& id, glm::vec2 position, float speed);
    void SetState(FishState state);
    // A new course while live; the angle, when given, becomes the target heading.
    virtual void Move(glm::vec2 direction, std::optional<float> angle = std::nullopt);
    // Seconds until the next change of course: 5 to 10.
    float NextTimeInterval();
    // Caught: no longer live, dead, OnKilled raised, back to its pool 0.25 s later.
    void Killed();
    void ReturnToPool();

    void Update() override;
    void LateUpdate() override;

private:
    void RandomMove();
    void Turn(float dt);
    void UpdateSign();
    engine::Routine IReturnLater();
};
