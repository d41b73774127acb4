#pragma once
// What the revive offer and the endless time-out offer share: a countdown bar and
// label, a video offer, and a skip that appears after a few seconds. Holding the
// countdown (or the back key while skip is hidden) hurries it on by a second each
// second. Each showing is answered once, by the video or by skip; later presses and
// video answers meant for an earlier showing do nothing. What the end of the
// countdown does, and when skip appears, is each offer's own.
#include "engine/core/event.h"
#include "engine/tween/tweens.h"
#include "framework/gui/gui_base.h"

#include <cstdint>

namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine

class CountdownOffer : public GFramework::GUI::GUIBase {
public:
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Object> btnRevive, btnSkip;
    engine::Ref<engine::Slider> sliderCountdown;
    float Countdown = 5;
    float CountdownSkip = 3;
    float curCountdown = 0;
    float CountdownSkip1s = 0;
    bool isActiveSkip = false;
    // The running countdown; killed to pause it.
    engine::TweenRef tCountdown;

    void Update() override;
    virtual void OnClickSkip() = 0;
    void OnClickSkip1s();
    void OnReleaseSkip1s();

    // Whether this showing has been answered (by the video or by skip).
    bool Answered() const { return answered_; }
    bool CountdownRunning() const { return tCountdown.Active(); }

protected:
    // The countdown's elements, and the hold that hurries it.
    void BindCountdown(engine::Binder& bind);
    // A new showing: nothing answered, no hurry held over, the video offer shown
    // and skip hidden, the countdown's lengths from the gameplay tuning.
    void BeginShowing();
    void BeginCountdown();
    void StepUpdate();
    // The back key: skip when it shows, else hurry the countdown.
    void SkipOrHurry();
    // Asks for a rewarded video for this showing; its answer reaches
    // OnVideoAnswered once, unless the showing has been answered meanwhile. A
    // video closed early never answers: the offer may then be asked for again.
    void AskForVideo(const char* placement);
    // Marks the showing answered and stops the countdown; false when it already was.
    bool Answer();
    // Neither answered nor waiting for a video.
    bool CanAskForVideo() const { return !answered_ && !videoPending_; }

    virtual bool SkipDue() const = 0;
    // Shows skip once it is due; called with each step of the countdown.
    virtual void UpdateSkip();
    virtual void OnCountdownEnd() = 0;
    virtual void OnVideoAnswered(bool success) = 0;

private:
    void RunCountdownFrom(float from);

    bool answered_ = false;
    bool videoPending_ = false;
    std::uint64_t showing_ = 0;
    engine::CallbackId adClosedHandler_ = 0;
};
