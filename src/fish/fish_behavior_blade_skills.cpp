// The relic blade skills: firing, the timed effect of each and its end, the bots'
// schedule, and the aura that shows a running skill on its fish.
#include "fish/fish_behavior.h"

#include "data/fish_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade_skill_aura.h"
#include "fish/fish_body.h"
#include "fish/fish_match.h"
#include "fish/fish_of.h"
#include "fish/fish_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Twelve whole turns over the skill's time, clockwise.
constexpr float kSpinDegrees = -4320;

// Levels of 3 and above take lv3, 2 takes lv2, and anything lower, 0 included, takes lv1.
float BladeLevelPick(int level, float lv1, float lv2, float lv3) {
    return level >= 3 ? lv3 : level == 2 ? lv2 : lv1;
}

}  // namespace

// Chooses by the blade's id and overwrites what Init took from skillInfo. An id not listed here
// ends as None.
void FishBehavior::CheckTrueSkill() {
    const std::string& id = Data.BladeData.Id;
    if (id == "demon")
        skillBlade = SkillsBladeEnum::DemonBlood;
    else if (id == "dragonblade")
        skillBlade = SkillsBladeEnum::DragonBless;
    else if (id == "plasma")
        skillBlade = SkillsBladeEnum::PlasmaStrike;
    else if (id == "enginesword")
        skillBlade = SkillsBladeEnum::EngineHeart;
    else if (id == "cinder")
        skillBlade = SkillsBladeEnum::CircleOfDeath;
    else
        skillBlade = SkillsBladeEnum::None;
}

// Applies a skill's changes to the fish and records a timed effect whose end callback undoes them.
// CheckSkillBladeEffect counts that effect down.
void FishBehavior::ActiveBladeSkill(SkillsBladeEnum skill) {
    // Without skillInfo the time is 0, so an effect recorded with it ends at the next countdown,
    // unless EngineHeart adds timeAddForSkill.
    const float activeTime = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->activeTime : 0.0f;
    // Firing a skill that is still running only renews its time. Applying it again would slow the
    // fish twice, from 100 to 70 and then to 49, and would save 70 as the speed to give back.
    if (auto running = ListSkillBladeEffect.find(skill); running != ListSkillBladeEffect.end()) {
        running->second.SkillDuration =
            skill == SkillsBladeEnum::EngineHeart ? timeAddForSkill + activeTime : activeTime;
        return;
    }
    float duration = activeTime;
    FishBody* body = fishRenderer ? fishRenderer->fishBody.Get() : nullptr;
    engine::Object* mount = body ? body->GetBladeParent() : nullptr;
    switch (skill) {
        case SkillsBladeEnum::DemonBlood:
            // The unslowed speed is kept here, since EndBladeSkill restores this value rather than
            // dividing by 0.7.
            bladeSkillMoveSpeed_ = Data.FishData.MoveSpeed;
            Data.FishData.MoveSpeed *= 0.7f;
            Start(&FishBehavior::SkillDemon);
            break;
        case SkillsBladeEnum::CircleOfDeath: {
            bladeSkillMoveSpeed_ = Data.FishData.MoveSpeed;
            Data.FishData.MoveSpeed *= 0.7f;
            engine::Object* root = fishRenderer ? fishRenderer->Root.Get() : nullptr;
            // This leaves the switch, not the method: without the parts needed for the spin, the
            // slowdown, the timed effect and the aura still apply. EndBladeSkill copes with the
            // empty mount and pivot.
            if (!mount || !root || !root->Parent()) break;
            bladeMount_ = mount;
            // Taken while the blade still hangs on its usual parent; after the move below, its
            // local position is relative to the pivot.
            bladeMountPosition_ = mount->transform.localPosition;
            // The pivot is made beside the root, not under it, so the root's own turning does not
            // add to the spin.
            engine::Object* pivot = GetEngine().CreateObject("BladeSkillPivot", root->Parent());
            pivot->transform.localPosition = root->transform.localPosition;
            // The body's +x is the heading (a quarter turn on the root's angle, mirrored
            // about its length while the fish swims leftwards): the blade starts where
            // it was and circles from there.
            float start = fishRenderer->RootAngle() + 90;
            pivot->transform.localEulerAngles = {0, 0, start};
            bool mirrored = fishRenderer->Renderer && fishRenderer->Renderer->transform.localScale.y < 0;
            mount->SetParent(pivot);
            // A mirrored body has its y flipped, and the pivot is outside that flip, so the sign
            // is changed by hand: a mount at y 2 goes to -2.
            mount->transform.localPosition = {bladeMountPosition_.x,
                                              mirrored ? -bladeMountPosition_.y : bladeMountPosition_.y, 0};
            mount->transform.localEulerAngles = {0, 0, 0};
            bladePivot_ = pivot;
            SpinBladePivot(start);
            break;
        }
        case SkillsBladeEnum::DragonBless:
            if (mount) mount->transform.localScale = {1.5f, 1.5f, 1.5f};
            break;
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = true;
            percentSpeedRush = 1.5f;
            percentEnergyComsume = 0;
            // Energy is filled once and the consumption factor stays 0 until the end, when
            // EndBladeSkill sets it back to 1.
            CurEnergy = static_cast<float>(Data.FishData.MaxEnergy);
            UpdateEnergy(CurEnergy);
            duration = timeAddForSkill + activeTime;
            break;
        case SkillsBladeEnum::PlasmaStrike:
            plusSpeed = 100;
            break;
        default:
            // MagicBeam to WindFury carry no effect.
            return;
    }
    // Holds CheckTimeUseSkill off while the effect runs; EndBladeSkill clears it, and the cooldown
    // can then count.
    isStartBladeSkill = true;
    SkillEffectBehavior effect;
    effect.SkillDuration = duration;
    // The skill is captured by value, so the callback ends the right one whatever skillBlade holds
    // by then.
    effect.EndDuration = engine::Callback<>(this, [this, skill] { EndBladeSkill(skill); });
    ListSkillBladeEffect[skill] = effect;
    ShowBladeSkillAura(skill);
}

