#pragma once
// Every fish of an arena match: the player's, the bots and bosses. It keeps the fish's
// identity, speed, energy, size, kills, combo, blade level and skills, sets the fish
// up, orders its frame and hands each duty to a collaborator of its own (motion,
// shield, kill rule, scoring, blade levels, growth, feeding, skills); input and
// intelligence live in the subclasses, the look in the FishRenderer child. Operations
// are virtual so online variants can replace them and still call the base versions
// (FishBehavior::Rush and the like); the collaborators call them through the fish.
#include "data/fish_base.h"
#include "data/match_enums.h"
#include "data/skill_enum.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "fish/fish_blade_progress.h"
#include "fish/fish_feeding.h"
#include "fish/fish_growth.h"
#include "fish/fish_kill_rule.h"
#include "fish/fish_motion.h"
#include "fish/fish_scoring.h"
#include "fish/fish_shield.h"
#include "fish/fish_skills.h"
#include "fish/skill_count_behavior.h"
#include "fish/skill_effect_behavior.h"

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class NavMeshAgent;
class Rigidbody2D;
class Object;
}  // namespace engine

class FishRenderer;
class Collectable;
class GoldenFish;
class MinifishBehavior;
class SnowBallBase;

class FishBehavior : public engine::Component {
public:
    // Energy a rushing fish loses a second, before its drain factor.
    static constexpr float REDUCE_ENERGY_PER_SECOND = 10;

    FishBehavior();
    ~FishBehavior() override;

    // ---- Data, in declaration order ------------------------------------------------
    FishBase Data;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::NavMeshAgent> agent;
    int CurKill = 0;
    int CurCoinCollected = 0;
    int CurHeadCollected = 0;
    int CurCombo = 0;
    float timeCombo = 0;
    int CurFishNeedForUpgrade = 0;
    int CurBladeLevel = 1;
    float CurSpeed = 0;
    float CurEnergy = 0;
    glm::vec2 CurDirection{0, 0};
    float CurAngle = 0;
    float CurScale = 1;
    float plusScale = 0;
    float plusSpeed = 0;
    float plusSpeedRush = 0;
    float negativeSpeed = 0;
    float percentSpeedRush = 1;
    // Snowball map (rolling and pushing balls).
    bool isSlowingSpeed = false;
    bool isScalingBall = false;
    float timeRollingBall = 0;
    float timeDestroyBall = 0;
    float targetSpeedRollBall = 0;
    float percentSpeedRollBall = 0;
    float percentScaleBall = 0;
    float maxScaleBall = 0;
    float sizeBall = 0;
    float timeUseSnowBall = 0;
    bool isPushBall = false;
    bool isUseBuffSnowLv3 = false;
    bool isUseBuffSnowLv2 = false;
    bool isUseBuffSnowLv1 = false;
    float minScaleBall = 0;
    bool isDelayPushBall = false;
    // The balls this fish object pushed and the heads they collected, for the match
    // dump (revives included; the player's fish is made anew for each match).
    int snowBallsPushed = 0;
    int snowBallHeads = 0;
    // Relic blade skills.
    bool isUseEngineHeart = false;
    engine::TweenRef tween;  // the blade spin of CircleOfDeath
    // Online catch-up.
    float latencySpeed = 0;
    float latencyTime = 0;
    bool isRushing = false;
    bool isDead = false;
    bool isInited = false;
    engine::Ref<FishRenderer> fishRenderer;
    glm::vec2 curPosition{0, 0};
    int lastPointFishKilled = 0;
    float minScale = 1;
    float importalTimeout = 0;
    float gainX2SpeedAndEnergy10s = 0;
    float gainBlade50Percent10s = 0;
    float timeAddForSkill = 0;
    bool isStartBladeSkill = true;
    bool useSkillBladeFirtTime = false;
    float timeUseSkillInterval = 0;
    engine::Callback<> UseSkillBlade;
    SkillsBladeEnum skillBlade = SkillsBladeEnum::None;
    bool isActiveSkillBlade = false;
    bool isCoolDownSkillBlade = false;
    bool isZoomCameraBySkill = false;
    int targetLayer = 0;  // layer mask struck by DemonBlood
    float range = 0;
    std::vector<engine::Ref<engine::Collider2D>> rangeCheck;
    float rushIntervalSkill = 0;
    float rushSkillTime = 0;
    float percentEnergyComsume = 1;
    float percentAlgaeEnergyGain = 1;
    float percentSushiEnergyGain = 1;
    float bonusEnergyGain = 0;
    bool isFromDart = false;
    float precentPoint = 1;
    int maxGainMiniBossPerKill = 0;
    std::map<SkillEnum, SkillEffectBehavior> ListSkillEffect;
    std::map<SkillEnum, SkillCountBehavior> ListSkillCount;
    std::map<SkillsBladeEnum, SkillEffectBehavior> ListSkillBladeEffect;
    bool isPlayer = false;
    std::vector<engine::Ref<MinifishBehavior>> ListMiniFish;
    bool isActiveBlockDead = false;

