#pragma once
// An arena fish steered by the game: every regular bot, boss, boss clone and bounty
// fish. Its difficulty row sets how far it looks, how often it re-thinks, what it
// prefers to chase and when it rushes; it picks targets with a circle query, follows
// navigation paths (the agent walks them by itself) and aims its facing at the next
// corner.
#include "data/bot_rows.h"
#include "data/match_enums.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_path.h"
#include "fish/fish_behavior.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Object;
class RandomStream;
}  // namespace engine
class TemplateCatalog;

class BotController : public FishBehavior {
public:
    // The scan buffer's size: colliders beyond it are not seen.
    static constexpr std::size_t ScanSlots = 30;

    BotLevelBase BotLevel;
    std::string BotID;
    TargetEnum curTargetType = TargetEnum::None;
    // The chased collider; none while wandering or idle.
    engine::Ref<engine::Collider2D> CurTargetCollider;
    bool isAI = true;
    float timeIntervalScan = 0;
    float timeIntervalUpdate = 0;
    float timeDelayInput = 0;
    glm::vec2 nextPosition{0, 0};
    float dist = 0;
    glm::vec2 debugScanPos{0, 0};
    float debugScanRadius = 0;
    engine::NavPath curPath;
    std::vector<glm::vec2> corners;
    int index = 0;
    bool isUseSkillInGamePlay = false;

    bool IsAI() const { return isAI; }
    void IsAI(bool value) { isAI = value; }
    // Pickups while the energy fraction is at or below PercentSwitchTarget, else fish.
    TargetEnum priorityTargetType() const;

    // ---- Overrides, in slot order --------------------------------------------------
    void FrameUpdate() override;
    void Move(glm::vec2 direction, std::optional<float> angle = std::nullopt) override;
    bool CanCatchFish(FishBehavior& fishKilled) override;
    void UpdateEnergy(float value) override;
    void UpdateKill(FishBehavior& fishKilled) override;
    void Killed(FishBehavior* Killer) override;
    void UpdatePoint(int point) override;
    void AddScale(float scale) override;
    void ReturnToPool() override;
    // Places the bot, stores its row and sets the fish up; the online bot replaces it.
    virtual void InitBot(const BotLevelBase& botLevel, const FishBase& fishBase, glm::vec2 position);

    // The pooled bot object: a fish with this controller and every arena fish part.
    static engine::Object* BuildObject(engine::Object* parent);
    // Registers BuildObject as the template of the "bot" pool.
    static void RegisterTemplate(TemplateCatalog& catalog);

    // Removal without a killer (map events).
    void ForceKilled();
    void CheckAndResetTarget(TargetEnum type);
    void ResetScan();

protected:
    void Scan();
    void Wander();
    void TrackingTarget();
    void MoveToTaget(glm::vec2 point);
    void UpdateMoveAndFacingWithDir();
    bool IsTargetTimeout();
    // Drops the target: no collider, type None, scan at once.
    void DropTarget();
    float EnergyFraction() const;
    float DrawPathInterval();
    engine::RandomStream& Random() const;
};
