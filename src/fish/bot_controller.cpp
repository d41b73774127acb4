/*
 * Joins a bot's thinking to its life as a fish. InitBot readies a pooled bot, FrameUpdate paces
 * scanning and path planning with two countdowns, and the overrides adjust the target or inform
 * the manager and match when the fish eats, kills, scores or dies. Scan, TrackingTarget and
 * IsTargetTimeout share curTargetType, CurTargetCollider and nextPosition, so these have to change
 * together. FrameUpdate does nothing until the fish is inited.
 */
#include "fish/bot_controller.h"

#include "data/template_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"
#include "fish/fish_templates.h"
#include "framework/names/tag_name.h"

#include <memory>

void BotController::InitBot(const BotLevelBase& botLevel, const FishBase& fishBase, glm::vec2 position) {
    GetObject().SetWorldPosition({position.x, position.y, 0});
    BotLevel = botLevel;
    nextPosition = position;
    // A pooled bot may still hold the target of its previous life.
    curTargetType = TargetEnum::None;
    CurTargetCollider = nullptr;
    FishBehavior::Init(fishBase, position);
    // Empty countdowns let the first frame that can move scan and plan at once.
    timeIntervalScan = 0;
    timeIntervalUpdate = 0;
    timeDelayInput = 0;
    isAI = true;
    index = 0;
    curPath = {};
    corners.clear();
}

TargetEnum BotController::priorityTargetType() const {
    // The threshold itself counts as low: with a switch point of 0.25 and a maximum of 200, energy
    // 50 asks for pickups and 51 for fish.
    return EnergyFraction() <= BotLevel.PercentSwitchTarget ? TargetEnum::Collectable : TargetEnum::Fish;
}

float BotController::EnergyFraction() const {
    float max = static_cast<float>(Data.FishData.MaxEnergy);
    // A maximum of zero counts as empty instead of dividing by zero.
    return max > 0 ? CurEnergy / max : 0.0f;
}

engine::RandomStream& BotController::Random() const { return GetEngine().Random("bots"); }

float BotController::DrawPathInterval() { return Random().Range(BotLevel.IntervalMin, BotLevel.IntervalMax); }

void BotController::DropTarget() {
    CurTargetCollider = nullptr;
    curTargetType = TargetEnum::None;
    timeIntervalScan = 0;
}

void BotController::FrameUpdate() {
    engine::FrameProfile::SectionTimer timing(engine::FrameProfile::BotThinking);
    if (!isAI || !isInited || isDead) return;
    if (!CanMove()) {
        // The stopped agent also serves as the memory that movement was blocked; the branch below
        // reads it on the first frame the bot can move again.
        if (agent) agent->isStopped = true;
        return;
    }
    FishBehavior::FrameUpdate();
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    timeIntervalScan -= dt;
    timeIntervalUpdate -= dt;
    // The base update may have ended this fish (a pickup can't, but stay safe).
    if (!isInited || isDead) return;

    if (agent && agent->isStopped) {
        // Back from a stretch without movement: think afresh at once.
        agent->isStopped = false;
        // The order matters: the old target has to go before Scan chooses, and TrackingTarget
        // plans the path to whatever Scan chose.
        DropTarget();
        Scan();
        TrackingTarget();
        timeIntervalUpdate = DrawPathInterval();
    } else {
        if (agent) agent->SetPath(curPath);
        UpdateMoveAndFacingWithDir();
        // Decided once, before the scan: a scan that finds prey must still plan the
        // path to it in this same frame.
        bool wanting = curTargetType == TargetEnum::None || curTargetType == TargetEnum::Moving;
        // A bot chasing a fish, player or pickup skips this block, so it follows the path planned
        // when it found the target until IsTargetTimeout ends the chase.
        if (wanting) {
            if (timeIntervalScan <= 0) Scan();
            // Scan zeroes timeIntervalUpdate after choosing, which is what brings the plan into
            // the same frame.
            if (timeIntervalUpdate <= 0) {
                TrackingTarget();
                timeIntervalUpdate = DrawPathInterval();
            }
        }
    }
    if (IsTargetTimeout()) DropTarget();
}

void BotController::Move(glm::vec2 direction, std::optional<float> angle) {
    if (isAI) FishBehavior::Move(direction, angle);
}

bool BotController::CanCatchFish(FishBehavior& fishKilled) {
    return !fishKilled.Data.IsBoss && !fishKilled.Data.IsFishEvent;
}

void BotController::UpdateEnergy(float value) {
    FishBehavior::UpdateEnergy(value);
    // Only the collider goes and the type stays. IsTargetTimeout then finds the target gone and
    // drops it, which leads to a fresh scan. UpdateKill and CheckAndResetTarget rely on the same
    // step.
    if (curTargetType == TargetEnum::Collectable) CurTargetCollider = nullptr;
}

void BotController::UpdateKill(FishBehavior& fishKilled) {
    FishBehavior::UpdateKill(fishKilled);
    Rush(false);
    if (curTargetType == TargetEnum::Fish) CurTargetCollider = nullptr;
}

void BotController::Killed(FishBehavior* Killer) {
    CheckSkillBladeEffect(1000);
    FishBehavior::Killed(Killer);
    if (auto manager = FindManager<BotManager>()) manager->BotDead(BotID);
}

void BotController::ForceKilled() {
    // Killed is bypassed here, so the flags that stop FrameUpdate are set by hand.
    isDead = true;
    isInited = false;
    if (auto manager = FindManager<BotManager>()) manager->BotDead(BotID);
    ReturnToPool();
}

void BotController::UpdatePoint(int point) {
    FishBehavior::UpdatePoint(point);
    // Reported after the base call, so the match gets the points as that call left them.
    FishMatch::Current().NotifyPointChanged(Data.Id, Data.Point);
}

void BotController::AddScale(float scale) {
    if (isAI) FishBehavior::AddScale(scale);
}

void BotController::ReturnToPool() {
    CheckSkillBladeEffect(1000);
    isUseSkillInGamePlay = false;
    useSkillBladeFirtTime = false;
    // The skill record is shared with the blade table: drop this copy's reference
    // only, so the next bot (and the shop) still see the blade's skill.
    Data.BladeData.skillInfo = std::make_shared<SkillBlade>();
    FishBehavior::ReturnToPool();
    FishServices::ReturnToPool(GetObject());
}

engine::Object* BotController::BuildObject(engine::Object* parent) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Object* fish = engine.CreateUnderConstruction("Bot", parent);
    fish->tag = TagName::Bot;
    fish->AddComponent<BotController>();
    FishTemplates::AddFishParts(*fish, false);
    engine.FinishConstruction(fish);
    return fish;
}

void BotController::RegisterTemplate(TemplateCatalog& catalog) {
    catalog.Register("bot", [](engine::Object& parent) { return BuildObject(&parent); });
}

void BotController::CheckAndResetTarget(TargetEnum type) {
    if (type == curTargetType) CurTargetCollider = nullptr;
}

void BotController::ResetScan() { DropTarget(); }
