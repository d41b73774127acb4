/*
 * Builds all living particles into one triangle list, either as turned picture quads or as round
 * fans, and hands it over in a single call. Size and colour come from each particle's start values
 * times the over-life lists at its age.
 */
#include "engine/animation/particle_system.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A value of an evenly spaced list at u in [0, 1].
template <class T> T OverLife(const std::vector<T>& keys, float u, T fallback) {
    // Three keys at u = 0.75 give at = 1.5, so i = 1 and f = 0.5: halfway between the second and
    // third.
    if (keys.empty()) return fallback;
    if (keys.size() == 1) return keys.front();
    float at = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // At u = 1 the index stops at the last pair with f = 1, which gives the last key without
    // reading past the end.
    std::size_t i = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    float f = at - static_cast<float>(i);
    return keys[i] + (keys[i + 1] - keys[i]) * f;
}

constexpr int kDotSides = 12;

}  // namespace

void ParticleSystem::Draw(WorldDrawContext& ctx) {
    if (particles_.empty()) return;
    glm::vec4 tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    const bool world = space == ParticleSpace::World;
    // World particles are already in world space, while local ones still need the object's
    // transform.
    auto toWindow = [&](glm::vec2 p) { return world ? ctx.ToWindow(p) : ctx.LocalToWindow(p); };
    glm::vec4 uv = hasSprite_ ? sprite_.uv : glm::vec4(0, 0, 1, 1);
    // The picture keeps its proportions: `size` is its width.
    float aspect = hasSprite_ && sprite_.size.x > 0 ? sprite_.size.y / sprite_.size.x : 1;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (const Particle& p : particles_) {
        float u = p.age / p.lifetime;
        float size = p.size * OverLife(sizeOverLife, u, 1.0f);
        glm::vec4 color = p.color * OverLife(colorOverLife, u, glm::vec4(1)) * tint;
        // Skipped before any vertex is added, so a vanished particle costs no geometry.
        if (size <= 0 || color.a <= 0) continue;
        // Indices count from the start of the shared vertex list, so each particle offsets its own
        // by this.
        int first = static_cast<int>(vertices.size());
        glm::vec2 x = glm::vec2(std::cos(p.angle), std::sin(p.angle)) * (size * 0.5f);
        if (hasSprite_) {
            // x is half the width along the particle's turn, and y the same turned a quarter and
            // scaled to the height: size 2 with a 64 by 32 picture gives half extents of 1 and
            // 0.5.
            glm::vec2 y = glm::vec2(-x.y, x.x) * aspect;
            vertices.push_back({toWindow(p.position - x + y), color, {uv.x, uv.y}});
            vertices.push_back({toWindow(p.position + x + y), color, {uv.z, uv.y}});
            vertices.push_back({toWindow(p.position + x - y), color, {uv.z, uv.w}});
            vertices.push_back({toWindow(p.position - x - y), color, {uv.x, uv.w}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            continue;
        }
        // Without a picture a particle is a soft dot: full at its centre, clear at its rim.
        vertices.push_back({toWindow(p.position), color, {0.5f, 0.5f}});
        // Same colour with zero alpha, so blending from centre to rim fades the dot without
        // shifting its hue.
        glm::vec4 rim{color.r, color.g, color.b, 0};
        float radius = size * 0.5f;
        for (int i = 0; i < kDotSides; ++i) {
            float a = glm::two_pi<float>() * i / kDotSides;
            vertices.push_back({toWindow(p.position + glm::vec2(std::cos(a), std::sin(a)) * radius), rim, {0.5f, 0.5f}});
            // The remainder closes the fan: the last side, i = 11, joins rim vertex 12 back to rim
            // vertex 1.
            indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % kDotSides});
        }
    }
    // The list is empty when every particle was skipped above.
    if (!indices.empty()) ctx.List().AddTriangles(ctx.Key(), hasSprite_ ? sprite_.texture : 0, vertices, indices, blend);
}

}  // namespace engine
