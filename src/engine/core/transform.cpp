#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    // Y, then X, then Z, so that a flat object turned about X or Y still spins about
    // its own normal.
    if (localEulerAngles.y != 0) m = glm::rotate(m, glm::radians(localEulerAngles.y), glm::vec3(0, 1, 0));
    if (localEulerAngles.x != 0) m = glm::rotate(m, glm::radians(localEulerAngles.x), glm::vec3(1, 0, 0));
    if (localEulerAngles.z != 0) m = glm::rotate(m, glm::radians(localEulerAngles.z), glm::vec3(0, 0, 1));
    return glm::scale(m, localScale);
}

float Transform::Angle() const { return glm::radians(localEulerAngles.z); }
void Transform::SetAngle(float radians) { localEulerAngles.z = glm::degrees(radians); }

}  // namespace engine
