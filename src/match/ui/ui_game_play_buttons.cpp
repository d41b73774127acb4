// The head-up display's buttons: rush or push, the blade skill, and the pause
// popup with its resume and home answers (one guard for the button and the back key).
#include "app/game_mode.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/ui/hud_match.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_time_skill_blade.h"
#include "save/user_data_service.h"
#include "screens/pause_game.h"
#include "services/ads/ads_manager.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

HudMatch& Match() { return HudMatch::Current(); }

GameMode Mode() {
    GameService* game = FindService<GameService>();
    return game ? game->GameplayMode : GameMode::Offline;
}

}  // namespace

void UIGamePlay::OnRushDown() {
    if (IsSnowBallMap())
        OnPushAction.Invoke(true);
    else
        OnRushAction.Invoke(true);
}

void UIGamePlay::OnRushUp() {
    if (IsSnowBallMap())
        OnPushAction.Invoke(false);
    else
        OnRushAction.Invoke(false);
}

void UIGamePlay::OnClickActiveSkill() {
    OnActiveSkillAction.Invoke();
    if (timeSkillBlade) timeSkillBlade->isActive = true;
}

bool UIGamePlay::CanPause() const {
    return Match().IsRunning() && Match().State() == GameState::Playing && CanShowPausePopup && !pauseOpen_;
}

void UIGamePlay::OnRestartClicked() {
    // The button and the back key share one guard: only a running match, while
    // the driver allows it, and not twice.
    if (!CanPause()) return;
    GameService* game = FindService<GameService>();
    bool pause = Mode() == GameMode::Offline;
    if (game && (!game->IsFinishTutorial() || game->TutorialSession() >= 0)) pause = true;
    if (game && game->FirebaseRemoteConfig.IsDiRectRating) pause = true;
    pausedMatch_ = pause;
    if (pause) Match().SetState(GameState::Pausing);
    ShowInputBtn(false);
    CanShowPausePopup = false;
    pauseOpen_ = true;
    homeChosen_ = false;
    PauseGame::Data data;
    data.OnResumClicked = {this, [this] { OnResume(); }};
    data.OnHomeClicked = {this, [this] { OnHome(); }};
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_PauseGameHandler, {data});
}

void UIGamePlay::OnResume() {
    if (!pauseOpen_ || homeChosen_) return;
    pauseOpen_ = false;
    resumedFrame_ = GetEngine().Time().frameCount;
    // Only the pause this display made is undone: a match that ended meanwhile stays ended.
    if (pausedMatch_ && Match().State() == GameState::Pausing) Match().SetState(GameState::Playing);
    pausedMatch_ = false;
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_PauseGameHandler);
    bool playing = Match().IsRunning() && Match().State() == GameState::Playing;
    ShowInputBtn(playing);
    CanShowPausePopup = playing;
}

void UIGamePlay::OnHome() {
    if (!pauseOpen_ || homeChosen_) return;
    homeChosen_ = true;
    GameService* game = FindService<GameService>();
    const FirebaseConfig* remote = game ? &game->FirebaseRemoteConfig : nullptr;
    auto ads = AdsManager::Instance();
    if (remote && remote->AB_EnableBannerAdsGameplay) ads->HideBannerAdsGamePlay(false);
    Match().SetState(GameState::End);
    if (Mode() == GameMode::Multiplayer) {
        engine::Log::Info("Leaving the room from the pause popup");
    } else {
        Match().ClearAll();
        if (game) game->Home();
        // Only a suspended endless run is closed by going home.
        auto users = UserDataService::Instance();
        if (users && users->userData && (Mode() == GameMode::EndlessOnline || Mode() == GameMode::EndlessOffline)) {
            users->LeaveEndlessRun();
            users->Save(false);
        }
    }
    if (remote && remote->AB_ShowAdsBackHome && ads->CooldownIntervalAds > remote->AdsInterval &&
        UserDataService::Instance()->UserPlayedCount() >= remote->AdsFirstShow)
        ads->ShowInterstitialAds("", {});
}

void UIGamePlay::DisconnectBtn() { engine::Log::Info("Leaving the room"); }

void UIGamePlay::KillPlayer() { Match().KillPlayer(); }
