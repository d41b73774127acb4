#pragma once
// The revive offer after the player's death: a countdown bar, a revive for a
// rewarded video (or for diamonds, to a player who has paid before when the
// balance covers the price) and a skip that appears after a few seconds. It
// answers the match driver once per showing, by revive or by skip: whichever
// answer comes first wins, and later presses and late video answers do nothing.
// The countdown running out only empties the bar.
#include "engine/core/event.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_base.h"

#include <cstdint>
#include <optional>

class StateSwitcher;
namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine

class RevivePopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnRevive;
        engine::Callback<> OnSkip;
        int NumberOfReviveLeft = 0;
    };

    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Object> btnRevive;
    engine::Ref<engine::Object> btnSkip;
    engine::Ref<engine::Label> ReviveText;
    engine::Ref<engine::Slider> sliderCountdown;
    engine::Ref<StateSwitcher> vs;
    engine::Ref<engine::Label> diamondForReviveText;
    // The skip button's own label (relabelled for paying players).
    engine::Ref<engine::Label> skipText;

    float Countdown = 5;
    float CountdownSkip = 3;
    float curCountdown = 0;
    float CountdownSkip1s = 0;
    bool isActiveSkip = false;
    // The running countdown; killed to pause it.
    engine::TweenRef tCountdown;
    int diamondForRevive = 0;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void OnClickRevive();
    void OnClickReviveForPayUser();
    void OnClickSkip();
    void OnClickSkip1s();
    void OnReleaseSkip1s();

    // Whether this showing has been answered (revive or skip).
    bool Answered() const { return answered_; }
    bool CountdownRunning() const { return tCountdown.Active(); }

private:
    void BeginCountdown();
    void StepUpdate();
    void RunCountdownFrom(float from);
    void OnVideoAnswer(std::uint64_t showing, bool success);
    void Revive();
    void HidePopup();
    bool IsPayUser() const;
    int DiamondBalance() const;

    std::string templateSkipText_;
    bool answered_ = false;
    bool videoPending_ = false;
    std::uint64_t showing_ = 0;
    std::uint64_t shownFrame_ = 0;
    engine::CallbackId adClosedHandler_ = 0;
};
