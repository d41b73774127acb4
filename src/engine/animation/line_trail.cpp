/*
 * Keeps the list of points that the ribbon is drawn from: each animation phase ages them, drops
 * the expired ones and may lay a new one at the object.
 */
#include "engine/animation/line_trail.h"

#include "engine/animation/animation_phase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineTrail::OnCreated() {
    RunInAnimationPhase(*this, [](LineTrail& t, const TimeState& time) { t.Sample(static_cast<float>(time.deltaTime)); });
}

// An unknown name is still kept in spriteName_, but the trail then draws as a plain band.
bool LineTrail::SetSprite(const std::string& name) {
    spriteName_ = name;
    hasSprite_ = false;
    if (name.empty()) return true;
    const SpriteRef* s = Sprites::Get().Find(name);
    if (!s) {
        Log::Error("{}: trail picture '{}' isn't in any atlas", ObjectPtr() ? GetObject().name : "?", name);
        return false;
    }
    sprite_ = *s;
    hasSprite_ = true;
    return true;
}

glm::vec2 LineTrail::Head() const { return glm::vec2(GetObject().WorldPosition()); }

float LineTrail::Scale() const {
    if (!scaleWithObject) return 1;
    glm::vec3 s = GetObject().LossyScale();
    // A mirrored object has a negative scale, which must not turn the width or the point spacing
    // negative.
    return std::abs(s.y);
}

void LineTrail::Sample(float dt) {
    if (dt > 0)
        for (Point& p : points_) p.age += dt;
    // Points are oldest first, so the expired ones are a run at the front.
    auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), alive);
    // Comes after the ageing, so a trail that stopped emitting still fades out.
    if (!emitting) return;
    glm::vec2 head = Head();
    // The spacing grows with the object: 0.1 at scale 2 lays a point every 0.2 world units.
    if (points_.empty() || glm::distance(head, points_.back().position) >= minVertexDistance * Scale())
        points_.push_back({head, 0});
}

}  // namespace engine
