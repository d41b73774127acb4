/*
 * Decides whether a revive may be offered, prices it, and brings the player back. An accepted
 * offer goes through Accepted, which has the driver revive the player, while a revive by skill has
 * its own path without the offer's bookkeeping. Each path returns the match to the playing state,
 * and the counters that limit later offers live in the driver and the saved document.
 */
#include "match/match_revive.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "fish/bot_manager.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"
#include "save/user_data_service.h"

#include <limits>

namespace {

const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }
const UserData& Doc() { return *UserDataService::Instance()->userData; }

void PlaySfx(const char* name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

}  // namespace

bool MatchRevive::Offered() {
    // The remote switch overrules everything else; outside the endless mode it is the whole test.
    if (!GameService::Instance()->FirebaseRemoteConfig.AB_Revive) return false;
    if (!match_.IsEndlessMode()) return true;
    const UserData& doc = Doc();
    // Paying users have a limit of 5 revives a match and skip the limits below.
    if (doc.isPayUser) return match_.totalRevive < 5;
    // Has to come before the return, which reads this value back through Tuning. With the charm
    // the limit is 2, so after one revive another is offered if the saved endless count is still
    // below its own cap.
    GameConfigManager::Instance()->GamePlayConfig->TotalRevivePerMap = doc.isGetRevideCharm ? 2 : 1;
    return match_.totalRevive < Tuning().TotalRevivePerMap && doc.reviveInEndless < Tuning().EndlessReviveCap;
}

void MatchRevive::Revive() {
    GamePlayManager& m = match_;
    // Once the outcome is decided, a late revive must not set the match playing again.
    if (m.outcomeDecided) return;
    m.loseRunning = false;
    if (auto bots = BotManager::instance()) bots->MoveBotAwayfromPlayer();
    if (m.Player) m.Player->Revive(Tuning().ReviveShieldTimeout);
    m.totalRevive += 1;
    m.CurState(GameState::Playing);
    m.hud_.AllowPausePopup(true);
    m.ShowUIWithState(GameState::Playing);
    ShowRelicSkillButtonAgain();
    PlaySfx("bgStartGame");
}

// Uses its own shield time and does not raise totalRevive, so a revive by skill uses up none of
// the offers.
void MatchRevive::ReviveBySkill() {
    GamePlayManager& m = match_;
    if (m.outcomeDecided) return;
    if (m.Player) m.Player->Revive(Tuning().TimeSheildAfterReviveFromPassiveSkill);
    ShowRelicSkillButtonAgain();
    m.CurState(GameState::Playing);
    m.ShowUIWithState(GameState::Playing);
    PlaySfx("bgStartGame");
}

void MatchRevive::ShowRelicSkillButtonAgain() {
    GamePlayManager& m = match_;
    // Just a relic map with a blade skill chosen has the button to bring back; its slider is reset
    // along with it.
    if (m.CurMapData().MapMode != MapMode::Relic || m.skillBlade == SkillsBladeEnum::None) return;
    m.hud_.ShowActiveSkillButton(true);
    m.OnSkillSliderReset.Invoke();
}

void MatchRevive::NextDiamondPrice() {
    GamePlayManager& m = match_;
    // The price runs 1, 2, 4, 8 over successive calls. With a 32-bit int the 31st call gives
    // 1073741824, which is above half the maximum, so the 32nd gives 2147483647 and the price
    // stays there.
    if (!Doc().isPayUser) return;
    m.payUserReviveCount += 1;
    // Doubles at each offer, held at the largest whole number instead of overflowing.
    if (m.payUserReviveCount == 1)
        m.diamondUserPayForRevive = 1;
    else if (m.diamondUserPayForRevive > std::numeric_limits<int>::max() / 2)
        m.diamondUserPayForRevive = std::numeric_limits<int>::max();
    else
        m.diamondUserPayForRevive *= 2;
}

void MatchRevive::Accepted() {
    GamePlayManager& m = match_;
    // Clearing this flag below makes a repeated accept do nothing, so one offer gives one revive.
    if (!m.isReviveShowing) return;
    // The blade effects of the lost life are ended before the player comes back.
    m.EndPlayerBladeEffects();
    m.RevivePlayer();
    m.isReviveAccepted = true;
    m.isReviveShowing = false;
    m.hud_.AllowPausePopup(true);
    // Endless revives are also counted in the user data, which Offered checks against the endless
    // cap.
    if (m.IsEndlessMode()) UserDataService::Instance()->CountEndlessRevive();
}
