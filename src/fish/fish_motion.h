#pragma once
// How a fish moves: its heading, walking and rushing speeds, the energy a rush
// spends, the online catch-up, and the speed and radius handed to its navigation agent.
#include <glm/vec2.hpp>

#include <optional>

class FishBehavior;

class FishMotion {
public:
    explicit FishMotion(FishBehavior& fish) : fish_(fish) {}

    // A unit vector for any direction longer than about 1e-11, zero for anything shorter.
    static glm::vec2 Heading(glm::vec2 direction);

    float WalkSpeed() const;
    float RushSpeed() const;
    float AgentSpeed() const;

    void Move(glm::vec2 direction, std::optional<float> angle);
    void Rush(bool isActive);
    void UpdateEnergy(float value);
    // One frame of a rush: its skills, then the drain; the rush stops at empty energy.
    void RushFrame(float deltaTime);
    void CountDownLatency(float deltaTime);
    void UpdateAgent();
    void Teleport(glm::vec2 pos);
    void Latency(float speed, float latency);

private:
    FishBehavior& fish_;
};
