#pragma once
// The Christmas pass's panel on the result screens, brought in by the switch in
// place of the road bar's panel: the level being earned, its reward, and a slider
// that runs up the fragments won since it last ran, passing each level it fills.
// Its pass button opens the pass; until the player has followed it once, each run
// ends by queueing the overlay that points at it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "screens/christmas/pass_track.h"

#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine

class GUI_ProgressXmas : public engine::Component {
public:
    static constexpr int kLastLevel = 31;
    static constexpr float kDoneFragments = 250;

    engine::Ref<engine::Object> btnBP, btnSwitchProgress, InstanceParent, showPos, hidePos;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Label> runText, targetText, levelBPText;

    int levelIsShow = 1;
    float fragmentOwned = 0, startValue = 0, targetValue = 0, maxValue = 0, timeRun = 0.7f, newValue = 0;
    int currentNumber = 0;
    engine::Ref<engine::Object> itemClone;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }
    // Loads the saved state and starts the run (each time the switch brings it in).
    void Init();
    void OnClickBtnBP();
    // Back to the road bar's panel.
    void OnClickSwitchBack();
    bool Running() const { return running_; }

private:
    void Finished();
    engine::Routine LevelRoutine();
    engine::Routine RunSlider(float from, float to);
    engine::Routine Leave();
    void DrawLevel(int level, float value);
    void MakePicture(int level);
    void SetSlider(float value);
    void SetButtons(bool interactable);
    void LockScreenInput(bool locked);
    bool running_ = false;
};