void FishBehavior::SpinBladePivot(float from) {
    // One run of twelve turns over the skill's time, begun again from where it
    // stopped for as long as the pivot stands; the skill's end kills it first.
    engine::Object* pivot = bladePivot_.Get();
    // Once the pivot is gone the chain of runs stops here.
    if (!pivot) return;
    const float activeTime = Data.BladeData.skillInfo ? Data.BladeData.skillInfo->activeTime : 0.0f;
    // The progress callback keeps this reference and tests it on each step, so a pivot destroyed
    // in the middle of a run is not touched.
    engine::Ref<engine::Object> held(pivot);
    // The length is at least 0.1 s, so a zero activeTime cannot restart the run without pause. A
    // run from 90 ends at -4230, which fmod turns into -270, the same direction as 90, so the next
    // one joins without a jump and the angle does not grow.
    tween = GetEngine()
                .Tweens()
                .Progress(pivot, std::max(activeTime, 0.1f),
                          [held, from](float p) {
                              if (held) held->transform.localEulerAngles.z = from + kSpinDegrees * p;
                          })
                .SetEase(engine::Ease::InQuad)
                .OnComplete(this, [this, from] { SpinBladePivot(std::fmod(from + kSpinDegrees, 360.0f)); });
}

// Gives back what ActiveBladeSkill changed. It leaves the entry in ListSkillBladeEffect and the
// active and cooldown flags alone; CheckSkillBladeEffect and BladeSkillEnded deal with those.
void FishBehavior::EndBladeSkill(SkillsBladeEnum skill) {
    switch (skill) {
        case SkillsBladeEnum::DemonBlood:
            Data.FishData.MoveSpeed = bladeSkillMoveSpeed_;
            isZoomCameraBySkill = false;
            break;
        case SkillsBladeEnum::CircleOfDeath:
            // The spin stops first, so nothing turns a pivot that is going away; the
            // blade goes home before anyone (the result screen) copies the body.
            tween.Kill(false);
            if (engine::Object* mount = bladeMount_.Get()) {
                FishBody* body = fishRenderer ? fishRenderer->fishBody.Get() : nullptr;
                if (body) {
                    // The blade leaves the pivot before the pivot is destroyed below, as it is the
                    // pivot's child until this call.
                    mount->SetParent(&body->GetObject());
                    // The saved position goes back without the sign change, because the blade is
                    // under the body's own mirroring again.
                    mount->transform.localPosition = bladeMountPosition_;
                    mount->transform.localEulerAngles = {0, 0, 0};
                }
            }
            bladeMount_.Reset();
            if (engine::Object* pivot = bladePivot_.Get()) GetEngine().Destroy(pivot);
            bladePivot_.Reset();
            Data.FishData.MoveSpeed = bladeSkillMoveSpeed_;
            break;
        case SkillsBladeEnum::DragonBless:
            if (FishBody* body = fishRenderer ? fishRenderer->fishBody.Get() : nullptr)
                if (engine::Object* mount = body->GetBladeParent()) mount->transform.localScale = {1, 1, 1};
            break;
        case SkillsBladeEnum::EngineHeart:
            isUseEngineHeart = false;
            percentSpeedRush = 1;
            percentEnergyComsume = 1;
            break;
        case SkillsBladeEnum::PlasmaStrike:
            // Only the skill's own share goes: another effect that ended meanwhile
            // has taken its share back already, and the speed never goes below 0.
            plusSpeed = std::max(0.0f, plusSpeed - 100);
            break;
        default: break;
    }
    isStartBladeSkill = false;
    HideBladeSkillAura();
}

