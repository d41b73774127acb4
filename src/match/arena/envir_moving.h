#pragma once
// A decoration (a jellyfish, a far school) drifting across the arena at a steady
// speed; leaving one edge it comes back in at the opposite one.
#include "engine/core/component.h"
#include "engine/core/fields.h"

#include <glm/glm.hpp>

#define ENVIR_MOVING_FIELDS(F) \
    F(glm::vec2, Size, glm::vec2(1, 1)) \
    F(float, Speed, 1.0f) \
    F(glm::vec2, Direction, glm::vec2(1, 0))

class EnvirMoving : public engine::Component {
public:
    ENGINE_FIELDS(EnvirMoving, ENVIR_MOVING_FIELDS)
    glm::vec2 curPos{0, 0};

    void OnFirstFrame() override;
    void Update() override;
    // Authoring aid: takes the size of the object's sprite.
    void UpdateBoundCollider();
};
