#pragma once
// A small motion on a view element: moves, turns, zooms, blinks and counting
// numbers that start when the view is shown and are forced to their end when it
// hides.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/gui/anim_curve.h"
#include "framework/gui/gui_types.h"

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace GFramework::GUI {

enum class GUIAnimType {
    None = 0, MoveHorizontal = 1, MoveVertical = 2, MoveToWorldPos = 3, MoveToLocalPos = 4, RotateX = 5,
    RotateY = 6, RotateZ = 7, Zoom = 8, Blink = 9, Gradient = 10, ScrollInt = 11, ScrollFloat = 12
};
enum class GUIAnimPlayType { Once = 0, Several = 1, Loop = 2 };

class GUIAnimation : public engine::Component {
public:
    bool autoPlay = false;
    GUIAnimType animType = GUIAnimType::None;
    float moveDistance = 0;
    glm::vec3 moveTo{0};
    float rotAngle = 0;
    float zoomScale = 1;
    float showingPercent = 0.5f;
    int fromInt = 0, toInt = 0;
    float fromFloat = 0, toFloat = 0;
    engine::Object* textBox = nullptr;
    AnimationCurve animCurve;
    GUIAnimPlayType playType = GUIAnimPlayType::Once;
    int loopCount = 1;
    bool isReverseAnim = false;
    bool isResetPos = true;
    bool isPlayCoroutine = false;

    engine::Event<> AnimationBeginEvent, AnimationEndEvent;

    // Up to three booleans, each taken only when present: reverse, reset, routine mode.
    void PlayGUIAnimation(const GUIParams& parameters);
    void PlayGUIAnimation(GUIAnimType type, glm::vec3 dest, const GUIParams& parameters);
    void ForceEndAnim();
    bool IsPlaying() const { return running_; }

    void LateUpdate() override;
    void OnDisabled() override;

    // The text a counting kind shows for progress v (what a step writes into the box).
    std::string CountText(float v) const;

private:
    engine::Routine RunRoutine();
    void Begin();
    // One step; false once no pass remains.
    bool Step();
    void Apply(float v);
    void ApplyPassEnd();
    void Finish();
    float CurveValue(float t) const;

    glm::vec3 oPosition{0}, oEulerAngles{0}, oScale{0};
    glm::vec3 move{0}, rot{0};
    int remaining_ = 0;
    double passStart_ = 0, elapsed_ = 0, length_ = 0;
    bool updateAnim = false;
    bool running_ = false;
    engine::RoutineHandle routine_;
    float blink_ = 1;
};

}  // namespace GFramework::GUI
