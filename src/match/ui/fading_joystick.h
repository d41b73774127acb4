#pragma once
// The match's floating steering stick: it rests faded, lights up fully under the
// finger (or while a steering key is held) and fades again on release.
#include "engine/ui/joystick.h"

namespace engine {
class CanvasGroup;
}

#define FADING_JOYSTICK_FIELDS(F) F(float, PercentFade, 0.45f) /* the idle background's opacity */

class FadingJoystick : public engine::Joystick {
public:
    FADING_JOYSTICK_FIELDS(ENGINE_FIELD_DECLARE_)
    template <class Self, class V> static void VisitFields(Self& self, V&& v) {
        engine::Joystick::VisitFields(self, v);
        FADING_JOYSTICK_FIELDS(ENGINE_FIELD_VISIT_)
    }

    engine::Ref<engine::CanvasGroup> bgCanvasGroup;

    void OnFirstFrame() override;

protected:
    void OnHandleTaken() override;
    void OnHandleLetGo() override;
};
