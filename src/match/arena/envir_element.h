#pragma once
// A row of scenery tiles (sea floor, reef) that stays under the camera: tiles the
// camera leaves behind are moved to the row's far end.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "match/arena/arena_view.h"

#include <vector>

#define ENVIR_ELEMENT_FIELDS(F) \
    F(float, ElementLength, 20.0f)

class EnvirElement : public engine::Component {
public:
    ENGINE_FIELDS(EnvirElement, ENVIR_ELEMENT_FIELDS)
    std::vector<engine::Ref<engine::Object>> Elements;  // the children when none are listed
    ArenaView::CameraRect cameraBound;
    glm::vec2 direction{0, 0};
    glm::vec2 lastCameraPos{0, 0};

    void OnFirstFrame() override;
    void LateUpdate() override;
};
