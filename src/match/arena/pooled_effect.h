#pragma once
// A pooled effect or remains (a kill burst, collect sparkles, a skeleton) that
// gives itself back to its pool: once all its particles have played out, or after
// `lifetime` seconds when that is set, fading its drawings over the last
// `fadeTime` and drifting by `drift` units a second meanwhile. Each time it is
// taken out it starts over: colours restored, clip `clip` of its animators replayed.
#include "engine/core/component.h"
#include "engine/core/fields.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Object;
class Renderer2D;
}  // namespace engine

#define POOLED_EFFECT_FIELDS(F) \
    F(float, lifetime, 0.0f) \
    F(float, fadeTime, 0.0f) \
    F(glm::vec2, drift, glm::vec2(0, 0)) \
    F(std::string, clip, "")

class PooledEffect : public engine::Component {
public:
    ENGINE_FIELDS(PooledEffect, POOLED_EFFECT_FIELDS)

    // Takes one from the pool `poolName`, puts it at the world position under
    // parent (the scene's root when null) and starts it; null when there is no
    // such pool.
    static engine::Object* Play(const std::string& poolName, glm::vec3 worldPosition, engine::Object* parent = nullptr);

    void OnEnabled() override;
    void Update() override;

private:
    void Remember();
    bool ParticlesDone() const;
    void GiveBack();

    float age_ = 0;
    bool remembered_ = false;
    std::vector<std::pair<engine::Renderer2D*, glm::vec4>> colours_;
};
