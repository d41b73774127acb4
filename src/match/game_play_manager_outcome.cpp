// The match driver: death and the outcome of the match. Once the outcome is
// decided, later deaths and revives of the player are ignored, so the outcome
// runs once.
#include "app/audio/audio_controller.h"
#include "app/game_mode.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"
#include "save/player_prefs_helper.h"
#include "screens/revive_popup.h"
#include "screens/endless/endless_tutorial.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }
// Looked up afresh on each call, so a read after a wait sees the save as it is then, not as it was
// when the match began.
const UserData& Doc() { return *UserDataService::Instance()->userData; }
const FirebaseConfig& Remote() { return GameService::Instance()->FirebaseRemoteConfig; }
std::string SessionMapId() { return GameService::Instance()->CurrentSession.MapId; }

void PlaySfx(const char* name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

void StopMusic() {
    if (auto audio = AudioController::instance()) audio->StopBgMusic();
}

// The body copy carries its crown on a child of that name.
void HideCrownOf(engine::Object& body) {
    // The loop doesn't stop at the first match, so a body with several children of that name has
    // them all hidden, and one with none is left as it is.
    for (const auto& child : body.Children())
        if (child->name == "CrownParent") child->SetActive(false);
}

}  // namespace

void GamePlayManager::EndPlayerBladeEffects() {
    if (Player && !Player->ListSkillBladeEffect.empty()) Player->CheckSkillBladeEffect(1000);
    // The skill timer is reset whether or not an effect was running, so the skill
    // is ready again after a revive.
    OnSkillTimerReady.Invoke();
}

// A non-death ending: with false, ILoseProcess skips the death pause, the charm and the revive
// offer and goes straight to the outcome.
void GamePlayManager::WaitingContinue() {
    if (Player) Player->CloneFish();
    Lose(false);
}

// Starts the ending at most once at a time. loseRunning covers the span in which ILoseProcess may
// still be waiting on the death pause or the revive popup; outcomeDecided covers everything after
// it.
void GamePlayManager::Lose(bool isDead) {
    if (outcomeDecided || loseRunning) return;
    loseRunning = true;
    curState = GameState::End;
    if (auto ads = AdsManager::instance()) ads->StartCount = false;
    if (auto audio = AudioController::instance()) audio->StopSFX();
    hud_.LoseStart();
    hud_.ShowActiveSkillButton(false);
    hud_.AllowPausePopup(false);
    // Done before the routine starts, because that routine may open the revive popup, which a
    // later CloseAll would take down again.
    if (auto gui = GUIManagerBase::instance()) gui->CloseAll();
    Start(&GamePlayManager::ILoseProcess, isDead);
}

// Marks a win only while TutorialSession() is negative and isFirstWin is still unset, so repeated
// wins change nothing.
void GamePlayManager::CheckFirstWin() {
    if (GameService::Instance()->TutorialSession() >= 0 || Doc().isFirstWin) return;
    UserDataService::Instance()->MarkFirstWin();
    engine::Log::Info("----> Check first win :: {}", Doc().isFirstWin);
}

// The cap itself is excluded: with a cap of 5, levels 0 to 4 give true and level 5 gives false.
// ILoseEndless asks this before it calls FinishEndlessLevel.
bool GamePlayManager::IsWaitForMiniFish() {
    return IsEndlessMode() && Doc().levelEndless < Tuning().EndlessCapLevel;
}

bool GamePlayManager::IsWaitForMiniFishFirstBonus() {
    return IsEndlessMode() && Doc().levelEndless == 0 && !Doc().listEndlessMiniFish.empty();
}

// May add nothing, when no row comes back or its id is blank, so callers can't count on the list
// having grown.
void GamePlayManager::AddRandomMiniFish() {
    const MiniFishData* mini = GameConfigManager::Instance()->FishDataConfig->GetMiniFishRandom();
    if (!mini) return;
    // npos comes back for an empty id as well as for one made up of whitespace; an id such as " a"
    // gives 1 and counts as filled.
    bool blank = mini->Id.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!blank) UserDataService::Instance()->AddEndlessMiniFish(mini->Id);
}

