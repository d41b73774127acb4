#pragma once
// The ruins map's big-boss runs, in the form the match has so far: when a run
// starts (by the match clock and the player's boss kills) and the flag that one is
// under way, set for every run and cleared when its crossing time is over, so runs
// never overlap. The big boss itself, its lane and the three ruins bosses come
// with the ruins mode; until then a run here is only its timing.
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

class MapRuinsMode : public SingletonMono<MapRuinsMode> {
public:
    GFRAMEWORK_TYPE_NAME(MapRuinsMode)

    bool isBeginEvent = false;        // the first run has started
    bool isSpawnBoss = false;         // a run is under way
    bool isKill3BossInTime = false;   // three boss kills with 31 s or more left
    bool spawnBossFirstTime = false;  // the three ruins bosses were spawned
    float moveTime = 10;              // one crossing, in seconds

    // One frame's decisions, from the match seconds left and the player's boss kills.
    void Step(float secondsLeft, int killBossCount);
    // Starts a run unless one is under way.
    void StartRun();

    void Update() override;

private:
    engine::Routine IRun();
};
