#pragma once
// A native-ad block of a view: it waits for the second ad network, loads a native
// ad, fills the block's icon, ad-choices mark, headline, call to action and
// advertiser once, and replaces the ad when it grows older than the configured
// age (the old one stays on screen until the new one is in). Failed first loads
// retry after 2, 4, 8 ... 64 seconds. A block whose Root starts inactive stays
// hidden until an ad is filled in.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/view_root.h"

#include <functional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class GoogleNativeAdHelper : public engine::Component {
public:
    engine::Ref<engine::Object> Root;
    bool DisableRoot = false;
    engine::Ref<engine::Image> adIcon, adChoices;
    engine::Ref<engine::Label> adHeadline, adCallToAction, adAdvertiser, adLoading;

    bool nativeAdLoaded = false;
    bool nativeCheckData = false;
    bool isLoading = false;
    int retryAttempt = 0;
    double startTimeLoaded = 0;
    std::function<void()> nativeAdLoadedCallback;
    float timeRefresh = 20;  // not read: the age comes from the network's settings

    // Calls back at once when an ad is in, else each time one is filled in.
    void CheckNativeAdLoaded(std::function<void()> callback);
    static void SetAlpha(engine::Image& rimg, float alpha);

    void Bind(engine::Binder& bind);
    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;

private:
    engine::Routine IWaitThenRequest();
    void Request();
    void Fill();
    void Subscribe();
    std::string unit_;
    bool subscribed_ = false;
};