// Runs the ending as a chain of ways out. A used charm or an accepted revive returns early with
// outcomeDecided still false, so the match goes on and can be lost again later. Otherwise control
// reaches the endless or the timed ending.
engine::Routine GamePlayManager::ILoseProcess(bool isDead) {
    // 1. The death pause, on scaled time, so the slow motion stretches it.
    if (isDead) {
        if (Player && Player->CloneFishBeforeKilled) HideCrownOf(*Player->CloneFishBeforeKilled);
        co_await engine::Wait::Seconds(Tuning().TimeDeadAnim);
        // timeGamePlay holds the time left, so the difference is the time played: 90 in total with
        // 80 left means 10 played.
        float played = totalTimeGamePlay - timeGamePlay;
        // With a threshold of 15 and a total of 90, a death with 80 left counts as early and one
        // with 50 left as normal. A death exactly on the threshold, or a later one with 1 or less
        // left, sends neither event.
        if (played < Tuning().TimeplayToRevive) {
            UserDataService::Instance()->SetLostBefore15s(true);
            AnalyticService::Instance()->LoseBefore15s(SessionMapId());
        } else if (played > Tuning().TimeplayToRevive && timeGamePlay > 1) {
            AnalyticService::Instance()->LoseNormal(SessionMapId());
        }
    }

    // 2. The revive charm, once a match.
    if (isDead && Doc().isGetRevideCharm && !isReviveByReviveCharm) {
        hud_.ShowReviveCharmEffect(true);
        PlaySfx("reviveCharm");
        co_await engine::Wait::Seconds(2.2);
        EndPlayerBladeEffects();
        RevivePlayer();
        engine::Log::Info("revive charm ----> ");
        // Undoes the block that Lose put on the pause popup, since play resumes here.
        hud_.AllowPausePopup(true);
        hud_.ShowReviveCharmEffect(false);
        isReviveByReviveCharm = true;
        co_return;
    }

    // 3. The revive offer.
    if (isDead && IsShowRevive()) {
        if (auto ads = AdsManager::instance()) ads->HideBannerAdsGamePlay(false);
        // Raised before the popup opens, because the popup's callbacks are what end the wait
        // below.
        isReviveShowing = true;
        isReviveAccepted = false;
        // With a cap of 3 and 1 revive used in the run, the popup gets 2. Outside endless mode it
        // gets 0.
        int left = IsEndlessMode() ? Tuning().EndlessReviveCap - Doc().reviveInEndless : 0;
        hud_.AllowPausePopup(false);
        CheckDiamondReviveForPayUser();
        RevivePopup::Data data;
        data.NumberOfReviveLeft = left;
        data.OnRevive = engine::Callback<>(this, [this] { revive_.Accepted(); });
        data.OnSkip = engine::Callback<>(this, [this] {
            isReviveShowing = false;
            // A player who skips gets no game-over notice: IGameOverBeat then leaves out its
            // two-second wait. Init turns the effect back on for the next match.
            isShowEndGameEffect = false;
        });
        ShowView(GUIName::GUI_ReviveHandler, {data});

        while (isReviveShowing) co_await engine::Wait::Frames(1);
        // The popup's zoom-out runs on game time, which an interstitial stops: let
        // it end first, or the popup would stand frozen through the ad and over the
        // result screen that follows.
        if (!isReviveAccepted) {
            // Measured on unscaled time, so the limit still runs out if game time stands still and
            // the popup never finishes hiding.
            const double since = GetEngine().Time().unscaledTime;
            auto closing = [] {
                auto gui = GUIManagerBase::instance();
                auto* handler = gui ? gui->Handler(GUIName::GUI_ReviveHandler) : nullptr;
                // False when the GUI manager or the handler is gone, which ends the wait at once.
                return handler && handler->status == GFramework::GUI::GUIStatus::Hiding;
            };
            while (closing() && GetEngine().Time().unscaledTime - since < kReviveCloseWait)
                co_await engine::Wait::Frames(1);
        }
        if (isReviveAccepted) {
            if (Remote().AB_EnableBannerAdsGameplay)
                if (auto ads = AdsManager::instance()) ads->ShowBannerAdsGamePlay();
            co_return;
        }
    }

    // Set before either ending starts, since both wait for seconds and a call to Lose in that time
    // must do nothing.
    outcomeDecided = true;
    if (IsEndlessMode())
        co_await ILoseEndless(isDead);
    else
        co_await ITimedOutcome(isDead);
}

