// The fish's set-up and life, and the look operations it forwards to its renderer.
#include "fish/fish_behavior.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera_2d.h"
#include "fish/blade.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

#include <algorithm>

FishBehavior::FishBehavior() = default;
FishBehavior::~FishBehavior() = default;

bool FishBehavior::CanCatch() const { return shield_.CanCatch(); }

// End counts as movable, so fish keep swimming once the match is over. Before the first Init has
// finished, isInited holds them still.
bool FishBehavior::CanMove() const {
    if (!isInited || isDead) return false;
    GameState state = FishMatch::Current().State();
    return state == GameState::Tututorial || state == GameState::Playing || state == GameState::End;
}

// These wrappers ask the running match on each call and keep no copy, so a change of mode or state
// is seen at once.
MapMode FishBehavior::CurrentMapMode() { return FishMatch::Current().Mode(); }
std::string FishBehavior::CurrentMapId() { return FishMatch::Current().MapId(); }
bool FishBehavior::MatchOutcomeDecided() { return FishMatch::Current().IsOutcomeDecided(); }
float FishBehavior::SpeedFactor() { return FishServices::ScaleSpeed(); }
float FishBehavior::MaxSpeedForBots() { return FishMatch::Current().MaxScaleSpeed(); }

float FishBehavior::WalkSpeed() const { return motion_.WalkSpeed(); }
float FishBehavior::RushSpeed() const { return motion_.RushSpeed(); }

float FishBehavior::MaxScaleForFish() const { return growth_.MaxScaleForFish(); }

// Sets up a new life on an object that may have lived before, so it resets fields one by one
// instead of relying on their initial values. The plain values come first, then the components and
// the renderer, then the skills, which act on both.
void FishBehavior::Init(const FishBase& data, glm::vec2 position) {
    CurScale = 1;
    isRushing = false;
    isDead = false;
    importalTimeout = 0;
    // Replaced before the energy, renderer and skill steps below, which read it.
    Data = data;
    CurKill = 0;
    CurCoinCollected = 0;
    // The player's saved level is forced into 1 to 3: a saved 0 becomes 1 and a 5 becomes 3. Every
    // other fish starts at 1.
    CurBladeLevel = isPlayer ? std::clamp(FishServices::SavedBladeLevel(), 1, 3) : 1;
    minScale = 1;
    CurSpeed = WalkSpeed();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    curPosition = position;
    rushIntervalSkill = plusScale = plusSpeed = plusSpeedRush = negativeSpeed = 0;
    percentSpeedRush = 1;
    CurCombo = 0;
    timeCombo = 0;
    precentPoint = 1;
    maxGainMiniBossPerKill = 0;
    CurDirection = {0, 0};
    percentEnergyComsume = percentAlgaeEnergyGain = percentSushiEnergyGain = 1;
    bonusEnergyGain = 0;
    // A pooled fish starts its new life without its last life's progress and timers.
    CurFishNeedForUpgrade = 0;
    CurHeadCollected = 0;
    gainX2SpeedAndEnergy10s = gainBlade50Percent10s = 0;
    timeAddForSkill = 0;
    rushSkillTime = 0;
    latencySpeed = latencyTime = 0;
    isActiveBlockDead = false;
    // Every life begins idle with the bots' 2-8 s opening blade skill ahead: a pooled
    // bot must not fire at once on its last life's cooldown or armed use.
    isStartBladeSkill = true;
    // While this is false, CheckTimeUseSkill does nothing and the next StartCheckSkillBlade
    // launches the opening use.
    useSkillBladeFirtTime = false;
    timeUseSkillInterval = 0;
    UseSkillBlade.Reset();
    isActiveSkillBlade = isCoolDownSkillBlade = false;

    // The lists are emptied without running the effects' end callbacks. The resets above already
    // put plusSpeed, percentSpeedRush and percentEnergyComsume back, and the new Data brings its
    // own MoveSpeed.
    ListSkillEffect.clear();
    ListSkillCount.clear();
    ListSkillBladeEffect.clear();
    skills_.ResetFired();

    GetObject().transform.localPosition = glm::vec3(position, 0);
    rb = GetObject().GetComponent<engine::Rigidbody2D>();
    agent = GetObject().GetComponent<engine::NavMeshAgent>();
    fishRenderer = GetObject().GetComponentInChildren<FishRenderer>(true);
    ListMiniFish.clear();
    // Without a renderer the set-up stops here. A fish on its first life then keeps isInited
    // false, and CanMove refuses it.
    if (!fishRenderer) {
        engine::Log::Error("Can't found fishRenderer");
        return;
    }
    if (agent) agent->Warp(position);

    if (CurrentMapMode() == MapMode::SnowBall) {
        SetUpSnowBall();
        // Blades do not kill on the snowball map; a bot reused from another map must
        // not keep the handler it was given there.
        fishRenderer->OnBladeCollider2D.Reset();
    } else {
        fishRenderer->OnBladeCollider2D = {this, [this](engine::Collider2D& c) { OnWordCollider2D(c); }};
    }
    // Body contacts are wired on every map, unlike the blade contacts above. The lambda calls the
    // virtual handler, so a subclass's override receives them.
    fishRenderer->OnFishBodyCollider2D = {this, [this](engine::Collider2D& c) { OnBodyCollider2D(c); }};

    fishRenderer->Init(*this, Data.Name, Data.FishData.AssetId, Data.BladeData.AssetId, CurBladeLevel, Data.IsBoss,
                       Data.CountryCode, Data.TrailData.AssetId);
    if (Data.IsFishEvent) fishRenderer->SetTarget(true);
    // CurScale is 1 and plusScale 0 by now, so the size of an earlier life is overwritten on the
    // transform.
    ResetCurScale();
    JoinOwnGroup();

    SetShieldActive(false);
    CheckPassiveSkill();
    // False marks a new life; Revive passes true to the same check.
    CheckPassiveSkillEquip(false);
    InitMiniFish();

    // A blade without skillInfo gets None, and StartCheckSkillBlade then leaves the fish alone.
    // For bots, CheckTrueSkill later sets this field again from the blade's id.
    skillBlade = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->skill : SkillsBladeEnum::None;
    if (agent) agent->SetEnabled(true);
    // Set last, so that on a first life CanMove stays false until everything above is in place.
    isInited = true;
}

