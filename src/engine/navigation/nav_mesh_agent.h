#pragma once
// Owns its object's x and y on the walkable area: Move slides a step along the
// edges (the player), and a given path is followed by the agent itself at
// 'speed' once a frame after the updates (the bots). No inertia, no avoidance,
// no rotation; a disabled agent leaves the transform alone.
#include "engine/core/component.h"
#include "engine/navigation/nav_path.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    // How close the agent must come to a corner to count it passed (not erosion).
    float radius = 0.5f;
    float stoppingDistance = 0.1f;
    // Holds the path following; Move still works.
    bool isStopped = false;

    // Slides by offset along the walkable area at once; never crosses a barrier.
    void Move(glm::vec2 offset);
    bool SetDestination(glm::vec2 target);
    // Follows the path from its first corner on; the same path again keeps the
    // progress made along it.
    bool SetPath(const NavPath& path);
    void ResetPath();
    // Puts the agent at the walkable point nearest to p and drops its path.
    bool Warp(glm::vec2 p);

    bool hasPath() const { return !path_.corners.empty(); }
    const NavPath& path() const { return path_; }
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    // The last frame's motion along the path, in units a second.
    glm::vec2 velocity() const { return velocity_; }
    // The corner the agent walks to now; its own position without a path.
    glm::vec2 steeringTarget() const;
    glm::vec2 destination() const;

    void OnCreated() override;
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void Advance(float dt);
    void SkipFirstCorner(glm::vec2 at);
    glm::vec2 Position() const;
    void Place(glm::vec2 p);
    // The walkable point for p (p itself when the agent put the object there),
    // remembering its polygon.
    bool Locate(glm::vec2 p, glm::vec2& onMesh);
    // Walks from the agent's place straight towards target over the walkable area.
    glm::vec2 Slide(glm::vec2 from, glm::vec2 target);

    NavPath path_;
    std::size_t next_ = 0;  // index of the corner being walked to
    glm::vec2 velocity_{0, 0};
    // Where the agent last put the object, and on which polygon of which mesh.
    glm::vec2 placed_{0, 0};
    std::uint64_t polygon_ = 0;
    std::uint32_t generation_ = 0;
    bool placedValid_ = false;
};

}  // namespace engine
