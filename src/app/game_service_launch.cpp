// The coordinator's match launch: the play and replay entries with their gates,
// the preparation of a match (road refresh, counters, bot picks, matchmaking), the
// gameplay scene and its driver, and the ways back to the menu scene.
#include "app/game_service.h"

#include "data/bot_level_config.h"
#include "data/bot_name_config.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"  // layering: the app launches the match
#include "screens/random_nationality.h"  // layering: the app opens the matchmaking screen
#include "platform/reachability.h"
#include "platform/services.h"
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/locale/location_service.h"
#include "services/leaderboard_manager.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

constexpr const char* kMainScene = "Main";
constexpr const char* kGamePlayScene = "GamePlay";

// With no platform services installed the network counts as reachable, so matchmaking is not
// blocked in such a setup.
bool Reachable() {
    return !platform::Services::HasCurrent() || platform::Services::Current().Reachability().IsReachable();
}

bool InGamePlayScene(engine::Engine& e) { return e.ActiveScene() && e.ActiveScene()->name == kGamePlayScene; }

// The result can be null for an unknown id, so callers test it; both play paths then treat the
// match as a normal one, not an endless one.
const MapData* MapById(const std::string& id) { return GameConfigManager::Instance()->FishDataConfig->GetMapById(id); }

}  // namespace

// The user document must be loaded before this is called. The tests run left to right and stop at
// the first failure, so an empty name never reaches the completion or progression lookups.
bool GameService::CheckMiniGame() const {
    auto users = UserDataService::Instance();
    const std::string& game = users->userData->CurMiniGame;
    return !game.empty() && !users->IsMiniGameComplete(game) && users->IsMiniGamePassProgression(game) &&
           HasMiniGameScene(game);
}

// The scene name is the part before the first underscore: "Race_3" looks for the scene "Race".
// Without an underscore find returns npos and substr keeps the whole name. PlayMiniGame cuts the
// name the same way, and the two must stay in step.
bool GameService::HasMiniGameScene(const std::string& miniGameName) const {
    // A mini game whose scene is not in this build never takes over Play.
    return !miniGameName.empty() && GetEngine().HasScene(miniGameName.substr(0, miniGameName.find('_')));
}

// The gates run in a fixed order: the offline offer stops everything, then a due mini game
// replaces the match, and only then is the chosen loadout used. The arguments are ignored when
// either gate takes over.
void GameService::PlayGame(const std::string& playerName, const std::string& fishId, const std::string& bladeId,
                           const std::string& mapId) {
    engine::LogDebug("--> call play game");
    if (IsOfflineOffer()) {
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OnlineOfferPopupHandler);
        return;
    }
    if (CheckMiniGame()) {
        PlayMiniGame(UserDataService::Instance()->userData->CurMiniGame);
        return;
    }
    Start(&GameService::ICheckBeforePlay, playerName, fishId, bladeId, mapId);
}

// The strings are taken by value because the routine goes on after PlayGame has returned, when
// references to the caller's strings might no longer be valid.
engine::Routine GameService::ICheckBeforePlay(std::string playerName, std::string fishId, std::string bladeId,
                                              std::string mapId) {
    co_await engine::Wait::EndOfFrame();
    engine::Engine& e = GetEngine();
    // When play is pressed from inside a match, the running driver is cleared before the session
    // it was started with is overwritten below.
    if (InGamePlayScene(e))
        if (auto driver = GamePlayManager::instance()) driver->ClearAll();
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;
    CurrentSession.PlayerName = playerName;
    CurrentSession.FishId = fishId;
    CurrentSession.BladeId = bladeId;
    CurrentSession.MapId = mapId;
    // PlayGame has no trail argument, so the trail comes from the saved selection.
    CurrentSession.TrailId = doc.TrailIdSelected;
    // The map has to be selected before the launch starts, because IStartLoadGamePlay copies the
    // saved MapIdSelected into the pool request.
    users->SelectMap(mapId);
    users->SetMatchPlayerName(playerName);
    users->AddFishIdPlayed(fishId);
    users->Save(true);
    // The leaderboard's database goes offline for a match on a timed map.
    const MapData* map = MapById(mapId);
    if (map && map->MapMode == MapMode::Endless) {
        ShowGamePlayEndless();
    } else {
        if (LeaderboardManager::IsInstanceValid()) LeaderboardManager::instance()->CloseDb();
        ShowGamePlay();
    }
    AnalyticService::Instance()->OnClickPlayGame();
}

