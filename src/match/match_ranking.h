#pragma once
// The match driver's ranking: every fish's points as last told, sorted best first;
// each fish wears the crown of its place, the driver learns the player's place, and
// the head-up display shows the top five with the player's points.
#include "data/fish_point.h"
#include "match/fish_table.h"

#include <string>

class GamePlayManager;

class MatchRanking {
public:
    explicit MatchRanking(GamePlayManager& match) : match_(match) {}

    void Clear() { points_.Clear(); }
    void Forget(const std::string& id) { points_.Remove(id); }
    // Takes the fish's points now (an id not on the driver's table changes
    // nothing), then ranks everyone again.
    void Refresh(const std::string& id);

private:
    GamePlayManager& match_;
    FishTable<FishPoint> points_;
};
