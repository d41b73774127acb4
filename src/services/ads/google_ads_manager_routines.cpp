// GoogleAdsManager: the start-up routines. Both end in every case: the network's
// answers are awaited, each wait is bounded.
#include "services/ads/google_ads_manager.h"

#include "engine/core/engine.h"
#include "platform/consent.h"
#include "platform/reachability.h"
#include "platform/services.h"

#include <memory>

namespace {

// True while the consent answer is awaited. It is held by a shared pointer because the callbacks
// may outlive the routine, which stops waiting after a time limit.
struct Flag {
    bool set = true;
};

}  // namespace

// Asks for the consent state, then for the form if one is required, and waits frame by frame until
// one of the callbacks clears the flag. Giving up does not cancel the request: a late answer can
// still set canRequestAd.
engine::Routine GoogleAdsManager::IConsentInformation() {
    if (!platform::Services::HasCurrent()) {
        PrintStatus("Init IConsentInformation");
        co_return;
    }
    platform::Consent& consent = platform::Services::Current().Consent();
    auto waiting = std::make_shared<Flag>();
    consent.RequestInfoUpdate(false, {this, [this, waiting, &consent](const std::string& error) {
                                          if (!error.empty()) {
                                              PrintStatus("ConsentInformation.Update:: " + error);
                                              // Each way out of the callbacks has to clear the
                                              // flag, or the routine would wait until its time
                                              // limit. On an error canRequestAd keeps the value it
                                              // had.
                                              waiting->set = false;
                                              return;
                                          }
                                          consent.LoadAndShowFormIfRequired({this, [this, waiting, &consent](const std::string& formError) {
                                              if (!formError.empty()) {
                                                  PrintStatus("LoadAndShowConsentFormIfRequired:: " + formError);
                                              } else {
                                                  canRequestAd = consent.CanRequestAds();
                                                  PrintStatus(std::string("Init IConsentInformation :: ") + (canRequestAd ? "True" : "False"));
                                              }
                                              waiting->set = false;
                                          }});
                                      }});
    // The form counts apart: the player may read it for a while.
    double lastTick = GetEngine().Time().realtimeSinceStartup;
    double withoutForm = 0, withForm = 0;
    while (waiting->set) {
        co_await engine::Wait::Frames(1);
        double now = GetEngine().Time().realtimeSinceStartup;
        (consent.FormShowing() ? withForm : withoutForm) += now - lastTick;
        lastTick = now;
        // Each frame's time goes to one of the two sums. After 3 seconds of waiting and 60 with
        // the form up, the sums are 3 and 60, so the wait goes on, though 63 seconds in all are
        // well past the 10 allowed without a form.
        if (withoutForm >= kConsentWait || withForm >= kConsentFormWait) {
            PrintStatus("IConsentInformation: no answer in time; going on");
            break;
        }
    }
    PrintStatus("Init IConsentInformation");
}

// Waits for a loaded ad, shows it and waits for its close. Offline, or when ShowAppOpenAd returns
// false, it ends without the second wait.
engine::Routine GoogleAdsManager::IShowAppOpenAd() {
    if (!platform::Services::HasCurrent() || !platform::Services::Current().Reachability().IsReachable()) co_return;
    double start = GetEngine().Time().realtimeSinceStartup;
    // A load that has failed brings no ad later (none is asked again): no use waiting for it.
    while (!appOpenAd && !appOpenLoadFailed && GetEngine().Time().realtimeSinceStartup - start < kAppOpenLoadWait)
        co_await engine::Wait::Frames(1);
    // Shared with the callback, which stays in the manager and may run after this routine has
    // stopped waiting. It is set up before the show so that even an immediate close is noticed.
    auto closed = std::make_shared<bool>(false);
    OnOpenAdsClosedEvent = engine::Callback<>(this, [closed] { *closed = true; });
    if (!ShowAppOpenAd()) co_return;
    // The clock starts afresh, so time spent on loading does not shorten the wait for the close:
    // the two can take up to about 7 and 60 seconds.
    start = GetEngine().Time().realtimeSinceStartup;
    while (!*closed && GetEngine().Time().realtimeSinceStartup - start < kAppOpenCloseWait)
        co_await engine::Wait::Frames(1);
    co_await engine::Wait::EndOfFrame();
}
