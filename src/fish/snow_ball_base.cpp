/*
 * Drives a pooled snowball from Init to its return. Init binds the ball to an owner and resets it;
 * Update then acts on the ball's public state, signalling a full ball, moving a pushed one and
 * ending its flight. Contacts arrive from SnowBallTrigger in OnTrigger, where the owner's handler
 * acts first and the ball then breaks or may gain a head. A contact or the end of the flight
 * places a SnowExplosion, which goes back to its own pool by a timer.
 */
#include "fish/snow_ball_base.h"

#include "app/audio/audio_controller.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/fish_match.h"
#include "fish/fish_of.h"
#include "fish/fish_services.h"
#include "framework/names/sound_name.h"
#include "framework/names/tag_name.h"

namespace {

// Gives null when there is no config; the callers then use a speed of 0 and put no limit on the
// flight time.
const SnowBallData* Tuning() {
    GameConfigManager* config = FishServices::Config();
    return config && config->SnowBallDataConfig ? &config->SnowBallDataConfig->SnowBallDatas : nullptr;
}

void PlaySound(const char* clip) {
    if (auto* audio = FindManager<AudioController>()) audio->PlaySFX(clip);
}

}  // namespace

void SnowBallBase::SetShown(engine::Object* part, bool shown) {
    if (part) part->SetActive(shown);
}

void SnowBallBase::FindParts() {
    engine::Object& o = GetObject();
    // Each part is looked up only while its reference is empty, so OnCreated and Init can both
    // call this without listing the head positions twice.
    if (!Ball) Ball = o.Find("Ball");
    if (!TrailIce) TrailIce = o.Find("TrailIce");
    if (!effectBorn) effectBorn = o.Find("effectBorn");
    if (lishPos.empty())
        if (engine::Object* slots = o.FindDeep("HeadPositions"))
            for (const auto& child : slots->Children()) lishPos.emplace_back(child.get());
}

void SnowBallBase::OnCreated() { FindParts(); }

void SnowBallBase::Init(FishBehavior& fish) {
    FindParts();
    SetShown(TrailIce.Get(), false);
    SetShown(Ball.Get(), false);
    SetShown(effectBorn.Get(), false);
    owner = &fish;
    currentTime = 0;
    const SnowBallData* row = Tuning();
    Speed = row ? row->speedPushBall : 0;
    Direction = {0, 0, 0};
    DestroyTimeout = 0;
    isMaxSize = false;
    isPush = false;
    isPlaySound = false;
    // ReturnToPool does this as well; here it covers a ball that is armed again without having
    // gone back.
    ReturnHeadToPool();
    // The ball is one of its owner's colliders: it never meets the owner's own body,
    // on the blade or in flight.
    std::vector<engine::Collider2D*> colliders;
    GetObject().GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->pairGroup = static_cast<int>(fish.Id());
    // Update and OnTrigger ignore the ball until this is true, so it is set once everything else
    // is ready.
    isInit = true;
}

void SnowBallBase::Update() {
    if (!isInit) return;
    FishBehavior* fish = owner.Get();
    // A ball that loses its owner goes back without a burst, whether it was pushed or not.
    if (!fish || fish->isDead) {
        // The player's bar empties with its ball.
        if (fish && fish->isPlayer && !isPush) FishMatch::Current().UpdateSizeBallBar(0, 1);
        ReturnToPool();
        return;
    }
    // isPlaySound limits the signal to once per Init, as isMaxSize stays true in the following
    // frames.
    if (isMaxSize && !isPlaySound && fish->isPlayer) {
        PlaySound(SoundName::fullSizeBall);
        FishMatch::Current().ShowFullSizeBallEffect();
        isPlaySound = true;
    }
    if (!isPush) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    engine::Object& o = GetObject();
    o.transform.localPosition += Direction * Speed * dt;
    // The limit holds for the player's ball as well as a bot's: with a limit of 4 seconds, a
    // timeout of 6 becomes 4. A pushed ball whose timeout is still 0 bursts in its first flight
    // frame.
    if (const SnowBallData* row = Tuning(); row && DestroyTimeout > row->timeMaxBotSnowBall)
        DestroyTimeout = row->timeMaxBotSnowBall;
    currentTime += dt;
    if (currentTime >= DestroyTimeout) {
        // The burst takes the ball's position, so it is placed before the ball goes back to the
        // pool.
        SnowExplosion::Place(o.WorldPosition());
        ReturnToPool();
    }
}

