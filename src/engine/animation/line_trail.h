#pragma once
// A fading ribbon behind a moving object: while emitting, a point is laid each
// time the object has moved `minVertexDistance` from the last one; each point
// lives `time` seconds. The ribbon runs from the object's current place back
// through the points, `width` wide at the object, narrowing to `width` times
// `endWidthScale` and turning from `startColor` to `endColor` with age, textured by
// a strip picture laid along it (its left end at the object).
#include "engine/world/renderer_2d.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class LineTrail : public Renderer2D {
public:
    struct Point {
        glm::vec2 position{0, 0};  // world (the drawing space)
        float age = 0;
    };

    float time = 0.5f;              // seconds a point lives
    float width = 0.5f;             // local units at the object
    float endWidthScale = 1;        // the width at the oldest end, as a fraction
    float minVertexDistance = 0.1f; // local units
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 0};
    bool emitting = true;
    // The width follows the object's scale (a growing fish's trail grows too).
    bool scaleWithObject = true;
    BlendMode blend = BlendMode::Alpha;

    // The strip picture by "atlas/name"; empty draws a plain band. False, and
    // logged, for an unknown name.
    bool SetSprite(const std::string& name);
    const std::string& SpriteName() const { return spriteName_; }

    // Forgets every point (after a jump, so no ribbon crosses the map).
    void Clear() { points_.clear(); }
    const std::vector<Point>& Points() const { return points_; }

    // Ages the points by `dt` seconds and lays a new one if the object moved far
    // enough; the engine calls it once a frame.
    void Sample(float dt);

    void Draw(WorldDrawContext& ctx) override;
    void OnCreated() override;
    // A pooled object comes back without a ribbon to where it was put away.
    void OnDisabled() override { Clear(); }
    bool WantsUpdate() const override { return false; }

private:
    glm::vec2 Head() const;
    float Scale() const;

    std::vector<Point> points_;  // oldest first
    std::string spriteName_;
    SpriteRef sprite_;
    bool hasSprite_ = false;
};

}  // namespace engine
