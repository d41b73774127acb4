#include "autoplay_sight.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "fish/blade.h"
#include "fish/fish_behavior.h"
#include "fish/fish_body.h"
#include "fish/fish_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace bladefin {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

bool Usable(const engine::Collider2D* c) { return c && c->IsActiveAndEnabled() && c->HasShape(); }

// The corners a collider shows: a polygon's outline, else its bounding box.
std::vector<glm::vec2> Outline(const engine::Collider2D& c) {
    if (auto* poly = dynamic_cast<const engine::PolygonCollider2D*>(&c)) return poly->WorldPoints();
    engine::Rect r = c.Bounds();
    return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
}

}  // namespace

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 1e-8f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float AutoplaySight::BladeReach(const FishBehavior& fish, glm::vec2 at, glm::vec2 heading) {
    FishRenderer* look = fish.fishRenderer.Get();
    ::Blade* blade = look ? look->blade.Get() : nullptr;
    float reach = 0;
    bool seen = false;
    if (blade) {
        const std::array<const engine::Collider2D*, 3> parts{blade->Poly2D.Get(), blade->Box2D.Get(),
                                                             blade->Circle2d.Get()};
        for (const engine::Collider2D* part : parts) {
            if (!Usable(part)) continue;
            for (glm::vec2 p : Outline(*part)) reach = std::max(reach, glm::dot(p - at, heading));
            seen = true;
        }
    }
    // A fish whose blade is not out yet is taken at a short blade's length.
    return seen ? reach : 2.0f * fish.CurScale;
}

float AutoplaySight::BodyRadius(const FishBehavior& fish, glm::vec2 at) {
    FishRenderer* look = fish.fishRenderer.Get();
    FishBody* body = look ? look->fishBody.Get() : nullptr;
    float radius = 0;
    if (body)
        for (const engine::Collider2D* part :
             std::array<const engine::Collider2D*, 2>{body->circleColli2D.Get(), body->polyColli2D.Get()}) {
            if (!Usable(part)) continue;
            engine::Rect r = part->Bounds();
            // Half the box's smaller side plus how far the box sits off centre: the
            // body is longer than it is wide, and the blade meets its flank as often.
            float half = 0.5f * std::min(r.Size().x, r.Size().y);
            radius = std::max(radius, half + glm::distance(r.Center(), at));
        }
    return radius > 0 ? radius : fish.CurScale;
}

SeenFish AutoplaySight::Look(const FishBehavior& fish, const std::string& id, int frame) {
    SeenFish s;
    s.fish = &fish;
    s.id = id;
    s.at = fish.Position();
    s.bladeLevel = fish.CurBladeLevel;
    s.boss = fish.Data.IsBoss;
    s.rushing = fish.IsRushing();
    s.shielded = !fish.CanCatch();
    s.lungeSpeed = fish.RushSpeed();
    // The blade points the way the body is turned, which lags the steering.
    FishRenderer* look = fish.fishRenderer.Get();
    ::Blade* blade = look ? look->blade.Get() : nullptr;
    glm::vec2 heading = fish.CurDirection;
    if (blade) {
        glm::vec2 bladeAt(blade->GetObject().WorldPosition());
        if (glm::distance(bladeAt, s.at) > 0.05f) heading = bladeAt - s.at;
    }
    if (glm::length(heading) > 1e-4f) s.heading = glm::normalize(heading);
    s.reach = BladeReach(fish, s.at, s.heading);
    s.bodyRadius = BodyRadius(fish, s.at);

    auto it = last_.find(id);
    if (it != last_.end() && frame > it->second.frame) {
        glm::vec2 moved = (s.at - it->second.at) / (kFrameSeconds * static_cast<float>(frame - it->second.frame));
        // A jump (a teleport, a new life) is no speed; otherwise smooth a little.
        s.velocity = glm::length(moved) > 60 ? glm::vec2(0, 0) : 0.5f * moved + 0.5f * it->second.velocity;
    }
    last_[id] = {s.at, s.velocity, frame};
    return s;
}

void AutoplaySight::ForgetBefore(int frame) {
    for (auto it = last_.begin(); it != last_.end();)
        it = it->second.frame < frame ? last_.erase(it) : std::next(it);
}

}  // namespace bladefin