// Unlike PlayGame, an offline offer leads home here instead of opening the popup. The loadout is
// re-read from the saved selections, so a change made since the last match takes effect, while
// PlayerName stays as the session already has it.
void GameService::Replay() {
    if (IsOfflineOffer()) {
        Home();
        return;
    }
    if (CheckMiniGame()) {
        PlayMiniGame(UserDataService::Instance()->userData->CurMiniGame);
        return;
    }
    const UserData& doc = *UserDataService::Instance()->userData;
    CurrentSession.FishId = doc.FishIdSelected;
    CurrentSession.BladeId = doc.BladeIdSelected;
    CurrentSession.TrailId = doc.TrailIdSelected;
    CurrentSession.MapId = doc.MapIdSelected;
    const MapData* map = MapById(CurrentSession.MapId);
    if (map && map->MapMode == MapMode::Endless)
        ContinueEndless();
    else
        ShowGamePlay();
    AnalyticService::Instance()->OnClickPlayGame();
}

void GameService::ContinueEndless() {
    UserDataService::Instance()->CheckEndlessData();
    ShowGamePlayEndless();
}

// Builds a whole new session instead of using the saved loadout. It starts from the first row of
// each table and the default trail, then overrides parts of that by the number of matches played.
// FinalBranch uses it at start-up for a player still in the tutorial.
void GameService::RestartGamePlayWithNewSkin() {
    const FishDataConfig& content = *GameConfigManager::Instance()->FishDataConfig;
    auto users = UserDataService::Instance();
    SessionData session;
    session.PlayerName = users->userData->PlayerName;
    if (!content.FishDatas.empty()) session.FishId = content.FishDatas.front().Id;
    if (!content.BladeDatas.empty()) session.BladeId = content.BladeDatas.front().Id;
    if (!content.MapDatas.empty()) session.MapId = content.MapDatas.front().Id;
    if (auto trail = content.GetDefaultTrail()) session.TrailId = trail->Id;

    int played = users->UserPlayedCount();
    const auto& tutorial = FirebaseRemoteConfig.sessionTutorial;
    // The played count is the index into the tutorial's fish list, so this bound keeps the access
    // in range. With 3 fish and 1 match played, FishId[1] is taken and the second session event is
    // sent. From 3 matches on, the first fish of the table stays.
    if (tutorial && played < static_cast<int>(tutorial->FishId.size())) {
        session.FishId = tutorial->FishId[static_cast<std::size_t>(played)];
        auto analytics = AnalyticService::Instance();
        if (played == 0) analytics->PassTutorial_Session1();
        if (played == 1) analytics->PassTutorial_Session2();
        if (played == 2) analytics->PassTutorial_Session3();
    }
    // The very first match keeps the first blade and the default trail; later ones draw both at
    // random. A draw that returns nothing leaves the earlier choice in place.
    if (played > 0) {
        if (auto blade = content.RandomBaldeIntutorial()) session.BladeId = blade->Id;
        if (auto trail = content.RandomTrail()) session.TrailId = trail->Id;
    }
    // The session is replaced in one go, before ShowGamePlay, because PrepareMatch and the pool
    // request read CurrentSession.
    CurrentSession = session;
    users->AddFishOffer(session.FishId);
    users->AddFishIdPlayed(session.FishId);
    users->Save(true);
    ShowGamePlay();
}

// The log line is written first and does not depend on analytics, which may not exist yet or any
// more.
void GameService::ReportFailure(const char* tag, const std::exception& ex) {
    engine::Log::Error("{}:: {}", tag, ex.what());
    if (auto analytics = AnalyticService::instance()) analytics->FireException(tag, ex.what());
}

