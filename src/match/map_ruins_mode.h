#pragma once
// The ruins map's boss story. Late in the match a huge big boss crosses the arena
// along the lane of the player's height; after its first crossing three ruins
// bosses come and the player has until 31 s are left to kill all three. Doing so
// brings the big boss back as a fish that can be killed; failing brings it back
// untouchable, run after run. Driven each frame from the match clock and the
// player's boss kills (the map's main boss counts too).
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/vec2.hpp>

#include <string>

class BotController;
namespace engine {
class Object;
}

class MapRuinsMode : public SingletonMono<MapRuinsMode> {
public:
    GFRAMEWORK_TYPE_NAME(MapRuinsMode)

    static constexpr const char* BigBossRecord = "sheikBigBoss";
    static constexpr const char* BigBossBlade = "enchanted";
    static constexpr const char* BigBossTrail = "skull";
    static constexpr const char* BigBossName = "Big Boss Sheik";

    bool isBeginEvent = false;        // the first run has started
    bool isSpawnBoss = false;         // a run is under way
    bool isKill3BossInTime = false;   // three boss kills with 31 s or more left
    bool spawnBossFirstTime = false;  // the three ruins bosses were spawned
    float moveTime = 10;              // one crossing, in seconds
    glm::vec2 firstPos{0, 0}, endPos{0, 0};
    float angleBoss = 0;
    // The crossing big boss, only while it lives: dropped at its death, so a pooled
    // object reused by another bot is never moved or removed by a finished run.
    engine::Ref<BotController> botController;
    engine::Ref<engine::Object> bossIns;
    // Crossings begun and completed, and the big bosses killed, for the match dump.
    int runsStarted = 0, crossingsDone = 0, bigBossKilled = 0;

    // One frame's decisions, from the match seconds left and the player's boss kills.
    void Step(float secondsLeft, int killBossCount);
    // Starts a run unless one is under way.
    void StartRun();
    // The big boss while it is the same life that this mode made; clears the
    // reference (and counts the kill) once it died or its object went to another bot.
    BotController* LiveBigBoss();
    // The big boss crossing now, if any (for the dump and the autoplayer).
    bool IsCrossing() const { return crossing_; }

    void Update() override;

private:
    engine::Routine IRun();
    // The pooled big boss, placed at its lane's entry point; null (error logged) when
    // no pooled bot is free.
    BotController* SpawnBigBoss(int killBossCount);
    void HideWarnings();
    void ShowWarning();
    void AfterFirstRun();
    int KillBossCount() const;

    std::string bigBossId_;
    int bigBossSerial_ = 0;
    bool crossing_ = false;
};
