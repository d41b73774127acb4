// The start-up routine: each step waits for the one before and raises the
// loading bar's cap.
#include "app/game_service.h"

#include "app/game_version.h"
#include "app/startup_waits.h"
#include "app/audio/audio_controller.h"
#include "app/views/message_popup.h"
#include "data/firebase_manager.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "offers/event_manager.h"  // layering: start-up starts the idle-coin clock
#include "services/ads/ads_manager.h"
#include "services/ads/google_ads_config.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/odeeo_ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/att_service.h"
#include "services/debug_log_service.h"
#include "services/locale/localized_manager.h"
#include "services/locale/location_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/open_url.h"
#include "engine/ui/ui_system.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"  // layering: start-up starts the packs' clocks
#include "progression/event_season.h"
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "platform/web_communication.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

bool NetworkReachable() {
    return !platform::Services::HasCurrent() || platform::Services::Current().Reachability().IsReachable();
}

// A step waits for another object's routine without losing a frame at the hand-over.
engine::RoutineAwaiter Done(engine::Engine&, engine::RoutineHandle routine) { return engine::Wait::Ended(routine); }

}  // namespace

engine::Routine GameService::IServiceProcessing() {
    engine::Engine& e = GetEngine();
    const StartupWaits& waits = StartupWaits::Get();
    // 1. The content tables.
    auto config = GameConfigManager::Instance();
    config->LoadGamePlayConfig();
    config->LoadFishDataConfig();
    RaiseProgressCap(0.10f);
    co_await Done(e, config->Start(&GameConfigManager::IInit));

    // 2. The cloud-services client, then the bus. The bus starts whatever happens
    // to the client before it, so a client failure cannot silence every listener.
    try {
        FirebaseManager::Instance()->Init();
    } catch (const std::exception& ex) {
        engine::Log::Error("IServiceProcessing FirebaseManager: {}", ex.what());
    }
    try {
        MessageBus::Instance()->Initialize();
    } catch (const std::exception& ex) {
        engine::Log::Error("IServiceProcessing FirebaseManager: {}", ex.what());
    }
    co_await Done(e, Start(&GameService::ICheckInitFirebase));

    // 3. The remote values.
    co_await Done(e, Start(&GameService::ICheckRemoteConfig));

    // 4. The first-open event, then the saved document.
    RaiseProgressCap(0.11f);
    AnalyticService::Instance()->DoFirstOpen();
    RaiseProgressCap(0.12f);
    auto users = UserDataService::Instance();
    // A build hosted by a web page keeps its data through the page's bridge.
    if (IsWebGLFlow()) {
        auto* bridge = GetObject().GetComponent<platform::WebCommunication>();
        users->UseBrowserBridge(bridge ? bridge : GetObject().AddComponent<platform::WebCommunication>());
    }
    co_await Done(e, users->Start(&UserDataService::Init));

    // 5-6. The saved language.
    co_await engine::Wait::Seconds(waits.afterDocumentWait);
    RaiseProgressCap(0.13f);
    co_await Done(e, LocalizedManager::Instance()->Start(&LocalizedManager::Init, users->userData->LocaleId));

    // 7.
    co_await engine::Wait::Seconds(waits.afterLanguageWait);

    // 8. The update-version check.
    RaiseProgressCap(0.14f);
    co_await Done(e, Start(&GameService::ICheckUpdateVersion));

    // 9. Ad consent, when the remote switch asks for it.
    if (FirebaseRemoteConfig.EnableUMP) {
        auto google = GoogleAdsManager::Instance();
        co_await Done(e, google->Start(&GoogleAdsManager::IConsentInformation));
        RaiseProgressCap(0.15f);
    }

    // 10. The loadout repair.
    RaiseProgressCap(0.16f);
    RepairLoadout();
    co_await engine::Wait::EndOfFrame();

    // 11. The first-play day, then the progression road and the pack manager
    // (whose timed packs and booster expiry need the road and the remote values).
    RaiseProgressCap(0.20f);
    users->DayUserPlayed();
    RaiseProgressCap(0.21f);
    ProgressionMapManager::Instance()->Init();
    RaiseProgressCap(0.22f);
    IAPManager::Instance()->Init(FirebaseRemoteConfig);
    RaiseProgressCap(0.23f);
    co_await engine::Wait::Seconds(waits.afterRoadWait);

    // 12. The event roads whose season the remote values say is running.
    auto events = ProgressionMapEventManager::Instance();
    co_await Done(e, events->Start(&ProgressionMapEventManager::Init,
                                   EventSeason::ActiveEventRoads(FirebaseRemoteConfig, e.Date().UtcNow()),
                                   engine::Callback<>()));

    // 13. Ads.
    RaiseProgressCap(0.30f);
    ATTService::Instance()->Init();
    RaiseProgressCap(0.31f);
    AnalyticService::Instance()->IsInitAppFlyerSuccess(true);
    RaiseProgressCap(0.32f);
    AdsManager::Instance()->Init();
    GoogleAdsManager::Instance()->Init(GoogleAdsConfig::From(
        FirebaseRemoteConfig.GoogleMobileAdsData.value_or(GoogleMobileAdsData{}), users->userData->IsNoAds));
    co_await engine::Wait::EndOfFrame();

    // 14. Haptics and the object pools.
    RaiseProgressCap(0.40f);
    AudioController::Instance()->InitHaptic();
    RaiseProgressCap(0.90f);
    GamePoolManager::Instance()->Init();
    co_await engine::Wait::Seconds(waits.afterPoolsWait);

    // 15. The idle-coin clock, from world time now and again when it arrives.
    RaiseProgressCap(0.91f);
    auto location = LocationService::Instance();
    EventManager::Instance()->Init(location->CurWorldTime());
    location->OnGetWorldTimeCompletedAction =
        engine::Callback<>(this, [] { EventManager::Instance()->Init(LocationService::Instance()->CurWorldTime()); });
    co_await engine::Wait::EndOfFrame();

    // 16. Audio ads.
    RaiseProgressCap(0.95f);
    OdeeoAdsManager::Instance()->Initialize(FirebaseRemoteConfig.ODEEOAudioAds.value_or(ODEEOAudioAds{}));
    co_await engine::Wait::EndOfFrame();

    // 17. Loading completed; an app-open ad for a player who has played enough.
    RaiseProgressCap(1.0f);
    AnalyticService::Instance()->D0LoadingCompleted();
    const auto& adsData = FirebaseRemoteConfig.GoogleMobileAdsData;
    bool openAds = adsData && adsData->EnableOpenAds;
    if (!users->userData->IsNoAds && openAds && users->UserPlayedCount() >= FirebaseRemoteConfig.AdsFirstShow) {
        auto google = GoogleAdsManager::Instance();
        co_await Done(e, google->Start(&GoogleAdsManager::IShowAppOpenAd));
    }
    // The home screen's pictures are read during the last pause, so it shows at once.
    if (GoesHome()) engine::UiSystem::Get(e).PrepareAtlases({"home", "ui"});
    co_await engine::Wait::Seconds(waits.beforeHomeWait);

    // 18. Home for a player past the tutorial; otherwise the next tutorial match,
    // under the loading view until the match closes every view.
    FinalBranch();
    DebugLogService::LogError("Gameservice: loading game success !!");
}