// Sets up everything that must be settled before scenes change: road, counters, mode, bots and, if
// due, the matchmaking view. It may throw; ShowGamePlay and ShowGamePlayEndless catch that and
// launch the match with whatever was prepared by then.
void GameService::PrepareMatch(bool endless) {
    auto users = UserDataService::Instance();
    // An unknown map skips this block, so the current event and both roads stay as they were.
    // Otherwise just one road is refreshed: the event's own, or the main one for a default map.
    if (const MapData* map = MapById(CurrentSession.MapId)) {
        MapEvent event = map->ShopData.MapEvent;
        auto events = ProgressionMapEventManager::Instance();
        events->SetCurrentEvent(event);
        if (event != MapEvent::Default)
            events->RefreshProgressStatus(true, event);
        else
            ProgressionMapManager::Instance()->RefreshProgressStatus(true, false);
    }
    users->CountPlayedMatch();
    // The mode starts as offline and is raised to online further down only if matchmaking is due
    // and the network is reachable.
    GameplayMode = endless ? GameMode::EndlessOffline : GameMode::Offline;

    GameConfigManager& config = *GameConfigManager::Instance();
    // The context borrows raw pointers to tables that the config manager holds, so it is meant for
    // this call and should not be kept beyond them.
    BotAppearContext context;
    context.fishData = config.FishDataConfig.get();
    context.fishAssets = config.FishAssetsConfig.get();
    context.currentIndexProgression = users->userData->CurrentIndexProgression;
    context.isFishUnlocked = [users](const std::string& id) { return users->IsFishUnlocked(id); };
    config.BotLevelConfig->RandomBotAppear(users->UserPlayedCount(), context);
    auto location = LocationService::Instance();
    config.BotNameConfig->RandomNewBotName(location->GetCountryCode());
    if (endless) users->CheckEndlessData();

    // Matchmaking needs the finished tutorial plus either the remote switch or a played count
    // above the tutorial list's length. With 3 listed fish, a count of 3 gives 0 and fails, while
    // 4 gives -1 and passes.
    if (IsFinishTutorial() && (FirebaseRemoteConfig.AB_Matching || TutorialSession() < 0)) {
        users->CountMatchTowardsLevelProgress();
        auto gui = GUIManagerBase::instance();
        if (Reachable()) {
            GameplayMode = endless ? GameMode::EndlessOnline : GameMode::Online;
            location->RefeshLocation();
            if (gui) {
                // Views are closed first, since CloseAll after ShowGUI would take the matchmaking
                // view away again.
                gui->CloseAll();
                RandomNationality::Data data;
                data.botNames = config.BotNameConfig->GetDistinctBotName();
                gui->ShowGUI(GUIName::GUI_RandomNationalityHandler, {data});
            }
        } else if (gui) {
            gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
        }
    }
}

// IsStartLoadGamePlay lets one launch run at a time: a second press returns before it can count
// another match or start a second load. IStartLoadGamePlay clears the flag on both of its exits,
// and any new exit there must do so too, or play stays blocked.
void GameService::ShowGamePlay() {
    if (IsStartLoadGamePlay) return;
    IsStartLoadGamePlay = true;
    try {
        PrepareMatch(false);
    } catch (const std::exception& ex) {
        ReportFailure("loading_gameplay_normal", ex);
    }
    Start(&GameService::IStartLoadGamePlay);
}

// Shares the guard flag with ShowGamePlay, so a normal and an endless launch cannot overlap
// either.
void GameService::ShowGamePlayEndless() {
    if (IsStartLoadGamePlay) return;
    IsStartLoadGamePlay = true;
    try {
        PrepareMatch(true);
    } catch (const std::exception& ex) {
        ReportFailure("loading_gameplay_endless", ex);
    }
    Start(&GameService::IStartLoadGamePlay);
}

