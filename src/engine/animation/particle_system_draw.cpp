#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A value of an evenly spaced list at u in [0, 1].
template <class T> T OverLife(const std::vector<T>& keys, float u, T fallback) {
    if (keys.empty()) return fallback;
    if (keys.size() == 1) return keys.front();
    float at = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    std::size_t i = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    float f = at - static_cast<float>(i);
    return keys[i] + (keys[i + 1] - keys[i]) * f;
}

}  // namespace

void ParticleSystem::Draw(WorldDrawContext& ctx) {
    if (particles_.empty()) return;
    glm::vec4 tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    const bool world = space == ParticleSpace::World;
    TextureId texture = hasSprite_ ? sprite_.texture : 0;
    glm::vec4 uv = hasSprite_ ? sprite_.uv : glm::vec4(0, 0, 1, 1);
    // The picture keeps its proportions: `size` is its width.
    float aspect = hasSprite_ && sprite_.size.x > 0 ? sprite_.size.y / sprite_.size.x : 1;
    for (const Particle& p : particles_) {
        float u = p.age / p.lifetime;
        float size = p.size * OverLife(sizeOverLife, u, 1.0f);
        glm::vec4 color = p.color * OverLife(colorOverLife, u, glm::vec4(1)) * tint;
        if (size <= 0 || color.a <= 0) continue;
        glm::vec2 x = glm::vec2(std::cos(p.angle), std::sin(p.angle)) * (size * 0.5f);
        glm::vec2 y = glm::vec2(-x.y, x.x) * aspect;
        const glm::vec2 local[4] = {p.position - x + y, p.position + x + y, p.position + x - y, p.position - x - y};
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = world ? ctx.ToWindow(local[i]) : ctx.LocalToWindow(local[i]);
        ctx.List().AddQuad(ctx.Key(), texture, corners, uv, color, blend);
    }
}

}  // namespace engine
