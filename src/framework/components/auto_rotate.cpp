#include "framework/components/auto_rotate.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

void AutoRotate::Update() {
    if (glm::length(axis) == 0) return;
    auto& t = GetObject().transform;
    float step = rotSpeed * static_cast<float>(GetEngine().Time().deltaTime);
    glm::vec3 e = glm::radians(t.localEulerAngles);
    // The object's rotation (Y, then X, then Z, as the transform applies them)
    // followed by the step about the axis in the object's own frame.
    glm::mat4 r = glm::eulerAngleYXZ(e.y, e.x, e.z) * glm::rotate(glm::mat4(1), glm::radians(step), glm::normalize(axis));
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(r, y, x, z);
    t.localEulerAngles = glm::degrees(glm::vec3(x, y, z));
}