// Swaps the fish's body and stats in the middle of a match. Kills, coins, blade level, scale and
// position are kept, because only FishData is replaced and not the whole of Data.
void FishBehavior::Continue(const FishData& fishData) {
    isRushing = false;
    importalTimeout = 0;
    Data.FishData = fishData;
    CurSpeed = WalkSpeed();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    if (fishRenderer) {
        fishRenderer->ChangeBody(Data.FishData.AssetId);
        fishRenderer->SetFishState(FishState::Move);
    }
    CheckPassiveSkill();
    CheckPassiveSkillEquip(false);
    // The flags change after the passive skills have run on the new FishData, which makes the fish
    // movable again as the last step.
    isDead = false;
    isInited = true;
}

// Brings the same fish back with full energy and timeImportal seconds of protection. Unlike Init,
// it keeps kills, scale and blade level.
void FishBehavior::Revive(float timeImportal) {
    // A rush cut short by death or by the revive itself ends with its rush-end skills,
    // or what they added at its start (a larger body) would stay and stack.
    if (isRushing) {
        isRushing = false;
        StopPassiveSkillWhenEndRush();
    }
    CurSpeed = WalkSpeed();
    CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
    // The field is already full; the virtual call lets an override react to the new value as well.
    UpdateEnergy(CurEnergy);
    importalTimeout = timeImportal;
    isDead = false;
    CurCombo = 0;
    isInited = true;
    CheckPassiveSkillEquip(true);
    tween.Kill(false);
}

// Stopping the routines ends the waits in SkillDemon and CheckUseBladeSkillWhenBegin, so neither
// can fire into the next life of this object.
void FishBehavior::ReturnToPool() {
    if (agent) agent->SetEnabled(false);
    StopAllRoutines();
    GetEngine().Tweens().Kill(&GetObject());
    if (fishRenderer) fishRenderer->ReturnToPool();
    ResetScale();
}

void FishBehavior::ResetScale() { growth_.ResetScale(); }
void FishBehavior::ResetCurScale() { growth_.ResetCurScale(); }

void FishBehavior::JoinOwnGroup() {
    // One fish's colliders never meet each other, and its pickup query lists them last.
    std::vector<engine::Collider2D*> colliders;
    GetObject().GetComponentsInChildren(colliders, true);
    // SkillDemon passes the same number to its overlap query. Colliders added to the fish after
    // this call are not in the group until it runs again.
    for (auto* c : colliders) c->pairGroup = static_cast<int>(Id());
}

glm::vec2 FishBehavior::Position() const {
    glm::vec3 p = GetObject().WorldPosition();
    return {p.x, p.y};
}

engine::Object* FishBehavior::GetFishBody() const { return fishRenderer ? fishRenderer->GetFishBody() : nullptr; }

std::vector<std::string> FishBehavior::listFishHead() const {
    return fishRenderer ? fishRenderer->GetLishHead() : std::vector<std::string>{};
}

void FishBehavior::SetCrown(int rank) {
    if (fishRenderer) fishRenderer->CreateCrown(rank);
}

void FishBehavior::SetFishState(FishState state) {
    if (fishRenderer) fishRenderer->SetFishState(state);
}

void FishBehavior::SetFishNameColor(glm::vec4 c) {
    if (fishRenderer) fishRenderer->SetFishNameColor(c);
}

void FishBehavior::SetShieldActive(bool isActive) { shield_.Show(isActive); }

// Without a main camera the result is (0, 0), so that value alone does not prove a real position.
glm::vec2 FishBehavior::GetPositionInScreen() const {
    engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->WorldToScreen(Position()) : glm::vec2(0, 0);
}

// Undoes the mark Init sets for an event fish, in the data and on the renderer together.
void FishBehavior::ResetFishEvent() {
    Data.IsFishEvent = false;
    if (fishRenderer) fishRenderer->SetTarget(false);
}
