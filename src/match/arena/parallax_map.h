#pragma once
// A backdrop one picture wide that follows the camera by a fraction and steps its
// anchor by its own width, so it repeats endlessly behind the camera.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#define PARALLAX_MAP_FIELDS(F) \
    F(float, parallaxEffect, 0.5f)

class ParallaxMap : public engine::Component {
public:
    ENGINE_FIELDS(ParallaxMap, PARALLAX_MAP_FIELDS)
    float length = 0;
    float starPos = 0;
    engine::Ref<engine::Object> GPcam;  // the main camera's object when unset

    void OnFirstFrame() override;
    void LateUpdate() override;
};
