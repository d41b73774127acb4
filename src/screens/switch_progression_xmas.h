#pragma once
// Swaps two panels of the result screen in place: the one shown (progress) moves
// towards `down` and fades out while the one coming in (progressNext) moves towards
// `top` and fades in; both swing back to where they stood, so the new panel ends in
// the old one's place. Buttons of both panels are locked until the swap completes.
// The result screen's own panel is its road bar's step panel, wired in by the
// screen when the view file leaves `progress` out.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <utility>
#include <vector>

namespace engine {
class Animator;
class Binder;
class Graphic;
class Object;
}  // namespace engine

class SwitchProgressionXmas : public engine::Component {
public:
    engine::Ref<engine::Object> progress, progressNext, top, down;
    engine::Ref<engine::Object> switchBtnXmas;
    float duration = 0.3f;
    // Elements of the first panel that stand outside it (the road bar's double
    // prize): they leave with it and come back with it.
    std::vector<engine::Ref<engine::Object>> companions;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    void OnClickSwitchProgressXmas();
    // The same swap the other way: the panel that came in leaves for the one it replaced.
    void SwitchBack();
    // Puts the panels back as the screen first had them, with the intro's animator
    // running again (each showing of the screen starts from its own panel).
    void Reset();

    bool Switching() const { return switching_; }

private:
    using Faded = std::vector<std::pair<engine::Ref<engine::Graphic>, glm::vec4>>;
    static Faded Graphics(engine::Object& root);
    static void SetButtons(engine::Object& root, bool interactable);
    void Move(engine::Object& panel, engine::Object& goal);
    engine::Routine FinishSwitch(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to);
    bool switching_ = false;
    bool switched_ = false;
    bool hasRest_ = false;
    Faded firstColors_;
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> companionsShown_;
    void HideCompanions();
    void RestoreCompanions();
    glm::vec3 rest_{0, 0, 0};
    engine::Ref<engine::Animator> stoppedAnimator_;
};
