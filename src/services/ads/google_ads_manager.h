#pragma once
// The second ad network: gathers the player's ad consent at start-up, loads and
// shows app-open ads (at start-up and on return to the game) under a capping
// rule, and gives the native-ad blocks their settings and the network's state.
// Status lines go to the log and, a frame later, to the on-screen debug log.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"
#include "services/ads/google_ads_config.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GoogleAdsManager : public SingletonMono<GoogleAdsManager> {
public:
    GFRAMEWORK_TYPE_NAME(GoogleAdsManager)

    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    // Start-up waits at most this long for a loaded app-open ad (real seconds).
    static constexpr double kAppOpenLoadWait = 7.0;
    // Bounds of waits that the network itself leaves open (real seconds): the
    // consent answer while no form is up, the form on screen, an app-open ad's close.
    static constexpr double kConsentWait = 10.0;
    static constexpr double kConsentFormWait = 120.0;
    static constexpr double kAppOpenCloseWait = 60.0;

    GoogleAdsConfig config;
    bool isInited = false;
    bool canRequestAd = false;

    bool appOpenLoaded = false;
    std::string appOpenUnit;
    engine::SystemTime appOpenExpireTime{};
    std::optional<double> curOpenAdsTime;
    bool isShowingAppOpenAd = false;
    engine::Callback<> OnOpenAdsClosedEvent;

    engine::Routine IConsentInformation();
    void Init(const GoogleAdsConfig& googleAdsConfig);
    engine::Routine IShowAppOpenAd();
    bool ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void PrintStatus(const std::string& message);

    // The unit of a configured id ("publisher:unit" becomes "publisher/unit").
    static std::string UnitOf(const std::string& id);

    bool IsInited() const { return isInited; }
    bool CanRequestAd() const { return canRequestAd; }
    const GoogleAdsConfig& Config() const { return config; }

    void Update() override;
    void OnPause(bool paused) override;

private:
    void OnInitialized();
    void SubscribeAppOpen();
    void RequestAndLoadAppOpenAd();
    void CloseAppOpen();
    void OnAppStateChanged(bool foreground, bool noteAdsShowing, bool noteBuying);
    static void Af(const char* name);

    struct StateChange {
        bool foreground;
        bool adsShowing;
        bool buying;
        std::uint64_t frame;
    };
    std::vector<StateChange> stateChanges_;
    std::vector<std::pair<std::uint64_t, std::string>> statusLines_;
    bool subscribed_ = false;
};