void SnowBallBase::OnTrigger(engine::Collider2D& other) {
    if (!isInit) return;
    FishBehavior* fish = owner.Get();
    if (!fish) return;
    // The ball kills as its owner's blade would.
    fish->OnWordCollider2D(other);
    if (!isInit || !owner) return;  // the kill may have ended the owner's life and this ball
    engine::Object& hit = other.GetObject();
    bool isBall = hit.tag == TagName::SnowBall;
    // Anything else has had its effect in the owner's handler above and leaves the ball whole.
    if (!isBall && hit.tag != TagName::FishBody) return;
    if (fish->isPlayer) {
        // The bar empties on this contact even when the ball is full and pushed and flies on.
        FishMatch::Current().UpdateSizeBallBar(0, 1);
        if (isBall) {
            static const char* impacts[] = {SoundName::snowImpact_1, SoundName::snowImpact_2, SoundName::snowImpact_3};
            PlaySound(impacts[GetEngine().Random("cosmetic").Range(0, 3)]);
        }
    }
    // The burst appears at the struck object's position, while the one at the end of a flight
    // appears at the ball's.
    SnowExplosion::Place(hit.WorldPosition());
    if (!(isMaxSize && isPush)) {
        ReturnToPool();
        return;
    }
    // A flying ball belongs to no fish: it takes no head from what it strikes.
    FishBehavior* struck = isBall ? nullptr : FishOf(&hit);
    if (!struck || struck == fish) return;
    // The head depends on these two tests and not on whether the handler above killed the fish:
    // the struck fish must be unable to block the owner, and the owner must be able to catch it.
    if (!struck->CanBlockAttack(*fish) && fish->CanCatchFish(*struck)) AddHeadToSnowBall(struck->Data.FishData.AssetId);
}

void SnowBallBase::AddHeadToSnowBall(const std::string& fishAssetId) {
    if (!isMaxSize && !isPush) return;
    // A head takes the position numbered by the count after adding it, so position 0
    // stays free and the positions hold one head fewer than their number.
    if (lishHead.size() + 1 >= lishPos.size()) return;
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* head = pools ? pools->GetFishHeadPooledObject(fishAssetId, false, false) : nullptr;
    if (!head) {
        engine::Log::Error("AddHead:: is null !! {}", fishAssetId);
        return;
    }
    // The check above keeps this index in range. With four positions the first head takes position
    // 1, the third takes position 3, and a fourth is refused.
    engine::Object* slot = lishPos[lishHead.size() + 1].Get();
    engine::Object* trigger = GetObject().Find("Trigger");
    // The parent is set before position and scale, as both are local and must be read in the new
    // parent's space.
    head->SetParent(trigger ? trigger : &GetObject());
    head->transform.localPosition = slot ? slot->transform.localPosition : glm::vec3(0, 0, 0);
    head->transform.localScale = {0.7f, 0.7f, 0.7f};
    head->SetActive(true);
    lishHead.emplace_back(head);
    // The owner keeps this count; ReturnHeadToPool does not lower it when the heads leave the
    // ball.
    if (FishBehavior* fish = owner.Get()) ++fish->snowBallHeads;
}

void SnowBallBase::ReturnHeadToPool() {
    // A head whose object is already gone is skipped, and the list is emptied either way, so the
    // next head takes position 1 again.
    for (auto& head : lishHead)
        if (engine::Object* h = head.Get()) FishServices::ReturnToPool(*h);
    lishHead.clear();
}

void SnowBallBase::ReturnToPool() {
    // Heads are children of the ball but belong to their own pools, so they must leave before the
    // ball is put away with its children.
    ReturnHeadToPool();
    // OnTrigger reads this flag and the owner again after the owner's handler, and so notices a
    // ball that ended during that call.
    isInit = false;
    isPush = false;
    owner.Reset();
    SetShown(TrailIce.Get(), false);
    SetShown(Ball.Get(), false);
    SetShown(effectBorn.Get(), false);
    FishServices::ReturnToPool(GetObject());
}

void SnowBallTrigger::OnCreated() {
    if (ballBase) return;
    // Starts at the trigger's own object and climbs to the nearest parent with a SnowBallBase. If
    // there is none, ballBase stays empty and contacts are ignored.
    for (engine::Object* o = &GetObject(); o && !ballBase; o = o->Parent())
        if (auto* ball = o->GetComponent<SnowBallBase>()) ballBase = ball;
}

void SnowBallTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (SnowBallBase* ball = ballBase.Get()) ball->OnTrigger(other);
}

void SnowExplosion::OnEnabled() {
    if (pendingReturn_) GetEngine().Delayed().Cancel(pendingReturn_);
    pendingReturn_ = GetEngine().Delayed().Call(this, 2.0, [this] {
        // This call has now run, so its id is cleared before the return; the next OnEnabled then
        // has nothing old to cancel.
        pendingReturn_ = 0;
        ReturnToPool();
    });
}

void SnowExplosion::ReturnToPool() {
    // An inactive burst is left alone, which keeps a repeated call from handing it back twice.
    if (GetObject().ActiveSelf()) FishServices::ReturnToPool(GetObject());
}

engine::Object* SnowExplosion::Place(glm::vec3 worldPosition) {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetEffectPooledObject("explosionSnow", false) : nullptr;
    if (!made) return nullptr;
    made->SetParent(FishMatch::Current().DriverObject());
    made->SetWorldPosition(worldPosition);
    made->transform.localScale = {2, 2, 1};
    // Activated last, so the burst first shows at its final place and size, and OnEnabled starts
    // its return timer.
    made->SetActive(true);
    return made;
}
