#pragma once
// Background fish swimming across between their own two markers, wrapping round
// horizontally only.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>
#include <string>

#define MOVING_FISH_BG_FIELDS(F) \
    F(std::string, LeftName, "") /* marker objects by name */ \
    F(std::string, RightName, "") \
    F(glm::vec2, Size, glm::vec2(1, 1)) \
    F(float, Speed, 1.0f) \
    F(glm::vec2, Direction, glm::vec2(1, 0))

class MovingFishBG : public engine::Component {
public:
    ENGINE_FIELDS(MovingFishBG, MOVING_FISH_BG_FIELDS)
    engine::Ref<engine::Object> Left;
    engine::Ref<engine::Object> Right;
    glm::vec2 curPos{0, 0};

    void OnFirstFrame() override;
    void Update() override;
    void UpdateBoundCollider();
};
