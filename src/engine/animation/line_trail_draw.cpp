/*
 * Turns the trail's points into one strip of triangles: two vertices across the ribbon at each
 * point, joined to the pair at the next older one.
 */
#include "engine/animation/line_trail.h"

#include "engine/core/object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineTrail::Draw(WorldDrawContext& ctx) {
    // From the object back to the oldest point; the object itself leads while emitting.
    std::vector<Point> line;
    line.reserve(points_.size() + 1);
    // The leading point is made anew for each draw and not stored, so the ribbon reaches the
    // object between two laid points.
    if (emitting) line.push_back({Head(), 0});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (line.empty() || glm::distance(line.back().position, it->position) > 1e-5f) line.push_back(*it);
    // One point has no direction to build a width on, and `time` is a divisor below.
    if (line.size() < 2 || time <= 0) return;

    glm::vec4 tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    TextureId texture = hasSprite_ ? sprite_.texture : 0;
    glm::vec4 uv = hasSprite_ ? sprite_.uv : glm::vec4(0, 0, 1, 1);
    float half = 0.5f * width * Scale();

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(line.size() * 2);
    indices.reserve((line.size() - 1) * 6);
    glm::vec2 normal{0, 1};
    for (std::size_t i = 0; i < line.size(); ++i) {
        glm::vec2 ahead = line[i > 0 ? i - 1 : i].position, behind = line[i + 1 < line.size() ? i + 1 : i].position;
        glm::vec2 along = ahead - behind;
        float length = glm::length(along);
        // Perpendicular to the line between both neighbours, which smooths the corners. Where the
        // neighbours coincide, the previous normal is kept instead of dividing by almost zero.
        if (length > 1e-6f) normal = glm::vec2(-along.y, along.x) / length;
        // Width, colour and picture all follow age, not distance. With endWidthScale 0.5, a point
        // at half its life is 0.75 of the full width.
        float t = std::clamp(line[i].age / time, 0.0f, 1.0f);
        float w = half * (1 + (endWidthScale - 1) * t);
        glm::vec4 color = glm::mix(startColor, endColor, t) * tint;
        float u = uv.x + (uv.z - uv.x) * t;
        vertices.push_back({ctx.ToWindow(line[i].position + normal * w), color, {u, uv.y}});
        vertices.push_back({ctx.ToWindow(line[i].position - normal * w), color, {u, uv.w}});
        if (i + 1 < line.size()) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 joins 2, 3, 4 and 3, 5, 4.
            int a = static_cast<int>(i * 2);
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    ctx.List().AddTriangles(ctx.Key(), texture, vertices, indices, blend);
}

}  // namespace engine
