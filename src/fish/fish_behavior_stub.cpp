/*
 * Gives the FishBehavior members bodies that do no work: the void ones return at once, and those
 * with a result return its value-initialised form, which is false, zero, null or an empty
 * container. Arguments are not read, and reference arguments keep what the caller put in them. No
 * state passes between the methods, so nothing here depends on call order. FishBladeProgress and
 * FishFeeding call several of these members in the middle of their own sequences, and what those
 * calls return decides which of their branches run.
 */
#include "fish/fish_behavior.h"
// Both special members are defaulted here and not in the class body, so they are generated in this
// source file. Any type that a member needs to be complete for its construction or destruction
// must therefore be visible through the include above.
FishBehavior::FishBehavior() = default;
FishBehavior::~FishBehavior() = default;
// For a bool the empty braces mean false, so a caller that asks for permission is refused.
bool FishBehavior::CanCatch() const { return {}; }
bool FishBehavior::CanMove() const { return {}; }
// The same braces give 0.0f for a float, so a caller that multiplies by this speed gets no
// movement and one that divides by it must guard against zero.
float FishBehavior::WalkSpeed() const { return {}; }
float FishBehavior::RushSpeed() const { return {}; }
float FishBehavior::AgentSpeed() const { return {}; }
void FishBehavior::Init(const FishBase& data, glm::vec2 position) {}
void FishBehavior::Continue(const FishData& fishData) {}
void FishBehavior::InitMiniFish() {}
void FishBehavior::Revive(float timeImportal) {}
void FishBehavior::FrameUpdate() {}
void FishBehavior::CheckSkillBladeEffect(float deltaTime) {}
void FishBehavior::OnWordCollider2D(engine::Collider2D& other) {}
void FishBehavior::Move(glm::vec2 direction, std::optional<float> angle) {}
void FishBehavior::Rush(bool isActive) {}
void FishBehavior::SpawnSnowBall(bool isActive) {}
// FishFeeding passes the new total here, CurEnergy plus the gain, and not the gain alone. A body
// that added the value to CurEnergy would count the old energy twice.
void FishBehavior::UpdateEnergy(float value) {}
void FishBehavior::ConsumeCollectable(Collectable& collectable) {}
void FishBehavior::CollectSushi(Collectable& collectable) {}
void FishBehavior::CollectAlgae(Collectable& collectable) {}
void FishBehavior::CollectCoin(int coinValue, glm::vec3 position) {}
void FishBehavior::UpdateKill(FishBehavior& fishKilled) {}
void FishBehavior::ResetFishEvent() {}
void FishBehavior::SetNewParentForMinifish(MinifishBehavior& minifish) {}
void FishBehavior::UpdateCombo() {}
void FishBehavior::Killed(FishBehavior* Killer) {}
void FishBehavior::UpgradeFishSword() {}
// Unlike UpdateEnergy, the callers pass one award: a pickup's PointValue, or the amount for
// generated heads.
void FishBehavior::UpdatePoint(int point) {}
void FishBehavior::UpdateCoin(int coin) {}
void FishBehavior::AddScale(float scale) {}
void FishBehavior::CheckMaxCombo() {}
void FishBehavior::CheckPassiveSkillMiniFishAtInit() {}
void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum skill) {}
void FishBehavior::CheckPassiveSkill() {}
void FishBehavior::RunPassiveSkill(SkillEnum skill, bool isActive) {}
void FishBehavior::CheckPassiveSkillEquip(bool isRevive) {}
void FishBehavior::CheckPassiveSkillPerAlgae() {}
void FishBehavior::CheckPassiveSkillPerSushi() {}
void FishBehavior::RunPassiveSkillPerSushi(SkillEnum skill) {}
void FishBehavior::RunPassiveSkillPerAlgae(SkillEnum skill) {}
void FishBehavior::CheckPassiveSkillPerKill(const FishBase& fishKilled) {}
void FishBehavior::RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled) {}
void FishBehavior::CheckPassiveSkillWhenDie() {}
void FishBehavior::RunPassiveSkillWhenDie(SkillEnum skill) {}
void FishBehavior::CheckPassiveSkillWhenLevelUp() {}
void FishBehavior::CheckPassiveSkillWhenGetPoint() {}
bool FishBehavior::CheckPassiveSkillWhenBreakShield() { return {}; }
bool FishBehavior::RunPassiveSKillWhenBreakShield(SkillEnum skill) { return {}; }
bool FishBehavior::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) { return {}; }
bool FishBehavior::RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior& attacker) { return {}; }
void FishBehavior::RemovePassiveSkillTemporary() {}
void FishBehavior::RemovePassiveSkill(SkillEnum skill) {}
void FishBehavior::SpawnDartFloating(bool isFromPlayer) {}
void FishBehavior::SpawnDartForward() {}
void FishBehavior::SpawnInkFloating() {}
void FishBehavior::SpawnChillyWaveFloating(bool isFromPlayer) {}
void FishBehavior::SpawnTrailBuffSpeedFloating(bool isFromPlayer) {}
void FishBehavior::SpawnGiftBoxTrapFloating(bool isFromPlayer) {}
void FishBehavior::SpawnVacuumAlgae() {}
void FishBehavior::SpawnFrontShield() {}
void FishBehavior::SpawnTrailBuffSpeedSelf() {}
void FishBehavior::SwapFishBody(const std::string& fishAssetId) {}
void FishBehavior::CheckPercentPointOnBladeLevel(int bladeLevel) {}
void FishBehavior::OnFishGotChillyWave() {}
void FishBehavior::OnFishGotTrailBuffSpeed() {}
void FishBehavior::OnFishGotGiftBoxTrap() {}
void FishBehavior::ReviveAndResetCurrentBladeProgress() {}
void FishBehavior::ReturnToPool() {}
void FishBehavior::ActiveBladeSkill(SkillsBladeEnum skill) {}
void FishBehavior::StartCheckSkillBlade() {}
void FishBehavior::CheckPassiveSkillPerRushFrame(float deltaTime) {}
void FishBehavior::CheckPassiveSkillRushBegin() {}
void FishBehavior::CheckPassiveSkillRushEnd() {}
void FishBehavior::CheckTimeUseSkill() {}
void FishBehavior::TeleportFishToPos(glm::vec2 pos) {}
void FishBehavior::LatencyFishPos(float speed, float latency) {}
void FishBehavior::ResetScale() {}
void FishBehavior::ResetCurScale() {}
// Yields 0, so a sum of CurEnergy and this result is just CurEnergy.
int FishBehavior::GetEnergyCollectable(Collectable& collectable) const { return {}; }
void FishBehavior::CheckCollectable() {}
bool FishBehavior::CanBlockAttack(FishBehavior& attacker) { return {}; }
void FishBehavior::TriggerBreakShield() {}
// dartCurrentTime is a non-const reference, so a body may change the caller's timer; this one
// leaves it as it was.
void FishBehavior::TriggerCheckKillFromDart(engine::Collider2D& collision, float& dartCurrentTime) {}
void FishBehavior::CheckUpdateBlade() {}
void FishBehavior::ShowFishRemain() {}
void FishBehavior::ActiveShieldRevive() {}
void FishBehavior::AddFishHeadByGenerate(int numberOfHead) {}
// The parameters stand in the same order as in FishBladeProgress::Restore. Three of them are ints,
// so a swapped pair would still compile.
void FishBehavior::AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                          int curBladeLevel) {}
float FishBehavior::MaxScaleForFish() const { return {}; }
// The result is null, so callers have to test it before use.
engine::Object* FishBehavior::GetFishBody() const { return {}; }
std::vector<std::string> FishBehavior::listFishHead() const { return {}; }
void FishBehavior::SetCrown(int rank) {}
void FishBehavior::SetFishState(FishState state) {}
void FishBehavior::SetFishNameColor(glm::vec4 c) {}
void FishBehavior::SetShieldActive(bool isActive) {}
glm::vec2 FishBehavior::GetPositionInScreen() const { return {}; }
void FishBehavior::CheckBuffSnowBall() {}
void FishBehavior::RandomBladeLevelSnowBall() {}
void FishBehavior::CheckTimeSnowBall() {}
void FishBehavior::SnowBall() {}
// Gives (0, 0), which as the centre of a search means the world origin.
glm::vec2 FishBehavior::Position() const { return {}; }
// Empty braces give an enum its zero value, whichever enumerator holds that number.
MapMode FishBehavior::CurrentMapMode() { return {}; }
std::string FishBehavior::CurrentMapId() { return {}; }
GameState FishBehavior::CurrentGameState() { return {}; }
// With false, FishBladeProgress::ReviveAndReset does not take its early return and goes on to
// revive the player.
bool FishBehavior::MatchOutcomeDecided() { return {}; }
float FishBehavior::SpeedFactor() { return {}; }
float FishBehavior::MaxSpeedForBots() { return {}; }
void FishBehavior::UpdateAgent() {}
void FishBehavior::CountDownTimers(float dt) {}
