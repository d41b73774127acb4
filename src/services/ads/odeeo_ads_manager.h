#pragma once
// The audio ad shown as a small icon: started at start-up from the remote record,
// one icon placement, shown in the head-up display at the start of play when a
// counting rule over the facade's interstitial requests allows it, and paused
// while a full-screen ad runs.
#include "data/firebase_config_records.h"
#include "engine/core/ref.h"
#include "framework/singleton/singleton_mono.h"

#include <string>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class OdeeoAdsManager : public SingletonMono<OdeeoAdsManager> {
public:
    GFRAMEWORK_TYPE_NAME(OdeeoAdsManager)

    static constexpr int kIconSize = 60;

    // The rectangle of the head-up display that holds the icon, and its canvas.
    struct IconAdParent {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Canvas> canvas;
    };

    bool IS_ENABLE = false;
    std::string APP_KEY;
    std::string ICON_PLACEMENT_ID;
    bool _isInitializationInProgress = false;
    ODEEOAudioAds data;
    // The facade's request count at the last icon shown.
    int curISCount = 0;
    bool isSdkInitialized = false;
    bool isPlacementCreated = false;

    void Initialize(const ODEEOAudioAds& audioData);
    void ShowIconAd(const IconAdParent& iconParent);
    bool IsEnableAudioAd() const;
    void Pause(bool isPause);
    void RemoveAd() {}

    void OnPause(bool paused) override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnInitializationFinished(bool ok);
    void SubscribePlacement();
    engine::CallbackId pauseOnShow_ = 0, resumeOnFinish_ = 0;
};
