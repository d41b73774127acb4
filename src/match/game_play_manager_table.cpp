// The match driver's table of every fish; MatchRanking ranks them.
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"

void GamePlayManager::AddPlayer(const std::string& id, engine::Ref<FishBehavior> fish) {
    PlayerList.TryAdd(id, std::move(fish));
    NotifyPointChanged(id);
}

// The entry leaves PlayerList before the ranking forgets it and is refreshed, so that refresh runs
// on a table without the fish.
void GamePlayManager::RemovePlayer(const std::string& id) {
    PlayerList.Remove(id);
    ranking_.Forget(id);
    NotifyPointChanged("");
}

void GamePlayManager::NotifyPointChanged(const std::string& id, float, bool) { ranking_.Refresh(id); }

// Kills every listed fish but the player's; with no Player, the id "0" is spared instead. Each id
// is looked up again, so one with no entry left is skipped.
void GamePlayManager::RemoveAllPlayer() {
    std::string playerId = Player ? Player->Data.Id : std::string("0");
    for (const std::string& id : PlayerList.Keys()) {
        if (id == playerId) continue;
        auto* fish = PlayerList.Get(id);
        if (fish && *fish) (*fish)->Killed(nullptr);
    }
}
