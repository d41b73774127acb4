/*
 * Rebuilds the whole order of the match each time one fish's points change. The points table is
 * this class's own memory, while the driver's table says which fish are still there to be crowned.
 */
#include "match/match_ranking.h"

#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"

#include <algorithm>
#include <vector>

void MatchRanking::Refresh(const std::string& id) {
    GamePlayManager& m = match_;
    // Just this fish's points are read anew; the others are ranked with the points last stored for
    // them.
    if (auto* fish = m.PlayerList.Get(id); fish && *fish) points_.Set(id, (*fish)->Data.GetFishPoint());
    std::vector<FishPoint> ranking;
    for (auto& [key, point] : points_.Entries()) ranking.push_back(point);
    // Stable, so fish with equal points keep the table's order between them.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const FishPoint& a, const FishPoint& b) { return a.fPoint > b.fPoint; });
    std::string playerId = m.Player ? m.Player->Data.Id : std::string();
    engine::Ref<FishBehavior> local;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        int place = static_cast<int>(i) + 1;
        auto* fish = m.PlayerList.Get(ranking[i].fID);
        // An entry without a live fish still takes up its place: if second place is skipped here,
        // the next fish is still third.
        if (!fish || !*fish) continue;
        (*fish)->SetCrown(place);
        if (!playerId.empty() && ranking[i].fID == playerId) {
            m.PlayerRanking = place;
            local = *fish;
        }
    }
    // With three fish the list holds three; the minimum keeps the range inside the vector.
    std::vector<FishPoint> top(ranking.begin(),
                               ranking.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, ranking.size())));
    // The pointer leads into the fish's own data and is null when the player was not found in the
    // loop.
    m.hud_.Ranking(top, local ? &local->Data.Point : nullptr);
}
