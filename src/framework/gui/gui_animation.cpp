/*
 * Drives an object's position, rotation, scale or text from a curve, over one or more passes. A
 * play call records the start pose, Begin works out the travel, and Step advances the run, called
 * from a routine or from LateUpdate as isPlayCoroutine chooses. Step applies the curve while the
 * pass lasts, then closes it; after the last pass Finish restores the start pose or adopts the new
 * one. Both drivers stop once running_ is false.
 */
#include "framework/gui/gui_animation.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "framework/gui/ui_access.h"

#include <cmath>
#include <fmt/format.h>

namespace GFramework::GUI {

void GUIAnimation::PlayGUIAnimation(GUIAnimType type, glm::vec3 dest, const GUIParams& parameters) {
    animType = type;
    moveTo = dest;
    PlayGUIAnimation(parameters);
}

// Parameters go by position: reverse, reset, use a routine. One that is missing or not a bool
// leaves its field alone, and one that is given stays set for later plays.
void GUIAnimation::PlayGUIAnimation(const GUIParams& parameters) {
    auto flag = [&](std::size_t i, bool& out) {
        if (i < parameters.size())
            if (auto* b = std::any_cast<bool>(&parameters[i])) out = *b;
    };
    flag(0, isReverseAnim);
    flag(1, isResetPos);
    flag(2, isPlayCoroutine);
    auto& t = GetObject().transform;
    // Steps compute from this stored pose, not from the current one, so offsets do not pile up
    // from frame to frame.
    oPosition = t.localPosition;
    oEulerAngles = t.localEulerAngles;
    oScale = t.localScale;
    if (animType == GUIAnimType::None || animCurve.Length() < 2) return;
    if (running_) {
        // The old driver has to stop first, or two would step the same run.
        Stop(routine_);
        updateAnim = false;
    }
    Begin();
    if (isPlayCoroutine) {
        routine_ = Start(&GUIAnimation::RunRoutine);
    } else {
        updateAnim = true;
        if (!Step()) updateAnim = false;
    }
}

void GUIAnimation::Begin() {
    length_ = isPlayCoroutine ? animCurve.LastTime() - animCurve.FirstTime() : animCurve.LastTime();
    running_ = true;
    AnimationBeginEvent.Invoke();
    move = rot = glm::vec3(0);
    auto& t = GetObject().transform;
    switch (animType) {
        case GUIAnimType::MoveHorizontal: move = {moveDistance, 0, 0}; break;
        case GUIAnimType::MoveVertical: move = {0, moveDistance, 0}; break;
        case GUIAnimType::MoveToWorldPos: move = glm::vec3(glm::inverse(GetObject().WorldMatrix()) * glm::vec4(moveTo, 1)); break;
        // Storing the difference makes curve value 1 land on moveTo: from 2 to 10 the move is 8,
        // and value 0.5 gives 6.
        case GUIAnimType::MoveToLocalPos: move = moveTo - t.localPosition; break;
        case GUIAnimType::RotateX: rot = {rotAngle, 0, 0}; break;
        case GUIAnimType::RotateY: rot = {0, rotAngle, 0}; break;
        case GUIAnimType::RotateZ: rot = {0, 0, rotAngle}; break;
        default: break;
    }
    // Step lowers this after a pass, except for Loop, which therefore goes on until it is disabled
    // or forced to end. A loopCount of 0 still plays one pass.
    remaining_ = playType == GUIAnimPlayType::Several ? loopCount : 1;
    passStart_ = GetEngine().Time().time;
    elapsed_ = 0;
}

// Step takes its progress from the clock, so a late wake-up skips ahead instead of slowing the
// motion.
engine::Routine GUIAnimation::RunRoutine() {
    while (Step()) co_await engine::Wait::Seconds(0.02);
}

void GUIAnimation::LateUpdate() {
    if (updateAnim && !Step()) updateAnim = false;
}

// Ends the run with no end event and no Finish, so the pose stays where the last step left it.
void GUIAnimation::OnDisabled() {
    updateAnim = false;
    running_ = false;
}

float GUIAnimation::CurveValue(float t) const { return animCurve.Evaluate(t); }

bool GUIAnimation::Step() {
    if (!running_) return false;
    if (elapsed_ < length_) {
        // In reverse the curve is read from its end: with length 2 and 0.5 elapsed, at is 1.5.
        float at = static_cast<float>(isReverseAnim ? length_ - elapsed_ : elapsed_);
        Apply(CurveValue(at));
        // The clock is read after applying, so a pass's first step shows its very start.
        elapsed_ = GetEngine().Time().time - passStart_;
        return true;
    }
    // Steps seldom land exactly on length_, so the end state is set explicitly.
    ApplyPassEnd();
    if (playType != GUIAnimPlayType::Loop) --remaining_;
    passStart_ = GetEngine().Time().time;
    elapsed_ = 0;
    // Fires per pass, not just after the last one, and before Finish, so handlers run before any
    // reset of the pose.
    AnimationEndEvent.Invoke();
    if (remaining_ > 0) {
        AnimationBeginEvent.Invoke();
        return true;
    }
    Finish();
    return false;
}

void GUIAnimation::Finish() {
    auto& t = GetObject().transform;
    // These range tests depend on the enum's order; a kind inserted between the bounds would count
    // as a move or a turn.
    bool move = animType >= GUIAnimType::MoveHorizontal && animType <= GUIAnimType::MoveToLocalPos;
    bool turn = animType >= GUIAnimType::RotateX && animType <= GUIAnimType::RotateZ;
    bool scale = animType == GUIAnimType::Zoom || animType == GUIAnimType::Blink;
    if (isResetPos) {
        if (move) t.localPosition = oPosition;
        if (turn) t.localEulerAngles = oEulerAngles;
        if (scale) t.localScale = oScale;
    } else {
        if (move) oPosition = t.localPosition;
        if (turn) oEulerAngles = t.localEulerAngles;
        if (scale) oScale = t.localScale;
    }
    running_ = false;
}

std::string GUIAnimation::CountText(float v) const {
    if (animType == GUIAnimType::ScrollInt)
        return std::to_string(static_cast<long>(std::nearbyint(fromInt + v * (toInt - fromInt))));  // ties to even
    return fmt::format("{}", fromFloat + v * (toFloat - fromFloat));
}

void GUIAnimation::Apply(float v) {
    auto& t = GetObject().transform;
    switch (animType) {
        case GUIAnimType::MoveHorizontal:
        case GUIAnimType::MoveVertical:
        case GUIAnimType::MoveToWorldPos:
        case GUIAnimType::MoveToLocalPos: t.localPosition = oPosition + move * v; break;
        case GUIAnimType::RotateX:
        case GUIAnimType::RotateY:
        case GUIAnimType::RotateZ: t.localEulerAngles = oEulerAngles + rot * v; break;
        // With zoomScale 1, a curve value of 0 keeps the start scale and 0.5 makes it 1.5 times as
        // large.
        case GUIAnimType::Zoom: t.localScale = oScale * (zoomScale * (1 + v)); break;
        case GUIAnimType::Blink: {
            // Blink ignores the curve value: with length 2 and showingPercent 0.25 the object
            // shows for 0.5 s, then has scale 0; reverse swaps the two.
            float b = elapsed_ < length_ * showingPercent ? 1.0f : 0.0f;
            t.localScale = oScale * (isReverseAnim ? 1 - b : b);
            break;
        }
        case GUIAnimType::ScrollInt:
        case GUIAnimType::ScrollFloat:
            if (textBox) SetText(textBox, CountText(v));
            break;
        default: break;
    }
}

// Counted text ends on the goal itself even if the curve does not end at 1; moves, turns and zoom
// take the curve's own end value.
void GUIAnimation::ApplyPassEnd() {
    auto& t = GetObject().transform;
    switch (animType) {
        case GUIAnimType::Blink: t.localScale = isReverseAnim ? glm::vec3(0) : oScale; break;
        case GUIAnimType::ScrollInt:
            if (textBox) SetText(textBox, std::to_string(isReverseAnim ? fromInt : toInt));
            break;
        case GUIAnimType::ScrollFloat:
            if (textBox) SetText(textBox, fmt::format("{}", isReverseAnim ? fromFloat : toFloat));
            break;
        default: Apply(CurveValue(static_cast<float>(isReverseAnim ? 0 : length_))); break;
    }
}

// Jumps to the end of the pass and drops those left. The event fires before the end state is
// applied, and Finish is skipped, so isResetPos has no effect here.
void GUIAnimation::ForceEndAnim() {
    if (animType == GUIAnimType::None || animCurve.Length() < 2) return;
    if (!running_) return;
    Stop(routine_);
    updateAnim = false;
    remaining_ = 0;
    AnimationEndEvent.Invoke();
    ApplyPassEnd();
    running_ = false;
}

}  // namespace GFramework::GUI
