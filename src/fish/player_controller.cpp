// The local player's fish: steering, life, relays to the head-up display and sounds.
#include "fish/player_controller.h"

#include "app/audio/audio_controller.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody2d.h"
#include "fish/find_manager.h"
#include "fish/fish_match.h"
#include "fish/fish_name.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/minifish_behavior.h"
#include "framework/names/sound_name.h"
#include "framework/utils/utils.h"
#include "services/remote_values.h"

namespace {

// Does nothing when no audio controller is found, so callers need no check of their own.
void PlaySound(const std::string& name, float delay = 0) {
    if (AudioController* audio = FindManager<AudioController>()) audio->PlaySFX(name, 1, false, delay);
}

}  // namespace

void PlayerController::SetMove(glm::vec2 direction, bool isOnHandle) {
    if (!isInited || !isOnHandle) return;
    // This compares the squared length, so 1e-10 stands for a length of 1e-5. A shorter direction
    // has no usable angle, and Move is not called for it.
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
    Move(direction, Utils::ToAngle(direction));
}

// isPlayer is set before the base runs, so the base can already tell whose fish it is setting up.
// The lists are emptied after it, so anything the base adds to them during Init is dropped.
void PlayerController::Init(const FishBase& data, glm::vec2 position) {
    isPlayer = true;
    FishBehavior::Init(data, position);
    listFishHeadCollected.clear();
    listHeadInOrder.clear();
    listMiniFishId.clear();
    bladeID = Data.BladeData.Id;
}

void PlayerController::SetActive(bool isActive) {
    GetObject().SetActive(isActive);
    if (fishRenderer) fishRenderer->SetActiveUsername(isActive);
}

// A time of 0 or less brings the fish back without its shield. The agent is switched on again here
// because ReturnToPool2 switches it off, and the copy made at death is destroyed because the fish
// itself is back.
void PlayerController::Revive(float timeImportal) {
    FishBehavior::Revive(timeImportal);
    if (timeImportal > 0) SetShieldActive(true);
    if (fishRenderer) fishRenderer->SetActiveUsername(true);
    SetFishState(FishState::Move);
    if (agent) agent->SetEnabled(true);
    GetObject().SetActive(true);
    DestroyClone();
}

void PlayerController::Continue(const FishData& fishData) {
    DestroyClone();
    FishBehavior::Continue(fishData);
}

// May be called with no copy present: it then only resets an empty reference, so calling it twice
// does no harm.
void PlayerController::DestroyClone() {
    if (engine::Object* clone = CloneFishBeforeKilled.Get()) GetEngine().Destroy(clone);
    CloneFishBeforeKilled.Reset();
}

void PlayerController::ReturnToPool() {
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    // The object is hidden before the renderer check, so a fish without a renderer still goes out
    // of sight and then logs the error.
    GetObject().SetActive(false);
    if (!fishRenderer) {
        engine::Log::Error("Fish Renderer is null, gameObject name: {}", GetObject().name);
        return;
    }
    fishRenderer->SetActiveUsername(false);
    fishRenderer->ResetFishBodyEffect();
    SetShieldActive(false);
}

// Unlike ReturnToPool, this gives the renderer back and switches the agent off, and does not
// itself touch the object's active flag.
void PlayerController::ReturnToPool2() {
    if (agent) agent->SetEnabled(false);
    engine::Log::Info("----> ReturnToPool2");
    if (fishRenderer) fishRenderer->ReturnToPool();
    ResetScale();
}

void PlayerController::FrameUpdate() {
    engine::FrameProfile::SectionTimer timing(engine::FrameProfile::FishUpdates);
    if (!CanMove()) {
        // The agent is told to stop on every frame the fish cannot move; the flag is lifted below
        // as soon as it can move again.
        if (agent) agent->isStopped = true;
        return;
    }
    FishBehavior::FrameUpdate();
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (agent && agent->Enabled()) {
        agent->isStopped = false;
        // Move takes the step for this frame, not a speed: at speed 5 and a frame of 0.02 seconds,
        // a direction of length 1 gives a step of 0.1 units.
        agent->Move(CurDirection * agent->speed * dt);
    }
    // Counts the wait between two snowball pushes, which SpawnSnowBall starts again from 0. At
    // 0.02 seconds a frame it takes about 40 frames, and it stands still while CanMove is false
    // because of the early return above.
    if (FishMatch::Current().Mode() == MapMode::SnowBall && isDelayPushBall) {
        timeDelayPush += dt;
        if (timeDelayPush >= 0.8f) isDelayPushBall = false;
    }
}

