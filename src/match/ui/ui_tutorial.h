#pragma once
// The first match's overlay: a mermaid guide and one panel per step: the greeting
// (the match waits), steering (a paused prompt, then 3 s of swimming with the
// stick), rushing (a paused prompt, then 3 s with the rush button) and a paused
// 3 s wrap-up. At every step change it tells the match driver which step begins
// and whether the match holds still. Steps advance strictly in this order, once
// each, whatever is tapped or pressed.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

#include <string>
#include <vector>

class MermaidGuide;
class TutorialChangeFish;
namespace engine {
class Binder;
class HoldButton;
class Joystick;
class Label;
class Object;
}  // namespace engine

class UITutorial : public engine::Component {
public:
    enum class TutorialStep : int { step1_gameplay = 0, step2_joystick = 1, step3_btnrush = 2, step4 = 3, finishTutorial = 4 };
    static constexpr double StepSeconds = 3;

    engine::Event<bool> OnRushAction;
    engine::Ref<engine::Joystick> Joystick;
    engine::Ref<engine::Joystick> Joystick1;
    engine::Ref<engine::Joystick> Joystick2;
    engine::Ref<engine::Object> MermaidPivot;
    engine::Ref<MermaidGuide> MermaidAnim;
    std::vector<engine::Ref<engine::Object>> StepGameobject;
    engine::Ref<engine::Label> TextStep02, TextStep03;
    engine::Ref<engine::Object> RushButton;
    engine::Ref<TutorialChangeFish> FishChange;
    TutorialStep curTutorialStep = TutorialStep::step1_gameplay;
    engine::Callback<int, bool> onFinishTutorialCallback;
    engine::RoutineHandle checkTimeout;
    // The pointer-driven variant of a browser build; this game never turns it on.
    bool isUseMouseControl = false;
    bool isMouseDown = false;
    bool canStartStep3ByMouse = false;

    void Bind(engine::Binder& bind);
    void Update() override;

    void Init(engine::Callback<int, bool> finishTutorialCallback);
    void OnFinishStep1();
    void OnStartStep2();
    void OnFinishStep2();
    void OnStartStep3();
    void OnFinishStep3();
    void OnFinishTutorial();
    void MoveToTutorialStep(TutorialStep nextStep);
    void OnRushButtonDown();
    void onRushButtonRelease();
    // The pointer-driven variant of the browser build; nothing here.
    void OnMoveRushDown() {}
    void OnMoveRushUp() {}
    void ShowFishChange(bool isDead, engine::Callback<bool, std::string> onFunctionCallback);

private:
    enum class Timed { Step2, Step3, Finish };
    void InitCurTutorialStep();
    void Report(TutorialStep step, bool pause);
    void HideGuide(const char* child);
    engine::Routine ICheckTimeout(Timed next);
    void StopTimer();

    bool initialised_ = false;
    bool started_ = false;  // the current step's timed part has begun
};
