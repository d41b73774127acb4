#pragma once
// Spins its object about an axis of the object's own frame at a steady speed
// (coins, pickups, decorations).
#include "engine/core/component.h"
#include "engine/core/fields.h"

#include <glm/glm.hpp>

#define AUTO_ROTATE_FIELDS(F)                    \
    F(glm::vec3, axis, glm::vec3(0, 1, 0))       \
    F(float, rotSpeed, 100.0f) /* degrees per second */

class AutoRotate : public engine::Component {
public:
    ENGINE_FIELDS(AutoRotate, AUTO_ROTATE_FIELDS)
    void Update() override;
};