void PlayerController::Rush(bool isActive) {
    if (!isInited || isDead) return;
    FishBehavior::Rush(isActive);
    AudioController* audio = FindManager<AudioController>();
    if (!audio) return;
    // The sound follows isRushing as the base left it, not the argument: if the base turns a rush
    // down, the sound is stopped instead of started.
    if (isRushing)
        audio->PlaySFX(SoundName::FishRush, 1, true);
    else
        audio->StopSFX();
}

// Ending a push sets the wait back to 0. While isDelayPushBall holds, a request for a new ball is
// ignored until FrameUpdate has counted 0.8 seconds.
void PlayerController::SpawnSnowBall(bool isActive) {
    if (!isInited || isDead) return;
    if (!isActive) {
        FishBehavior::SpawnSnowBall(false);
        timeDelayPush = 0;
    } else if (!isDelayPushBall) {
        FishBehavior::SpawnSnowBall(true);
    }
}

void PlayerController::ActiveBladeSkill(SkillsBladeEnum skill) {
    if (!isInited || isDead) return;
    // This must be read before the base call, which may add the skill to the list; afterwards a
    // new skill could not be told from a running one. The second lookup below drops a skill the
    // base did not start.
    bool fresh = ListSkillBladeEffect.count(skill) == 0;
    FishBehavior::ActiveBladeSkill(skill);
    // A skill fired anew (not one whose time was only set back) is heard here, and
    // the demon's strike pulls this device's camera out to show its reach.
    if (!fresh || !ListSkillBladeEffect.count(skill) || !CanUpdateManager()) return;
    switch (skill) {
        case SkillsBladeEnum::DemonBlood: {
            float zoom = CurBladeLevel >= 3 ? 0.6f : CurBladeLevel == 2 ? 0.7f : 0.75f;
            FishMatch::Current().ZoomCameraOut(2, zoom);
            // While this is set, UpdateBladeLevel leaves the camera alone, so a level gained
            // during the strike does not override its zoom.
            isZoomCameraBySkill = true;
            PlaySound(SoundName::DemonSkillSFX);
            break;
        }
        case SkillsBladeEnum::CircleOfDeath: PlaySound(SoundName::CinderSkillSFX); break;
        case SkillsBladeEnum::DragonBless: PlaySound(SoundName::DragonSkillSFX); break;
        case SkillsBladeEnum::EngineHeart: PlaySound(SoundName::EngineSkillSFX); break;
        case SkillsBladeEnum::PlasmaStrike: PlaySound(SoundName::PlasmaSkillSFX); break;
        default: break;
    }
}

// For the locally steered fish the match driver is told and the base version is not called from
// here; the base handles the end only for a fish steered by another device.
void PlayerController::BladeSkillEnded(SkillsBladeEnum skill) {
    if (CanUpdateManager())
        FishMatch::Current().PlayerBladeSkillEnded(skill);
    else
        FishBehavior::BladeSkillEnded(skill);
}

void PlayerController::UpdateEnergy(float value) {
    FishBehavior::UpdateEnergy(value);
    // The display gets whole units, cut and not rounded: an energy of 7.9 is shown as 7, while
    // CurEnergy keeps its fraction.
    if (CanUpdateManager())
        FishMatch::Current().UpdatePlayerEnergy(std::trunc(CurEnergy), static_cast<float>(Data.FishData.MaxEnergy));
}

void PlayerController::UpdateCoin(int coin) {
    FishBehavior::UpdateCoin(coin);
    // Passes the running total after the base has added the coins, not the amount just gained.
    if (CanUpdateManager()) FishMatch::Current().UpdatePlayerCoin(CurCoinCollected);
}

void PlayerController::OnFishGotInk() {
    if (CanUpdateManager()) FishMatch::Current().StartInkEffect();
}

void PlayerController::UpdatePoint(int point) {
    FishBehavior::UpdatePoint(point);
    // There is no CanUpdateManager check here, so points of a fish steered by another device are
    // reported too, told apart by their Id.
    FishMatch::Current().NotifyPointChanged(Data.Id, Data.Point);
}

