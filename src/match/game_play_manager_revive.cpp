// The match driver: bringing the player back, by the revive popup's answer or a
// passive skill, and the revive offer's rules and price. Once the outcome is
// decided a revive is ignored.
#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/log.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"
#include "save/user_data_service.h"

#include <limits>

namespace {

const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }
const UserData& Doc() { return *UserDataService::Instance()->userData; }
const FirebaseConfig& Remote() { return GameService::Instance()->FirebaseRemoteConfig; }

void PlaySfx(const char* name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

}  // namespace

bool GamePlayManager::IsShowRevive() {
    if (!Remote().AB_Revive) return false;
    if (!IsEndlessMode()) return true;
    const UserData& doc = Doc();
    if (doc.isPayUser) return totalRevive < 5;
    GameConfigManager::Instance()->GamePlayConfig->TotalRevivePerMap = doc.isGetRevideCharm ? 2 : 1;
    return totalRevive < Tuning().TotalRevivePerMap && doc.reviveInEndless < Tuning().EndlessReviveCap;
}

void GamePlayManager::RevivePlayer() {
    if (outcomeDecided) return;
    loseRunning = false;
    PushBotsAway();
    if (Player) Player->Revive(Tuning().ReviveShieldTimeout);
    totalRevive += 1;
    CurState(GameState::Playing);
    AllowPausePopup(true);
    ShowUIWithState(GameState::Playing);
    ShowRelicSkillButtonAgain();
    PlaySfx("bgStartGame");
}

void GamePlayManager::ReviveFromPassiveSkill() {
    if (outcomeDecided) return;
    if (Player) Player->Revive(Tuning().TimeSheildAfterReviveFromPassiveSkill);
    ShowRelicSkillButtonAgain();
    CurState(GameState::Playing);
    ShowUIWithState(GameState::Playing);
    PlaySfx("bgStartGame");
}

void GamePlayManager::ShowRelicSkillButtonAgain() {
    if (CurMapData().MapMode != MapMode::Relic || skillBlade == SkillsBladeEnum::None) return;
    ShowActiveSkillButton(true);
    OnSkillSliderReset.Invoke();
}

void GamePlayManager::CheckDiamondReviveForPayUser() {
    if (!Doc().isPayUser) return;
    payUserReviveCount += 1;
    // Doubles at each offer, held at the largest whole number instead of overflowing.
    if (payUserReviveCount == 1)
        diamondUserPayForRevive = 1;
    else if (diamondUserPayForRevive > std::numeric_limits<int>::max() / 2)
        diamondUserPayForRevive = std::numeric_limits<int>::max();
    else
        diamondUserPayForRevive *= 2;
}

void GamePlayManager::EnableReviveCharm(bool isOn) { UserDataService::Instance()->SetReviveCharm(isOn); }

void GamePlayManager::OnReviveAccepted() {
    if (!isReviveShowing) return;
    EndPlayerBladeEffects();
    RevivePlayer();
    isReviveAccepted = true;
    isReviveShowing = false;
    AllowPausePopup(true);
    if (IsEndlessMode()) {
        UserDataService::Instance()->CountEndlessRevive();
    }
}