    // ---- Read-only views -----------------------------------------------------------
    bool IsRushing() const { return isRushing; }
    // False while the fish has ImmortalForever or shield time left.
    bool CanCatch() const;
    float FinalSpeed() const { return CurSpeed + plusSpeed - negativeSpeed; }
    // Set up, alive, and the match is in Tututorial, Playing or End.
    bool CanMove() const;
    // Walking speed with the match's speed factor; rushing speed with percentSpeedRush.
    float WalkSpeed() const;
    float RushSpeed() const;
    // The speed the agent is given this frame (capped for every fish but the player).
    float AgentSpeed() const;

    // ---- Engine callbacks ----------------------------------------------------------
    void Update() override { FrameUpdate(); }

    // ---- Virtual operations, in slot order -----------------------------------------
    virtual void Init(const FishBase& data, glm::vec2 position);
    virtual void Continue(const FishData& fishData);
    virtual void InitMiniFish();
    virtual void Revive(float timeImportal);
    // The per-frame update; subclasses run it only while CanMove.
    virtual void FrameUpdate();
    virtual void ReverseUpdate() {}
    virtual void CheckSkillBladeEffect(float deltaTime);
    virtual void OnBodyCollider2D(engine::Collider2D& other) {}
    // The blade-contact handler: the kill rule.
    virtual void OnWordCollider2D(engine::Collider2D& other);
    virtual void OnRootCollider2D(engine::Collider2D& other) {}
    virtual void Move(glm::vec2 direction, std::optional<float> angle = std::nullopt);
    virtual bool CanCatchFish(FishBehavior& fishKilled) { return true; }
    virtual void Rush(bool isActive);
    virtual void SpawnSnowBall(bool isActive);
    virtual void UpdateEnergy(float value);
    virtual void ConsumeCollectable(Collectable& collectable);
    virtual void CollectSushi(Collectable& collectable);
    virtual void CollectAlgae(Collectable& collectable);
    virtual void CollectCoin(int coinValue, glm::vec3 position);
    virtual void OnCollideGoldenFish(GoldenFish& goldenFish) {}
    virtual void UpdateKill(FishBehavior& fishKilled);
    virtual void UpdateBladeLevel(int level) {}
    virtual void ResetFishEvent();
    virtual void SetNewParentForMinifish(MinifishBehavior& minifish);
    virtual void UpdateCombo();
    virtual void Killed(FishBehavior* Killer);
    virtual void UpgradeFishSword();
    virtual void UpdatePoint(int point);
    virtual void UpdateCoin(int coin);
    virtual void AddScale(float scale);
    virtual void CheckSkillList() {}
    virtual void CheckMaxCombo();
    virtual void CheckPassiveSkillMiniFishAtInit(bool isUpgrade);
    virtual void RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade);
    // Passive skills: the entry points the fish calls at its moments (equip, pickup,
    // kill, death, level, points, shield, attack, rush); each runs the fish's skills.
    virtual void CheckPassiveSkill();
    virtual void RunPassiveSkill(SkillEnum skill, bool isActive);
    virtual void CheckPassiveSkillEquip(bool isRevive);
    virtual void CheckPassiveSkillPerAlgae();
    virtual void CheckPassiveSkillPerSushi();
    virtual void RunPassiveSkillPerSushi(SkillEnum skill);
    virtual void RunPassiveSkillPerAlgae(SkillEnum skill);
    virtual void CheckPassiveSkillPerKill(const FishBase& fishKilled);
    virtual void RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled);
    // True when a skill holds off the defeat (also left in isActiveBlockDead).
    virtual bool CheckPassiveSkillWhenDie();
    virtual bool RunPassiveSkillWhenDie(SkillEnum skill);
    virtual void CheckPassiveSkillWhenLevelUp();
    virtual bool CheckPassiveSkillWhenGetPoint(int point);
    // No skill answers to points; the trigger is kept for the skills that may.
    bool RunPassiveSkillWhenGetPoint(SkillEnum skill, int point);
    // True when a break-shield skill keeps the shield.
    virtual bool CheckPassiveSkillWhenBreakShield();
    virtual bool RunPassiveSKillWhenBreakShield(SkillEnum skill);
    // True when a when-attacked skill blocks the attacker.
    virtual bool CheckPassiveSkillWhenAttacked(FishBehavior& attacker);
    virtual bool RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior& attacker);
    virtual void RemovePassiveSkillTemporary();
    virtual void RemovePassiveSkill(SkillEnum skill);
    virtual void SpawnDartFloating(bool isFromPlayer);
    virtual void SpawnDartForward();
    virtual void SpawnInkFloating();
    virtual void SpawnChillyWaveFloating(bool isFromPlayer);
    virtual void SpawnTrailBuffSpeedFloating(bool isFromPlayer);
    virtual void SpawnGiftBoxTrapFloating(bool isFromPlayer);
    virtual void SpawnVacuumAlgae();
    virtual void SpawnFrontShield();
    virtual void SpawnTrailBuffSpeedSelf();
    virtual void SwapFishBody();
    virtual void CheckVisionOnBladeLevel(int bladeLevel) {}
    virtual void CheckPercentPointOnBladeLevel(int bladeLevel);
    virtual void OnFishGotInk() {}
    virtual void OnFishGotChillyWave();
    virtual void OnFishGotTrailBuffSpeed();
    virtual void OnFishGotGiftBoxTrap();
    virtual void ReviveAndResetCurrentBladeProgress();
    virtual void ReturnToPool();
    virtual void ActiveBladeSkill(SkillsBladeEnum skill);
    virtual void StartCheckSkillBlade();

    // Rush skill triggers: each rush frame, the start and the end of a rush.
    virtual void CheckPassiveSkillWhenRush(float deltaTime);
    virtual void RunPassiveSkillWhenStartRush();
    virtual void StopPassiveSkillWhenEndRush();
    virtual void RunPassiveSkillEquip(SkillEnum skill, bool isRevive);
    virtual void RunPassiveSkillWhenLevelUp(SkillEnum skill);
    virtual void RunPassiveSkillWhenRush(SkillEnum skill, float timeDelta);
    // Counts the timed skill effects down and ends those that run out.
    virtual void CheckSkillEffect(float deltaTime);
    // The relic map's blade-skill cooldown.
    virtual void CheckTimeUseSkill();

    // Skill list edits (map events, companions, the top combo).
    void AddSkillEvent(SkillEnum skill, bool checkDuplicate);
    void RemoveSkillEvent(SkillEnum skill);
    void AddSkill(SkillEnum skill, bool checkDuplicate);
    bool HasSkill(SkillEnum skill) const { return Data.FishData.HasSkill(skill); }
    void RunCheckConditionRemoveSkill(SkillEnum skill);
    // Asks the bot spawner for a small copy of this boss.
    void SpawnClone();
    // The skills' counters of firings and cue turns (the dump and the cues read them).
    FishSkills& Skills() { return skills_; }
    const FishSkills& Skills() const { return skills_; }
    void CountSkillFired(SkillEnum skill) { skills_.CountFired(skill); }

    // ---- Non-virtual operations ----------------------------------------------------
    void TeleportFishToPos(glm::vec2 pos);
    void LatencyFishPos(float speed, float latency);
    void ResetScale();
    // Applies clamp(CurScale + plusScale, minScale, max) to the transform.
    void ResetCurScale();
    int GetEnergyCollectable(Collectable& collectable) const;
    // One frame's pickup query around the fish.
    void CheckCollectable();

    // Kill rule helpers.
    bool CanBlockAttack(FishBehavior& attacker);
    void TriggerBreakShield();
    void TriggerCheckKillFromDart(engine::Collider2D& collision, float& dartCurrentTime);
    void CheckUpdateBlade();
    void ShowFishRemain();
    void ActiveShieldRevive();
    void AddFishHeadByGenerate(int numberOfHead);
    void AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                          int curBladeLevel);
    float MaxScaleForFish() const;

    // Look, forwarded to the renderer.
    engine::Object* GetFishBody() const;
    std::vector<std::string> listFishHead() const;
    void SetCrown(int rank);
    void SetFishState(FishState state);
    void SetFishNameColor(glm::vec4 c);
    void SetShieldActive(bool isActive);
    glm::vec2 GetPositionInScreen() const;

    // Snowball map: buffs, blade level, throw cooldown and throw (none on other maps).
    void CheckBuffSnowBall();
    void RandomBladeLevelSnowBall();
    void CheckTimeSnowBall();
    void SnowBall();
    // The set-up of a life on the snowball map: the buff draw and the ball's tuning.
    void SetUpSnowBall();
    // The ball being rolled on this fish's blade (armed, not yet pushed), if any.
    SnowBallBase* CarriedSnowBall() const;

    glm::vec2 Position() const;