// Ends effects in two passes: the expired skills are collected, then their callbacks run. A
// callback may therefore change the map without upsetting the loop that counts down.
void FishBehavior::CheckSkillBladeEffect(float deltaTime) {
    if (ListSkillBladeEffect.empty()) return;
    std::vector<SkillsBladeEnum> ended;
    for (auto& [skill, effect] : ListSkillBladeEffect) {
        effect.SkillDuration -= deltaTime;
        if (effect.SkillDuration <= 0) ended.push_back(skill);
    }
    if (ended.empty()) return;
    for (SkillsBladeEnum skill : ended) {
        // Looked up again because an earlier callback in this loop may have removed the entry.
        auto it = ListSkillBladeEffect.find(skill);
        if (it == ListSkillBladeEffect.end()) continue;
        // Called through a copy, so the callback outlives its entry should the call remove or
        // replace it.
        engine::Callback<> end = it->second.EndDuration;
        end();
        BladeSkillEnded(skill);
        // The bots' cooldown is drawn on their stream; the player's (unused) elsewhere.
        timeUseSkillInterval = static_cast<float>(GetEngine().Random(isPlayer ? "gameplay" : "bots").Range(2, 5));
    }
    // Erasing goes by the time left, not by the ended list. A skill fired again during its own end
    // has a fresh duration and stays.
    for (auto it = ListSkillBladeEffect.begin(); it != ListSkillBladeEffect.end();)
        it = it->second.SkillDuration <= 0 ? ListSkillBladeEffect.erase(it) : std::next(it);
}

// With these two flags CheckActiveGlowBlade hides a bot's glow and clears its sparks. A subclass
// may replace this step.
void FishBehavior::BladeSkillEnded(SkillsBladeEnum) {
    isActiveSkillBlade = false;
    isCoolDownSkillBlade = true;
}

// Meant to be called repeatedly. The first call starts the opening use and arms UseSkillBlade;
// later calls arm it again after a use has emptied it.
void FishBehavior::StartCheckSkillBlade() {
    if (isPlayer || skillBlade == SkillsBladeEnum::None) return;
    if (!useSkillBladeFirtTime) {
        Start(&FishBehavior::CheckUseBladeSkillWhenBegin);
        useSkillBladeFirtTime = true;
    }
    if (!UseSkillBlade) {
        // The callback empties UseSkillBlade as its last act, so one arming gives one use.
        UseSkillBlade = engine::Callback<>(this, [this] {
            CheckTrueSkill();
            ActiveBladeSkill(skillBlade);
            isActiveSkillBlade = true;
            UseSkillBlade.Reset();
        });
    }
}

