/*
 * Shows whether the stick is held through the opacity of a canvas group on its background, adding
 * the group if absent.
 */
#include "match/ui/fading_joystick.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

void FadingJoystick::OnFirstFrame() {
    FindParts();
    if (!background) return;
    engine::Object& bg = background->GetObject();
    bgCanvasGroup = bg.GetComponent<engine::CanvasGroup>();
    if (!bgCanvasGroup) bgCanvasGroup = bg.AddComponent<engine::CanvasGroup>();
    // The stick may already be held before the group exists, so the starting opacity asks
    // isOnHandle.
    bgCanvasGroup->alpha = isOnHandle() ? 1 : PercentFade;
}

void FadingJoystick::OnHandleTaken() {
    if (bgCanvasGroup) bgCanvasGroup->alpha = 1;
}

void FadingJoystick::OnHandleLetGo() {
    if (bgCanvasGroup) bgCanvasGroup->alpha = PercentFade;
}
