#pragma once
// What an arena fish asks of the match it swims in, and what it reports back: the
// state and map, the bots' speed cap, whether the outcome is decided, the player's
// head-up display figures, the ranking, the loss and the skill revive, the camera.
// The running match driver answers by default; tests and previews install their own.
#include "data/match_enums.h"
#include "data/skill_enum.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Object;
}

class FishMatch {
public:
    virtual ~FishMatch() = default;

    // The installed match, else the match driver of the loaded scene, else a still
    // match (state Ready, map Default: no fish moves).
    static FishMatch& Current();
    // Installs a match for the fish to ask (null goes back to the driver). The
    // caller keeps it alive while installed.
    static void Install(FishMatch* match);

    virtual bool IsRunning() const = 0;
    virtual GameState State() const = 0;
    virtual MapMode Mode() const = 0;
    virtual std::string MapId() const = 0;
    // The speed every fish but the local player's is capped at.
    virtual float MaxScaleSpeed() const = 0;
    // Won, lost or abandoned: the player's deaths and revives no longer count.
    virtual bool IsOutcomeDecided() const = 0;

    // The head-up display's holder of the name tags; null when there is none.
    virtual engine::Object* NameLayer() const = 0;

    virtual void NotifyPointChanged(const std::string& id, float point) = 0;
    virtual void UpdatePlayerEnergy(float current, float max) = 0;
    virtual void UpdatePlayerCoin(int coin) = 0;
    virtual void UpdatePlayerKill(int kill, int curCombo) = 0;
    virtual void ShowKillPoint(int point, glm::vec3 position) = 0;
    virtual void ShowCoinPoint(int coin, glm::vec3 position) = 0;
    virtual void StartInkEffect() = 0;
    virtual void Lose(bool isDead) = 0;
    virtual void ReviveFromPassiveSkill() = 0;

    virtual void ZoomCamera(float duration, float zoomFactor) = 0;
    virtual void SetCameraZoom(float scale, float duration, float delay, bool keepAsBase) = 0;
    virtual void ResetCameraZoom() = 0;
    virtual void ZoomWithKillSnowBall(int killCount) = 0;
    virtual void SlowdownWorld(float duration, float factor) = 0;

    // The relic blade skills and the companions (a test's match may leave them be).
    // The camera eases out by 1 / zoomFactor and back over the duration.
    virtual void ZoomCameraOut(float duration, float zoomFactor) {}
    // The local player's blade skill ran out: the display starts the cooldown.
    virtual void PlayerBladeSkillEnded(SkillsBladeEnum skill) {}
    // The display's skill timer (in use, cooling down); false when there is none.
    virtual bool PlayerSkillTimer(bool& isActive, bool& isCountDown) const { return false; }
    // Whether the player's death now will be answered with a revive offer.
    virtual bool IsShowRevive() const { return false; }
    // The snowball map: the driver's object that flying balls and their bursts go
    // under (null: the scene root), and the player's ball bar and its full effect.
    virtual engine::Object* DriverObject() const { return nullptr; }
    virtual void UpdateSizeBallBar(float current, float max) {}
    virtual void ShowFullSizeBallEffect() {}
};