protected:
    // The match's mode and state, asked of the match driver when one runs.
    static MapMode CurrentMapMode();
    static std::string CurrentMapId();
    static bool MatchOutcomeDecided();
    static float SpeedFactor();
    static float MaxSpeedForBots();
    void UpdateAgent();
    void CountDownTimers(float dt);
    void JoinOwnGroup();
    // A blade touch on something that is not a living fish: a golden fish is caught.
    void OnTouchGoldenFish(engine::Object& touched);
    // Sends this fish's companions after the fish it killed.
    void CheckTargetMiniFish(FishBehavior& fishKilled);
    // A companion stops following and goes back to its pool, hidden.
    void RecycleMiniFish(MinifishBehavior& minifish);

    // Relic blade skills (fish_behavior_blade_skills.cpp): the blade id's skill for
    // the bots' schedule, the bot's opening use, the DemonBlood strike, and the end
    // of each skill, which undoes what its firing changed.
    void CheckTrueSkill();
    engine::Routine CheckUseBladeSkillWhenBegin();
    engine::Routine SkillDemon();
    void EndBladeSkill(SkillsBladeEnum skill);
    void SpinBladePivot(float fromAngle);
    // After a skill's end: a bot starts its cooldown; the local player's display does.
    virtual void BladeSkillEnded(SkillsBladeEnum skill);
    void ShowBladeSkillAura(SkillsBladeEnum skill);
    void HideBladeSkillAura();
    void ShowDemonStrike(float radius);
    // What a running skill changed, kept to be given back at its end.
    float bladeSkillMoveSpeed_ = 0;
    glm::vec3 bladeMountPosition_{0, 0, 0};
    engine::Ref<engine::Object> bladeMount_, bladePivot_;
    engine::Ref<engine::Object> bladeSkillAura_;

private:
    // The collaborators ask the match through the fish, as the fish itself does.
    friend class FishMotion;
    friend class FishShield;
    friend class FishKillRule;
    friend class FishScoring;
    friend class FishBladeProgress;
    friend class FishGrowth;
    friend class FishFeeding;
    friend class FishSkills;

    FishMotion motion_{*this};
    FishShield shield_{*this};
    FishKillRule killRule_{*this};
    FishScoring scoring_{*this};
    FishBladeProgress blade_{*this};
    FishGrowth growth_{*this};
    FishFeeding feeding_{*this};
    FishSkills skills_{*this};
};
