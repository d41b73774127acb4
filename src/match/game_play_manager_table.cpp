// The match driver's table of every fish and their ranking.
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"

#include <algorithm>

void GamePlayManager::AddPlayer(const std::string& id, engine::Ref<FishBehavior> fish) {
    PlayerList.TryAdd(id, std::move(fish));
    NotifyPointChanged(id);
}

void GamePlayManager::RemovePlayer(const std::string& id) {
    PlayerList.Remove(id);
    playerPointList.Remove(id);
    NotifyPointChanged("");
}

void GamePlayManager::NotifyPointChanged(const std::string& id, float, bool) {
    if (auto* fish = PlayerList.Get(id); fish && *fish) playerPointList.Set(id, (*fish)->Data.GetFishPoint());
    std::vector<FishPoint> ranking;
    for (auto& [key, point] : playerPointList.Entries()) ranking.push_back(point);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const FishPoint& a, const FishPoint& b) { return a.fPoint > b.fPoint; });
    std::string playerId = Player ? Player->Data.Id : std::string();
    engine::Ref<FishBehavior> local;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        int place = static_cast<int>(i) + 1;
        auto* fish = PlayerList.Get(ranking[i].fID);
        if (!fish || !*fish) continue;
        (*fish)->SetCrown(place);
        if (!playerId.empty() && ranking[i].fID == playerId) {
            PlayerRanking = place;
            local = *fish;
        }
    }
    std::vector<FishPoint> top(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, ranking.size())));
    HudRanking(top, local ? &local->Data.Point : nullptr);
}

void GamePlayManager::RemoveAllPlayer() {
    std::string playerId = Player ? Player->Data.Id : std::string("0");
    for (const std::string& id : PlayerList.Keys()) {
        if (id == playerId) continue;
        auto* fish = PlayerList.Get(id);
        if (fish && *fish) (*fish)->Killed(nullptr);
    }
}
