#pragma once
// Keeps a screen element clear of a notch or rounded corners: on its first frame
// it narrows (landscape) or lowers and shortens (portrait) its rectangle by the
// part of the window outside the safe area.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "framework/utils/enum_names.h"

#include <glm/glm.hpp>

#define NOTCH_SCREEN_ORIENTATON_VALUES(V) V(Landscape, 0) V(Portrait, 1)
GFRAMEWORK_ENUM(NotchScreenOrientaton, NOTCH_SCREEN_ORIENTATON_VALUES)

#define DETECT_NOTCH_SCREEN_FIELDS(F)                                        \
    F(NotchScreenOrientaton, GameOrientation, NotchScreenOrientaton::Portrait) \
    F(glm::vec3, offset, glm::vec3(0))

class DetectNotchScreen : public engine::Component {
public:
    ENGINE_FIELDS(DetectNotchScreen, DETECT_NOTCH_SCREEN_FIELDS)

    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }
};
