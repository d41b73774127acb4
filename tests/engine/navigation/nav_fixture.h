#pragma once
// Small arenas for the navigation tests, built from boxes, and geometry checks.
#include "engine/navigation/nav_mesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace nav_test {

using Polygon = std::vector<glm::vec2>;

inline Polygon Box(glm::vec2 lo, glm::vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

// Builds the current area for the life of a test, and clears it even when the test fails.
struct ScopedArea {
    ScopedArea(const engine::Rect& bounds, const std::vector<Polygon>& barriers) { engine::NavMesh::Build(bounds, barriers); }
    ~ScopedArea() { engine::NavMesh::Clear(); }
    ScopedArea(const ScopedArea&) = delete;
    ScopedArea& operator=(const ScopedArea&) = delete;
};

// A 40 by 20 arena cut by a wall at x in [-1, 1] from the bottom up to y = 6,
// so the way from left to right goes over its top.
struct WallArena {
    static constexpr float kWallTop = 6;
    engine::Rect bounds{{-20, -10}, {20, 10}};
    Polygon wall = Box({-1, -10.5f}, {1, kWallTop});
    WallArena() { engine::NavMesh::Build(bounds, {wall}); }
    ~WallArena() { engine::NavMesh::Clear(); }
    engine::NavMesh& Mesh() const { return *engine::NavMesh::Current(); }
};

inline bool Walkable(glm::vec2 p) {
    glm::vec2 out;
    return engine::NavMesh::Current()->SamplePosition(p, 0.01f, out);
}

// Whether segment ab passes through the inside of the box (shrunk by margin).
inline bool CrossesBox(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi, float margin) {
    lo += margin;
    hi -= margin;
    const int steps = 200;
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 p = a + (b - a) * (float(i) / steps);
        if (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y) return true;
    }
    return false;
}

inline float PathLength(const std::vector<glm::vec2>& corners) {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

}  // namespace nav_test
