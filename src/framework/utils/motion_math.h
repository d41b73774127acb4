#pragma once
// Small pieces of motion maths that fish, companions and the camera share: headings
// in degrees and a critically damped follow.
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace motion {

// The signed shortest turn from one heading to another, in (-180, 180].
inline float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// A heading in [0, 360).
inline float Wrap360(float a) {
    float w = std::fmod(a, 360.0f);
    return w < 0 ? w + 360 : w;
}

// A heading turned towards another by at most maxStep degrees, the shorter way.
inline float TurnTowards(float heading, float target, float maxStep) {
    float d = ShortestTurn(heading, target);
    if (std::fabs(d) < maxStep) return target;
    return heading + (d > 0 ? maxStep : -maxStep);
}

// Whether a heading (counter-clockwise from up) points left, where art drawn
// facing right is mirrored about its length so its back stays up.
inline bool FacesLeft(float heading) {
    float shown = Wrap360(heading);
    return shown > 0 && shown < 180;
}

// Critically damped smoothing of a point towards a target over about smoothTime
// seconds; `velocity` carries the motion between calls. It never overshoots: past
// the target it stops there.
inline glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    glm::vec2 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    glm::vec2 out = target + (change + temp) * e;
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = (out - target) / std::max(dt, 1e-6f);
    }
    return out;
}

// The same on one axis; a frame of no time leaves it where it is.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace motion