bool GameService::GoesHome() { return IsFinishTutorial() && TutorialSession() < 1; }

void GameService::FinalBranch() {
    if (!GoesHome()) {
        RestartGamePlayWithNewSkin();
        return;
    }
    auto gui = GUIManagerBase::instance();
    gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    gui->HideGUI(GUIName::GUI_LoadingHandler);
    if (EventManager::Instance()->HasSleepingAward()) gui->ShowGUI(GUIName::GUI_DailyCollectCoinHandler);
}

engine::Routine GameService::ICheckEvent() {
    double start = GetEngine().Time().unscaledTime;
    auto location = LocationService::Instance();
    while (!location->isWorldTimeSuccess && NetworkReachable() && GetEngine().Time().unscaledTime - start < 3.0)
        co_await engine::Wait::Frames(1);
    EventManager::Instance()->Init(location->CurWorldTime());
}

engine::Routine GameService::ICheckInitFirebase() {
    double start = GetEngine().Time().unscaledTime;
    while (!FirebaseManager::Instance()->IsInitialized()) {
        // The client's dependency check has no limit of its own; past this start-up
        // goes on and the remote values come from their defaults.
        if (GetEngine().Time().unscaledTime - start >= StartupWaits::Get().cloudClientWait) {
            engine::Log::Warn("The cloud-services client did not start in time; going on without it");
            co_return;
        }
        co_await engine::Wait::EndOfFrame();
        co_await engine::Wait::Frames(1);
    }
}

