/*
 * Turns blade contacts into kills and carries the victim through its death. BladeTouch sorts a
 * contact into golden fish, blocked or lethal, and a lethal one calls the victim's Killed.
 * DartTouch sends its contact through the fish's own handler with isFromDart raised for the length
 * of that call. Die changes the fish's state at once and schedules ShowFishRemain for later, and
 * ShowRemains ends by returning the fish to its pool.
 */
#include "fish/fish_kill_rule.h"

#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "fish/fish_behavior.h"
#include "fish/fish_of.h"
#include "fish/fish_services.h"
#include "fish/golden_fish.h"
#include "framework/names/tag_name.h"
#include "match/sushi_collect.h"  // layering: a dead fish leaves the arena's meat pickups

#include <algorithm>
#include <string>

void FishKillRule::BladeTouch(engine::Collider2D& other) {
    if (!fish_.isInited || fish_.isDead) return;
    engine::Object& hit = other.GetObject();
    // This test also comes before the golden fish branch, so a golden fish is caught only through
    // a part that carries the FishBody tag.
    if (hit.tag != TagName::FishBody) return;
    FishBehavior* victim = FishOf(&hit);
    if (victim == &fish_) return;
    if (!victim || victim->isDead) {
        TouchGoldenFish(hit);
        return;
    }
    if (victim->CanBlockAttack(fish_)) {
        victim->TriggerBreakShield();
        // A blocked touch is play, not a fault: on the ruins map every bot the big boss
        // sweeps through makes one, so it is a warning, not an error line.
        engine::Log::Warn("cant kill {}", victim->GetObject().name);
        return;
    }
    if (!fish_.CanCatchFish(*victim)) return;
    victim->Killed(&fish_);
    const FishBase& data = fish_.Data;
    // The limit is tested before the addition: from 0, four kills bring timeAddForSkill to 3 and a
    // fifth adds nothing.
    if (data.BladeData.skillInfo && data.BladeData.skillInfo->skill == SkillsBladeEnum::EngineHeart &&
        fish_.timeAddForSkill < 3)
        fish_.timeAddForSkill += 0.75f;
}

void FishKillRule::DartTouch(engine::Collider2D& collision, float& dartCurrentTime) {
    fish_.isFromDart = true;
    // A kill is recognised by CurKill changing during the handler call, so a blocked touch leaves
    // the dart's time alone.
    int killsBefore = fish_.CurKill;
    fish_.OnWordCollider2D(collision);
    if (fish_.CurKill != killsBefore) dartCurrentTime += 1000;
    fish_.isFromDart = false;
}

void FishKillRule::TouchGoldenFish(engine::Object& touched) {
    // The body sits under the golden fish's turned parts.
    for (engine::Object* o = &touched; o; o = o->Parent())
        if (auto* golden = o->GetComponent<GoldenFish>()) return fish_.OnCollideGoldenFish(*golden);
}

void FishKillRule::Die(FishBehavior* killer) {
    if (killer) killer->UpdateKill(fish_);
    fish_.SetFishState(FishState::Dead);
    fish_.CheckPassiveSkillWhenDie();
    fish_.isDead = true;
    // With isInited cleared as well, Move, Rush and BladeTouch return early while the remains are
    // pending.
    fish_.isInited = false;
    if (fish_.rb) {
        fish_.rb->SetVelocity({0, 0});
        fish_.rb->SetAngularVelocity(0);
    }
    FishBehavior* owner = &fish_;
    fish_.GetEngine().Delayed().Call(owner, 0.2, [owner] { owner->ShowFishRemain(); });
}

void FishKillRule::ShowRemains() {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* parent = fish_.GetObject().Parent();
    glm::vec3 at = fish_.GetObject().transform.localPosition;
    if (pools && FishBehavior::CurrentMapMode() != MapMode::SnowBall) {
        // Kills set the number of pieces: an ordinary fish with 7 kills drops 7, with none 3, with
        // 40 only 10. The lower bounds also keep the division below away from zero.
        int n = fish_.Data.IsBoss ? std::clamp(fish_.CurKill, 5, 12) : std::clamp(fish_.CurKill, 3, 10);
        // Integer division gives each piece its own sector: for 7 pieces the step is 51, so the
        // first gets 0 to 51 and the last 306 to 357.
        int step = 360 / n;
        engine::RandomStream& random = fish_.GetEngine().Random("gameplay");
        for (int i = 0; i < n; ++i) {
            int k = random.Range(1, 4);
            engine::Object* meat = pools->GetEffectPooledObject("fishMeat" + std::to_string(k), false);
            if (!meat) continue;
            meat->SetParent(parent);
            meat->transform.localPosition = at;
            meat->transform.localScale = {1, 1, 1};
            meat->SetActive(true);
            if (auto* sushi = meat->GetComponent<SushiCollect>())
                sushi->InitWithDriftDelay({at.x, at.y}, 1, static_cast<float>(step * i),
                                          static_cast<float>(step * (i + 1)));
        }
    }
    if (pools) {
        if (engine::Object* bone =
                pools->GetEffectPooledObject(fish_.Data.IsBoss ? "redBossBone" : "sharkBone", false)) {
            bone->SetParent(parent);
            bone->transform.localPosition = at;
            bone->SetActive(true);
        }
    }
    // Runs whether or not there were pools to draw remains from, so the fish does not stay behind
    // in the arena.
    fish_.ReturnToPool();
}
