/*
 * Drives the steps as a state machine over curTutorialStep and started_. The start handlers, set
 * off by the stick or the rush button, hide the guide, lift the pause and start a timer; when it
 * elapses, ICheckTimeout calls the matching finish handler, which moves to the next step. Each
 * start and finish handler checks the current step first, so input out of order is ignored. Init
 * must run before the greeting can be finished.
 */
#include "match/ui/ui_tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_animation.h"
#include "match/ui/mermaid_guide.h"
#include "match/ui/tutorial_change_fish.h"
#include "services/analytics/analytic_service.h"

using Step = UITutorial::TutorialStep;

namespace {

AnalyticService* Analytics() { return AnalyticService::Instance().Get(); }

// A "parent/child" path under a panel: the first name anywhere in it, each later
// name a direct child of the one before.
engine::Object* FindPath(engine::Object& panel, const std::string& path) {
    // Without a slash this is npos: substr then takes the whole path and the loop is skipped.
    std::size_t slash = path.find('/');
    engine::Object* at = panel.FindDeep(path.substr(0, slash));
    while (at && slash != std::string::npos) {
        std::size_t next = path.find('/', slash + 1);
        // For "btnSpeed/effect_button_tutorial" the slash is at index 8, so this looks up the name
        // that starts at index 9.
        at = at->Find(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
        slash = next;
    }
    return at;
}

// The overlay is not a managed view, so a panel's own motions start when it shows.
void PlayMotions(engine::Object* panel) {
    if (!panel) return;
    std::vector<GFramework::GUI::GUIAnimation*> motions;
    panel->GetComponentsInChildren(motions);
    for (auto* m : motions)
        if (m->autoPlay && !m->IsPlaying()) m->PlayGUIAnimation({});
}

}  // namespace

void UITutorial::Bind(engine::Binder& bind) {
    bind.Field("Joystick1", Joystick1).Field("Joystick2", Joystick2);
    bind.Field("MermaidPivot", MermaidPivot);
    if (MermaidPivot) MermaidAnim = MermaidPivot->GetComponent<MermaidGuide>();
    bind.Field("TextStep02", TextStep02).Field("TextStep03", TextStep03);
    bind.Field("RushButton", RushButton).Field("FishChange", FishChange);
    for (int i = 0; i < 4; ++i) {
        engine::Ref<engine::Object> panel;
        bind.Field("Step" + std::to_string(i), panel);
        // Pushed without a null test, so that an index into StepGameobject always equals the
        // numeric value of its step.
        StepGameobject.push_back(panel);
    }
    bind.Action("OnFinishStep1", &UITutorial::OnFinishStep1);
    engine::Ref<engine::HoldButton> rush;
    bind.Field("btnSpeed", rush);
    if (rush) {
        rush->onDown.Add(this, [this] { OnRushButtonDown(); });
        rush->onUp.Add(this, [this] { onRushButtonRelease(); });
    }
}

void UITutorial::Init(engine::Callback<int, bool> finishTutorialCallback) {
    onFinishTutorialCallback = std::move(finishTutorialCallback);
    Joystick = Joystick1;
    // OnFinishStep1 needs this flag because curTutorialStep already reads step1_gameplay by
    // default, before Init has run.
    initialised_ = true;
    // Every prompt starts with its guide, her words and its highlight.
    for (auto& panel : StepGameobject) {
        if (!panel) continue;
        for (const char* part : {"npc", "dialog", "hand", "effect_button_tutorial"})
            if (engine::Object* o = panel->FindDeep(part)) o->SetActive(true);
    }
    started_ = false;
    // A timer left from an earlier run would otherwise finish a step of this one.
    StopTimer();
    curTutorialStep = Step::step1_gameplay;
    InitCurTutorialStep();
    if (auto* a = Analytics()) a->PassTutorial_Step0();
}

void UITutorial::Report(Step step, bool pause) {
    if (onFinishTutorialCallback) onFinishTutorialCallback(static_cast<int>(step), pause);
}

void UITutorial::InitCurTutorialStep() {
    int current = static_cast<int>(curTutorialStep);
    // For step2_joystick, value 1, panel 1 is shown and the rest are hidden; for finishTutorial,
    // value 4, no index matches and all four are hidden.
    for (std::size_t i = 0; i < StepGameobject.size(); ++i)
        if (StepGameobject[i]) StepGameobject[i]->SetActive(static_cast<int>(i) == current);
    switch (curTutorialStep) {
    case Step::step1_gameplay:
    case Step::step4:
        if (MermaidAnim) MermaidAnim->SetTrigger("crown");
        break;
    case Step::step2_joystick:
        if (MermaidAnim) MermaidAnim->SetTrigger("nocrown");
        if (Joystick1) Joystick1->GetObject().SetActive(true);
        if (TextStep02) TextStep02->SetKey("ID_GUI_TUTORIAL_0_2");
        break;
    case Step::step3_btnrush:
        if (MermaidAnim) MermaidAnim->SetTrigger("nocrown");
        if (Joystick2) Joystick2->GetObject().SetActive(true);
        if (RushButton) RushButton->SetActive(true);
        if (TextStep03) TextStep03->SetKey("ID_GUI_TUTORIAL_0_3");
        break;
    case Step::finishTutorial:
        break;
    }
    // finishTutorial has no panel, so this bound keeps its value 4 from indexing past the four
    // entries.
    if (current < static_cast<int>(StepGameobject.size())) PlayMotions(StepGameobject[current].Get());
}

void UITutorial::MoveToTutorialStep(TutorialStep nextStep) {
    curTutorialStep = nextStep;
    // Lets the new step's start handler run, as each of them refuses once its timed part has
    // begun.
    started_ = false;
    InitCurTutorialStep();
}

// The guide, her words and the pointing hand step aside once the player acts.
void UITutorial::HideGuide(const char* child) {
    // Works on the panel of the current step, so it has to be called before the step changes.
    int current = static_cast<int>(curTutorialStep);
    if (current < 0 || current >= static_cast<int>(StepGameobject.size()) || !StepGameobject[current]) return;
    if (engine::Object* o = StepGameobject[current]->FindDeep(child)) o->SetActive(false);
}

void UITutorial::OnFinishStep1() {
    if (!initialised_ || curTutorialStep != Step::step1_gameplay) return;
    // The driver hears of the steering step twice: here with the pause on, and from OnStartStep2
    // with the pause lifted.
    Report(Step::step2_joystick, true);
    MoveToTutorialStep(Step::step2_joystick);
    if (auto* a = Analytics()) a->PassTutorial_Step1();
}

void UITutorial::OnStartStep2() {
    if (curTutorialStep != Step::step2_joystick || started_) return;
    // Update polls the stick each frame; without this flag a held stick would restart the timer
    // again and again.
    started_ = true;
    HideGuide("npc");
    HideGuide("dialog");
    HideGuide("hand");
    Report(Step::step2_joystick, false);
    StopTimer();
    checkTimeout = Start(&UITutorial::ICheckTimeout, Timed::Step2);
}

void UITutorial::OnFinishStep2() {
    // Needs the timed part to have begun, so a finish while the prompt is still paused does
    // nothing.
    if (curTutorialStep != Step::step2_joystick || !started_) return;
    StopTimer();
    Report(Step::step3_btnrush, true);
    MoveToTutorialStep(Step::step3_btnrush);
    if (auto* a = Analytics()) a->PassTutorial_Step2();
}

void UITutorial::OnStartStep3() {
    if (curTutorialStep != Step::step3_btnrush || started_) return;
    started_ = true;
    // Readers of Joystick get the second stick from here on; Init sets it back to the first.
    Joystick = Joystick2;
    HideGuide("npc");
    HideGuide("dialog");
    HideGuide("hand");
    Report(Step::step3_btnrush, false);
    StopTimer();
    checkTimeout = Start(&UITutorial::ICheckTimeout, Timed::Step3);
}

void UITutorial::OnFinishStep3() {
    if (curTutorialStep != Step::step3_btnrush || !started_) return;
    StopTimer();
    int current = static_cast<int>(curTutorialStep);
    // Looked up before the move to step4, while curTutorialStep still indexes the rush panel.
    if (engine::Object* panel = current < static_cast<int>(StepGameobject.size()) ? StepGameobject[current].Get() : nullptr)
        if (engine::Object* effect = FindPath(*panel, "btnSpeed/effect_button_tutorial")) effect->SetActive(false);
    MoveToTutorialStep(Step::step4);
    // The wrap-up has no start handler, so its timed part begins here. This must follow
    // MoveToTutorialStep, which clears the flag.
    started_ = true;
    if (auto* a = Analytics()) a->PassTutorial_Step3();
    Report(Step::step4, true);
    checkTimeout = Start(&UITutorial::ICheckTimeout, Timed::Finish);
}

void UITutorial::OnFinishTutorial() {
    // The step moves on below, so a second call stops here and the end is reported once.
    if (curTutorialStep != Step::step4) return;
    StopTimer();
    MoveToTutorialStep(Step::finishTutorial);
    if (auto* a = Analytics()) a->PassTutorial_Finished();
    canStartStep3ByMouse = false;
    Report(Step::finishTutorial, false);
}

engine::Routine UITutorial::ICheckTimeout(Timed next) {
    co_await engine::Wait::Seconds(StepSeconds);
    // Dropped before the finish handler runs. The handler calls StopTimer, which would otherwise
    // stop the routine it is being called from, and OnFinishStep3 stores a new handle in the same
    // field.
    checkTimeout = {};
    switch (next) {
    case Timed::Step2: OnFinishStep2(); break;
    case Timed::Step3: OnFinishStep3(); break;
    case Timed::Finish: OnFinishTutorial(); break;
    }
}

void UITutorial::StopTimer() {
    if (checkTimeout) Stop(checkTimeout);
    checkTimeout = {};
}

void UITutorial::OnRushButtonDown() {
    // The press is passed on in every step; only the start of the timed part depends on the
    // current one.
    OnRushAction.Invoke(true);
    // Taking the rush button is what starts the rush step.
    if (curTutorialStep == Step::step3_btnrush) OnStartStep3();
}

void UITutorial::onRushButtonRelease() { OnRushAction.Invoke(false); }

void UITutorial::Update() {
    // Taking the stick (a finger or a steering key) is what starts the steering step.
    if (curTutorialStep == Step::step2_joystick && !started_ && Joystick1 && Joystick1->isOnHandle()) OnStartStep2();
}

void UITutorial::ShowFishChange(bool isDead, engine::Callback<bool, std::string> onFunctionCallback) {
    GetObject().SetActive(true);
    if (MermaidAnim) MermaidAnim->SetTrigger("nocrown");
    // The caller is answered at once with false, so it is not left waiting for a choice that
    // cannot be made.
    if (!FishChange) {
        if (onFunctionCallback) onFunctionCallback(false, "");
        return;
    }
    engine::Ref<UITutorial> self(this);
    FishChange->Show(isDead, {this, [self, onFunctionCallback](bool goOn, std::string fishId) {
                                  // The caller hears the choice while the overlay is still up;
                                  // self is tested afterwards, just before it is used.
                                  if (onFunctionCallback) onFunctionCallback(goOn, fishId);
                                  if (self) self->GetObject().SetActive(false);
                              }});
}