// Runs the launch in order: leave the old match, build the pools, load the gameplay scene, then
// start its driver. The pools come before the scene so that they exist when Init runs.
engine::Routine GameService::IStartLoadGamePlay() {
    engine::Engine& e = GetEngine();
    co_await engine::Wait::EndOfFrame();
    // A replay passes through the menu scene first, because a single-mode load of it replaces the
    // old gameplay scene before new pools are made. The extra frames let that change settle.
    if (InGamePlayScene(e)) {
        co_await ILoadScene(kMainScene, {});
        co_await engine::Wait::EndOfFrame();
        co_await engine::Wait::EndOfFrame();
    } else {
        co_await engine::Wait::EndOfFrame();
    }
    try {
        PoolSession pools;
        pools.MapId = CurrentSession.MapId;
        pools.FishId = CurrentSession.FishId;
        pools.BladeId = CurrentSession.BladeId;
        pools.TrailId = CurrentSession.TrailId;
        pools.MapIdSelected = UserDataService::Instance()->userData->MapIdSelected;
        GamePoolManager::Instance()->CreatePool(pools);
    } catch (const std::exception& ex) {
        ReportFailure("create_pool", ex);
        // This exit skips the last line of the routine, so the flag is cleared here; otherwise no
        // later match could start.
        IsStartLoadGamePlay = false;
        Home();
        co_return;
    }
    co_await engine::Wait::EndOfFrame();
    co_await ILoadScene(kGamePlayScene, {});
    co_await engine::Wait::EndOfFrame();
    try {
        GamePlayManager::Instance()->Init();
    } catch (const std::exception& ex) {
        // Home only starts a routine and returns, so control still reaches the line below that
        // clears the flag.
        ReportFailure("init_gameplay", ex);
        Home();
    }
    IsStartLoadGamePlay = false;
}

// Checks the load once a frame until it is done or has failed. The callback runs and the routine
// ends in either case, as they do when no load object was returned, so callers go on after a
// failed load and cannot take its end as proof of success.
engine::Routine GameService::ILoadScene(std::string sceneName, engine::Callback<> onCompleteCallback) {
    auto load = GetEngine().LoadScene(sceneName, engine::LoadMode::Single);
    while (load && !load->done && !load->failed) co_await engine::Wait::Frames(1);
    co_await engine::Wait::EndOfFrame();
    if (load && load->failed) engine::Log::Error("The scene '{}' did not load", sceneName);
    onCompleteCallback();
}

void GameService::PlayMiniGame(const std::string& miniGameName) {
    std::string scene = miniGameName.substr(0, miniGameName.find('_'));
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    Start(&GameService::WaitLoading, scene);
}

// The loading view stays up for a second and through the menu load, and is closed just before the
// mini game's scene is requested. That last load is not awaited.
engine::Routine GameService::WaitLoading(std::string scene) {
    co_await engine::Wait::Seconds(1.0);
    co_await ILoadScene(kMainScene, {});
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
    auto gui = GUIManagerBase::instance();
    if (gui) gui->CloseAll();
    if (GetEngine().HasScene(scene)) {
        GetEngine().LoadScene(scene, engine::LoadMode::Single);
    } else {
        // A mini game that is not in this build leads back home, not to an empty screen.
        engine::Log::Error("No scene for the mini game '{}'", scene);
        if (gui) gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    }
}

void GameService::Home() { Start(&GameService::IGoToMain, GUIName::GUI_ChoseFishHandler); }

void GameService::Shop() { Start(&GameService::IGoToMain, GUIName::GUI_ShopHandler); }

// The menu scene is loaded before any view is shown, and old views are closed before the new one
// opens. Home and Shop differ only in the view they pass.
engine::Routine GameService::IGoToMain(int view) {
    co_await ILoadScene(kMainScene, {});
    if (auto gui = GUIManagerBase::instance()) {
        gui->CloseAll();
        // A destination not in this build (the shop, for now) falls back to home.
        gui->ShowGUI(gui->Handler(view) ? view : GUIName::GUI_ChoseFishHandler);
    }
    // Coming back to the menu also ends an online session; outside a connected lobby this does
    // nothing.
    TryDisconnect();
}
