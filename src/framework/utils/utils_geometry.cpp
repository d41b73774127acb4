/*
 * Does stateless vector maths in the plane, and reads or sets the local transforms of engine
 * objects for averages and world scale.
 */
#include "framework/utils/utils.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

#include <cmath>

float Utils::ToAngle(glm::vec2 vector) {
    // Taking x before y measures clockwise from +y, and the next line reverses it: right is 90 and
    // becomes 270, left is -90 and becomes 90, up is 0 and becomes 360.
    float a = glm::degrees(std::atan2(vector.x, vector.y));
    return a < 0 ? -a : 360.0f - a;
}

glm::vec2 Utils::Rotate(glm::vec2 v, float degrees) {
    float r = glm::radians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void Utils::GetPointPerpendicular(glm::vec2 startLine, glm::vec2 endLine, glm::vec2 pos, glm::vec2& perpendicularVector,
                                  glm::vec2& newpos) {
    glm::vec2 d = endLine - startLine;
    perpendicularVector = glm::vec2(-d.y, d.x);
    float q = d.x * d.x + d.y * d.y;
    if (q == 0) {
        engine::Log::Error(" q can not be equal 0 ");
        // When both ends coincide d is zero, so the small divisor just makes newpos equal
        // startLine.
        q = 0.000001f;
    }
    // The ordinary projection, so that vertical lines work as well as any other.
    newpos = startLine + d * (glm::dot(pos - startLine, d) / q);
}

bool Utils::Is2VectorSameDiraction(glm::vec2 vt1, glm::vec2 vt2) {
    auto normal = [](glm::vec2 v) {
        float length = glm::length(v);
        return length > 0.00001f ? v / length : glm::vec2(0);
    };
    return normal(vt1).x / normal(vt2).x > 0;
}

glm::vec2 Utils::CenterPointOfPoints(const std::vector<engine::Object*>& listPoints) {
    if (listPoints.empty()) return glm::vec2(0);
    float x = 0, y = 0;
    for (const engine::Object* o : listPoints) {
        x += o->transform.localPosition.x;
        y += o->transform.localPosition.y;
    }
    // A sum of exactly 0 is nudged, so objects at x -1 and 1 average 0.00005.
    if (x == 0) x = 0.0001f;
    if (y == 0) y = 0.0001f;
    float n = static_cast<float>(listPoints.size());
    return {x / n, y / n};
}

void Utils::SetGlobalScale(engine::Object& transform, glm::vec3 globalScale) {
    // With the own scale at 1, the world scale shows what the parents contribute: under parents of
    // 2, a wanted 3 becomes a local 1.5.
    transform.transform.localScale = glm::vec3(1);
    glm::vec3 world = transform.LossyScale();
    glm::vec3 local(1);
    // An axis flattened by a parent cannot be corrected; it keeps 1 rather than infinity.
    for (int i = 0; i < 3; ++i)
        if (world[i] != 0) local[i] = globalScale[i] / world[i];
    transform.transform.localScale = local;
}
