#pragma once
// A scenery layer that moves against the camera's motion at its own speed, so near
// and far layers slide at different rates; its tiles recycle like a tile row's.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "match/arena/arena_view.h"

#include <vector>

#define ENVIR_PARALLAX_FIELDS(F) \
    F(float, moveSpeed, 0.0f) \
    F(float, ElementLength, 20.0f) \
    F(bool, LockY, true) \
    F(bool, UpdateChildPos, true)

class EnvirParallax : public engine::Component {
public:
    ENGINE_FIELDS(EnvirParallax, ENVIR_PARALLAX_FIELDS)
    std::vector<engine::Ref<engine::Object>> Elements;  // the children when none are listed
    glm::vec2 curPostion{0, 0};
    glm::vec2 direction{0, 0};
    glm::vec2 lastCameraPos{0, 0};
    ArenaView::CameraRect cameraBound;

    void OnFirstFrame() override;
    void LateUpdate() override;
};