// Counts the pause between two uses and fires the armed skill when it runs out. With 3 s left and
// frames of 0.5 s, five frames keep the cooldown flag and the sixth reaches 0 and fires.
void FishBehavior::CheckTimeUseSkill() {
    if (isStartBladeSkill || !useSkillBladeFirtTime) return;
    timeUseSkillInterval -= static_cast<float>(GetEngine().Time().deltaTime);
    if (timeUseSkillInterval > 0) {
        isCoolDownSkillBlade = true;
        return;
    }
    if (skillBlade == SkillsBladeEnum::None) return;
    if (UseSkillBlade) {
        // Copied before the call, because the callback resets UseSkillBlade while it is still
        // running.
        engine::Callback<> use = UseSkillBlade;
        use();
    }
    // Cleared after the firing, so the glow rule meets an active skill that is not cooling down,
    // the one state in which it starts the sparks.
    isCoolDownSkillBlade = false;
}

// The opening use takes its skill from skillInfo, while the skillBlade set by CheckTrueSkill
// serves the later uses. isStartBladeSkill stays true from Init through the wait, so the cooldown
// does not count during it.
engine::Routine FishBehavior::CheckUseBladeSkillWhenBegin() {
    CheckTrueSkill();
    co_await engine::Wait::Seconds(GetEngine().Random("bots").Range(2, 9));
    ActiveBladeSkill(Data.BladeData.skillInfo ? Data.BladeData.skillInfo->skill : SkillsBladeEnum::None);
    isActiveSkillBlade = true;
}

engine::Routine FishBehavior::SkillDemon() {
    co_await engine::Wait::Seconds(0.7);
    // A fish killed in the meantime strikes nobody.
    if (isDead || !isInited) co_return;
    engine::Object* body = GetFishBody();
    float bodyScale = body ? body->transform.localScale.x : 1.0f;
    // The reach grows with the body and the blade level: a body scale of 1.5 at level 2 gives 1.5
    // * 11 = 16.5.
    range = bodyScale * BladeLevelPick(CurBladeLevel, 8, 11, 13);
    // Filled in on the first strike and reused; a mask set beforehand is respected.
    if (targetLayer == 0) targetLayer = engine::Physics2D::LayerMask({"Player"});
    glm::vec3 centre = fishRenderer && fishRenderer->Root ? fishRenderer->Root->WorldPosition() : GetObject().WorldPosition();
    // The last argument is the group number that JoinOwnGroup gave this fish's own colliders.
    std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircle({centre.x, centre.y}, range, targetLayer, 10, static_cast<int>(Id()));
    rangeCheck.clear();
    // Kept as references, because a kill in the loop below may take other colliders away; each is
    // tested before use.
    for (engine::Collider2D* c : found) rangeCheck.emplace_back(c);
    ShowDemonStrike(range);
    std::set<FishBehavior*> struck;
    for (auto& ref : rangeCheck) {
        engine::Collider2D* c = ref.Get();
        if (!c) continue;
        FishBehavior* victim = FishOf(&c->GetObject());
        // One fish can own several of the colliders found; the set lets it be struck once.
        if (!victim || victim == this || victim->isDead || !struck.insert(victim).second) continue;
        // The strike calls Killed directly and does not pass through OnWordCollider2D, the handler
        // for blade contacts.
        victim->Killed(this);
    }
}

// ---- The aura -------------------------------------------------------------------

void FishBehavior::ShowBladeSkillAura(SkillsBladeEnum skill) {
    engine::Object* aura = bladeSkillAura_.Get();
    // The aura is created on first use as a child of the fish, then reused for every later skill.
    if (!aura) {
        aura = GetEngine().CreateObject("BladeSkillAura", &GetObject());
        aura->AddComponent<BladeSkillAura>();
        bladeSkillAura_ = aura;
    }
    if (auto* look = aura->GetComponent<BladeSkillAura>()) look->Show(skill);
}

// Hides the look but keeps the object for the next skill; a fish that never had an aura is left
// alone.
void FishBehavior::HideBladeSkillAura() {
    if (engine::Object* aura = bladeSkillAura_.Get())
        if (auto* look = aura->GetComponent<BladeSkillAura>()) look->Hide();
}

void FishBehavior::ShowDemonStrike(float radius) {
    // Showing first makes sure an aura exists and is visible, even if the effect ended during the
    // 0.7 s wait and hid it.
    ShowBladeSkillAura(SkillsBladeEnum::DemonBlood);
    if (engine::Object* aura = bladeSkillAura_.Get())
        if (auto* look = aura->GetComponent<BladeSkillAura>()) look->Strike(radius);
}
