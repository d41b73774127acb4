// Which way a fish placed in the arena has open water in front of it: rays from
// the point against the bounds and the barrier outlines.
#include "match/environment_manager.h"

#include <algorithm>
#include <cmath>

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The distance along the ray from `from` to where it meets the segment a-b, or
// `best` when it meets it farther away or not at all.
float HitSegment(glm::vec2 from, glm::vec2 direction, glm::vec2 a, glm::vec2 b, float best) {
    glm::vec2 edge = b - a;
    float denominator = Cross(direction, edge);
    if (std::abs(denominator) < 1e-9f) return best;  // parallel
    glm::vec2 offset = a - from;
    float along = Cross(offset, edge) / denominator;
    float onEdge = Cross(offset, direction) / denominator;
    if (along < 0 || onEdge < 0 || onEdge > 1) return best;
    return std::min(best, along);
}

// Heading in degrees (0 up, counter-clockwise) as a unit vector.
glm::vec2 HeadingVector(float degrees) {
    float r = degrees * 0.017453292f;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace

float EnvironmentManager::FreeRun(glm::vec2 from, glm::vec2 direction, float limit) const {
    float run = limit;
    // The bounds: the rectangle's four sides, seen from inside.
    if (direction.x > 1e-6f) run = std::min(run, (MaxXBound() - from.x) / direction.x);
    if (direction.x < -1e-6f) run = std::min(run, (MinXBound() - from.x) / direction.x);
    if (direction.y > 1e-6f) run = std::min(run, (MaxYBound() - from.y) / direction.y);
    if (direction.y < -1e-6f) run = std::min(run, (MinYBound() - from.y) / direction.y);
    for (const auto& polygon : listRect) {
        for (size_t i = 0; i < polygon.size(); ++i)
            run = HitSegment(from, direction, polygon[i], polygon[(i + 1) % polygon.size()], run);
    }
    return std::max(run, 0.0f);
}

float EnvironmentManager::OpenWaterHeading(glm::vec2 from) const {
    constexpr int kDirections = 16;
    constexpr float kRight = 270;  // where a fish faces when nothing is in its way
    float bestHeading = kRight;
    float bestRun = -1;
    for (int i = 0; i < kDirections; ++i) {
        float heading = std::fmod(kRight + 360.0f * static_cast<float>(i) / kDirections, 360.0f);
        float run = FreeRun(from, HeadingVector(heading));
        if (run > bestRun + 1e-4f) {
            bestRun = run;
            bestHeading = heading;
        }
        if (bestRun >= kOpenWaterReach) break;
    }
    return bestHeading;
}