void PlayerController::UpgradeFishSword() {
    FishBehavior::UpgradeFishSword();
    PlaySound(SoundName::BaldeUpgrade);
}

void PlayerController::CollectSushi(Collectable& collectable) {
    FishBehavior::CollectSushi(collectable);
    PlaySound(SoundName::EatSushi, 0.04f);
}

void PlayerController::CollectCoin(int coinValue, glm::vec3 position) {
    FishBehavior::CollectCoin(coinValue, position);
    FishMatch::Current().ShowCoinPoint(coinValue, position);
    PlaySound(SoundName::collectCoin);
}

void PlayerController::SetNewParentForMinifish(MinifishBehavior& minifish) {
    FishBehavior::SetNewParentForMinifish(minifish);
    // Repeated ids are kept, so two companions of one kind give two entries; a companion without a
    // record adds an empty string.
    listMiniFishId.push_back(minifish.MiniFishID);
}

void PlayerController::AddScale(float scale) { FishBehavior::AddScale(scale); }
void PlayerController::RunPassiveSkill(SkillEnum skill, bool isActive) { FishBehavior::RunPassiveSkill(skill, isActive); }
// This and the next three ignore their argument and pass true, so the pieces are spawned as the
// player's whatever the caller says.
void PlayerController::SpawnDartFloating(bool) { FishBehavior::SpawnDartFloating(true); }
void PlayerController::SpawnChillyWaveFloating(bool) { FishBehavior::SpawnChillyWaveFloating(true); }
void PlayerController::SpawnTrailBuffSpeedFloating(bool) { FishBehavior::SpawnTrailBuffSpeedFloating(true); }
void PlayerController::SpawnGiftBoxTrapFloating(bool) { FishBehavior::SpawnGiftBoxTrapFloating(true); }

void PlayerController::UpdateBladeLevel(int level) {
    FishBehavior::UpdateBladeLevel(level);
    // Another device's level-up must not zoom this device's camera.
    if (!CanUpdateManager() || isZoomCameraBySkill) return;
    const FirebaseConfig& remote = RemoteValues::Get();
    // The zoom grows in proportion to the level: with a configured value of 0.5, level 3 asks for
    // 1.5. With the remote switch off, a level-up leaves the camera as it is.
    if (remote.AB_ZoomCamera2)
        FishMatch::Current().SetCameraZoom(remote.AB_ZoomCamera2_Value * static_cast<float>(level),
                                           remote.AB_ZoomCamera2_Time, remote.AB_ZoomCamera2_Delay, true);
}

void PlayerController::CheckVisionOnBladeLevel(int bladeLevel) {
    if (!CanUpdateManager()) return;
    FishBehavior::CheckVisionOnBladeLevel(bladeLevel);
    const GamePlayConfig& tuning = FishServices::GamePlay();
    float percent = 0;
    switch (bladeLevel) {
        case 1: percent = tuning.PercentVisionAtLevel1; break;
        case 2: percent = tuning.PercentVisionAtLevel2; break;
        case 3: percent = tuning.PercentVisionAtLevel3; break;
        // A level outside 1 to 3 has no vision percentage, so the zoom is reset and the call below
        // is skipped.
        default: FishMatch::Current().ResetCameraZoom(); return;
    }
    FishMatch::Current().SetCameraZoom(percent * 4, 1, 0, false);
}

void PlayerController::MultipleHead(int multiple) {
    CurHeadCollected = static_cast<int>(listHeadInOrder.size()) * (multiple - 1);
    if (listHeadInOrder.empty()) return;
    // Taken by value because push_back may reallocate the list, which would leave a reference to
    // its front dangling. With 3 heads and a multiple of 3, six copies of the first are appended
    // and the list holds 9; a multiple of 1 appends none.
    std::string first = listHeadInOrder.front();
    for (int i = 0; i < CurHeadCollected; ++i) listHeadInOrder.push_back(first);
}

// The values flow from the argument into this fish, as copies; the argument stays unchanged.
void PlayerController::TransferDataToPlayer(PlayerController& playerController) {
    Data = playerController.Data;
    listHeadInOrder = playerController.listHeadInOrder;
    listMiniFishId = playerController.listMiniFishId;
    listFishHeadCollected = playerController.listFishHeadCollected;
}