engine::Routine GameService::ICheckRemoteConfig() {
    double start = GetEngine().Time().unscaledTime;
    auto firebase = FirebaseManager::Instance();
    const double bound = StartupWaits::Get().remoteConfigWait;
    while (GetEngine().Time().unscaledTime - start < bound && !firebase->IsRemoteConfigFetchComplete() &&
           NetworkReachable())
        co_await engine::Wait::Frames(1);
    FirebaseRemoteConfig = firebase->ParseConfig<FirebaseConfig>();
    HasRemoteConfig = true;
}

engine::Routine GameService::ICheckUpdateVersion() {
    if (!HasRemoteConfig || FirebaseRemoteConfig.IsReviewing || !FirebaseRemoteConfig.UpdateVersion) co_return;
    UpdateVersionConfig& update = *FirebaseRemoteConfig.UpdateVersion;
    updateCheckDone_ = true;
    const std::string url = update.AndroidUrl;
    auto openStore = engine::Callback<>(this, [url] { engine::OpenUrl(url); });
    MessagePopup::Data data;
    data.TitleId = "ID_GUI_MESSAGE_UPDATE";
    data.MessageId = "ID_GUI_MESSAGE_UPDATE_DESC";
    data.AutoClose = false;
    data.OnOkAction = openStore;
    if (update.ForceUpdate && update.ForceUpdate->GetValueGreaterEqualTo(kGameVersion)) {
        // A forced update stops start-up here for the rest of the run.
        updateCheckDone_ = false;
        GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MessagePopupHandler, {data});
    } else if (update.NotifyUpdate && update.NotifyUpdate->GetValueGreaterEqualTo(kGameVersion)) {
        updateCheckDone_ = false;
        data.OnCloseAction = engine::Callback<>(this, [this] { updateCheckDone_ = true; });
        GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MessagePopupHandler, {data});
    }
    while (!updateCheckDone_) co_await engine::Wait::Frames(1);
}

void GameService::RepairLoadout() {
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;
    auto& fishes = *GameConfigManager::Instance()->FishDataConfig;
    auto& assets = *GameConfigManager::Instance()->FishAssetsConfig;
    if (users->BladeLevel() != 1) users->SetBladeLevel(1);
    if (auto fish = fishes.GetDefaultFish()) {
        if (!users->IsFishUnlocked(fish->Id)) users->UnlockFish(fish->Id, false);
        if (doc.FishIdSelected.empty()) users->SelectFish(fish->Id);
    }
    if (auto blade = fishes.GetDefaultBlade()) {
        if (!users->IsBladeUnlocked(blade->Id)) users->UnlockBlade(blade->Id, false);
        if (doc.BladeIdSelected.empty()) users->SelectBlade(blade->Id);
    }
    if (auto trail = fishes.GetDefaultTrail()) {
        if (doc.TrailIdSelected.empty()) users->SelectTrail(trail->Id);
        if (!users->IsTrailUnlocked(trail->Id)) users->UnlockTrail(trail->Id, false);
    }
    if (users->IsMapPassProgression("atlantic")) users->ActivateOceanMap();
    auto reset = [&](const std::string& selected, bool exists, const std::optional<std::string>& fallback,
                     void (UserDataService::*select)(const std::string&)) {
        if (exists || !fallback) return;
        engine::Log::Warn("Saved selection '{}' no longer exists; using '{}'", selected, *fallback);
        ((*users).*select)(*fallback);
    };
    auto idOf = [](const auto& row) { return row ? std::optional<std::string>(row->Id) : std::nullopt; };
    reset(doc.FishIdSelected,
          fishes.GetFishById(doc.FishIdSelected).has_value() && assets.FindFishAssetById(doc.FishIdSelected),
          idOf(fishes.GetDefaultFish()), &UserDataService::SelectFish);
    reset(doc.BladeIdSelected,
          fishes.GetBladeById(doc.BladeIdSelected).has_value() && assets.FindBladeAssetById(doc.BladeIdSelected),
          idOf(fishes.GetDefaultBlade()), &UserDataService::SelectBlade);
    reset(doc.TrailIdSelected,
          fishes.GetTrailById(doc.TrailIdSelected).has_value() && assets.FindTrailAssetById(doc.TrailIdSelected),
          idOf(fishes.GetDefaultTrail()), &UserDataService::SelectTrail);
    std::optional<std::string> firstMap =
        fishes.MapDatas.empty() ? std::nullopt : std::optional<std::string>(fishes.MapDatas.front().Id);
    reset(doc.MapIdSelected, fishes.GetMapById(doc.MapIdSelected) && assets.FindMapAssetById(doc.MapIdSelected),
          firstMap, &UserDataService::SelectMap);
    users->IsWatchingAds(false);
}
