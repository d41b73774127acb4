#pragma once
// After a lost mini game: Retry (shown after a second) plays the same level again,
// No thanks goes home, and a video skips the game as if it were won.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Object;
}  // namespace engine

class OfferRetryMiniGame : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
    };

    engine::Ref<engine::Object> btnRetry, btnNoThank, bg;
    std::optional<Data> data;
    float timeCount = 1000;
    float intervalTime = 1;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void Update() override;

    void CallbackFinishAnim();
    void OnclickRetry();
    void OnClickHome();
    void OnclickVideoAds();

private:
    engine::Routine DelayedFinishAnim();
    void OnVideoDone(bool success);
    engine::RoutineHandle finishAnim_;
    bool leaving_ = false;       // Retry, home or a finished skip: this showing is done
    bool videoPending_ = false;
};

class CallbackOfferRetryMiniGame : public engine::Component {
public:
    engine::Ref<OfferRetryMiniGame> Root;
    void CallBackAnimFinish();
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