engine::Routine GamePlayManager::ITimedOutcome(bool isDead) {
    // Read before the player is removed and IWinBeat empties the arena, so the verdict rests on
    // the ranking at the end of play.
    bool isWin = !isDead && PlayerRanking == 1;
    EndPlayerBladeEffects();
    if (Player) RemovePlayer(Player->Data.Id);
    if (isWin) {
        CheckFirstWin();
        co_await IWinBeat(MatchHud::Notice::Win);
        // Relic maps report the selected blade, other maps the map id.
        if (CurMapData().MapMode == MapMode::Relic)
            AnalyticService::Instance()->WinNomalRelic(Doc().BladeIdSelected);
        else
            AnalyticService::Instance()->WinNormal(SessionMapId());
    } else {
        // Alive but not ranked first: time ran out. The fish is hidden here, then this case shares
        // the game-over beat with a death.
        if (!isDead) {
            if (Player) Player->SetActive(false);
            AnalyticService::Instance()->WinTimeOut(SessionMapId());
        }
        co_await IGameOverBeat();
    }
    if (LuckyDrawDue()) co_await IShowLuckyDraw();
    co_await IEndGameAds();
    UpdateEndGame(isWin);
    ShowEndGame(isWin);
    CurState(GameState::Pausing);
    // Comes last because it returns the player's fish to the pool; booking and showing the result
    // must happen before that.
    ClearAll();
}

// Ranking plays no part here: being alive at the end means the level is won, and a death ends the
// run.
engine::Routine GamePlayManager::ILoseEndless(bool isDead) {
    if (Player) RemovePlayer(Player->Data.Id);
    if (isDead) {
        co_await IGameOverBeat();
    } else {
        co_await IWinBeat(MatchHud::Notice::WinEndless);
        AnalyticService::Instance()->WinNormal(SessionMapId());
        if (IsWaitForMiniFish()) {
            AddRandomMiniFish();
            const auto& list = Doc().listEndlessMiniFish;
            // The list can still be empty when no companion could be added; the bonus popup is
            // then left out.
            if (!list.empty()) {
                hud_.AllowPausePopup(false);
                // Raised before the call, so that a callback firing at once still ends the loop
                // below.
                waitForMiniFishPopup = true;
                ShowMiniFishBonus(engine::Callback<>(this, [this] {
                    waitForMiniFishPopup = false;
                    hud_.AllowPausePopup(true);
                }));
                while (waitForMiniFishPopup) co_await engine::Wait::Frames(1);
            }
        }
    }
    auto users = UserDataService::Instance();
    // Stored before the highest-point check and the level's finish, so both work from this run's
    // points.
    if (Player) users->SetEndlessPoint(Player->Data.Point);
    users->CheckEndlessHighestPoint();
    users->FinishEndlessLevel(isDead);
    if (isDead) {
        EndlessTutorial::SetPlayerDead();
        users->FireEndEndlessEvent();
        // The stored key lets the event go out once per install's saved preferences; saving right
        // away keeps a restart from sending it again.
        if (PlayerPrefsHelper::GetInt("FirstTimeEndlessEnd", 0) == 0) {
            AnalyticService::Instance()->LogEvent("endless_first_end", ANALYTIC_MODULE::FIREBASE);
            PlayerPrefsHelper::SetInt("FirstTimeEndlessEnd", 1);
            PlayerPrefsHelper::Save();
        }
    }
    co_await IEndGameAds();
    // Takes "won", while ShowEndgameEndless on the next line takes "dead", so the flag is inverted
    // here only.
    UpdateEndGame(!isDead);
    ShowEndgameEndless(isDead);
    CurState(GameState::Pausing);
    ClearAll();
}

// The arena empties, the win notice shows and the fanfare plays out.
engine::Routine GamePlayManager::IWinBeat(MatchHud::Notice notice) {
    curState = GameState::Win;
    RemoveAllPlayer();
    // With the 2.5 seconds at the end, the whole beat lasts 3 seconds of game time.
    co_await engine::Wait::Seconds(0.5);
    hud_.ShowNotice(notice);
    StopMusic();
    PlaySfx("win");
    co_await engine::Wait::Seconds(2.5);
}

// The game-over notice (when the effect is on), its sound and the end state.
engine::Routine GamePlayManager::IGameOverBeat() {
    // With the effect off there is no wait at all, and the sound and the end state follow at once.
    if (isShowEndGameEffect) {
        hud_.ShowNotice(MatchHud::Notice::GameOver);
        co_await engine::Wait::Seconds(2.0);
    }
    StopMusic();
    PlaySfx("GameOver");
    CurState(GameState::End);
}

// The gameplay banner goes before the full-screen ad between match and results.
engine::Routine GamePlayManager::IEndGameAds() {
    if (Remote().AB_EnableBannerAdsGameplay)
        if (auto ads = AdsManager::instance()) ads->HideBannerAdsGamePlay(true);
    co_await IShowFullAds();
}
