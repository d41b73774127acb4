// The match driver's public relays to the head-up display (MatchHud presents it).
#include "match/game_play_manager.h"

// The display is updated before the event is raised, so listeners run after it; they receive the
// kill count but not the combo.
void GamePlayManager::UpdatePlayerKill(int kill, int curCombo) {
    hud_.Kill(kill, curCombo);
    PlayerUpdateSkillAction.Invoke(kill);
}

void GamePlayManager::UpdatePlayerEnergy(float current, float max) { hud_.Energy(current, max); }
void GamePlayManager::UpdatePlayerCoin(int coin) { hud_.Coin(coin); }
void GamePlayManager::ToggleUIInput(bool isOn) { hud_.InputAlpha(isOn); }
void GamePlayManager::SetIconSkill() { hud_.SkillIcon(); }
void GamePlayManager::MoveByJoystick() { hud_.SteerByJoystick(); }

// End and Win share one flag, and the states other than these and the tutorial pass false for
// both.
void GamePlayManager::ShowUIWithState(GameState state) {
    hud_.ShowForState(state == GameState::Tututorial, state == GameState::End || state == GameState::Win,
                      CurMapData().MapMode == MapMode::SnowBall);
}
