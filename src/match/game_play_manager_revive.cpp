// The match driver's public revive operations (MatchRevive holds the rules).
#include "match/game_play_manager.h"
#include "save/user_data_service.h"

bool GamePlayManager::IsShowRevive() { return revive_.Offered(); }
void GamePlayManager::RevivePlayer() { revive_.Revive(); }
void GamePlayManager::ReviveFromPassiveSkill() { revive_.ReviveBySkill(); }
void GamePlayManager::CheckDiamondReviveForPayUser() { revive_.NextDiamondPrice(); }
void GamePlayManager::EnableReviveCharm(bool isOn) { UserDataService::Instance()->SetReviveCharm(isOn); }
