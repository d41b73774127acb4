// The skill machinery: the triggers' walks, counters, the timed effects and the list
// edits. What each skill does is in the fish_skills_*.cpp files of its moment.
#include "fish/fish_skills.h"

#include "engine/core/engine.h"
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

#include <algorithm>
#include <vector>

namespace {

// The list walked by a trigger is a copy: a skill may edit the list it is on, and
// what it adds or removes takes part from the next trigger on.
std::vector<SkillEnum> SkillsOf(const FishBehavior& fish) { return fish.Data.FishData.Skills; }

}  // namespace

// Walks the table that AllSkills gives, built once on the first call and kept for the whole run.
// The position found is the index into fired_ and cueRest_, so a caller must turn away -1 before
// it indexes either array.
int SkillSlot(SkillEnum skill) {
    static const std::array<SkillEnum, kSkillCount> all = AllSkills();
    for (int i = 0; i < kSkillCount; ++i)
        if (all[i] == skill) return i;
    return -1;
}

// The count stops at 65535 instead of wrapping round to 0, which would make a busy skill look as
// if it had never fired. A number that names no skill is dropped.
void FishSkills::CountFired(SkillEnum skill) {
    int i = SkillSlot(skill);
    if (i >= 0 && fired_[i] < UINT16_MAX) ++fired_[i];
}

int FishSkills::FiredCount(SkillEnum skill) const {
    int i = SkillSlot(skill);
    return i >= 0 ? fired_[i] : 0;
}

// A negative lastCue_ means that no badge has been shown yet. cueSlot_ can keep its old value,
// because NextCueSlot starts again from 0 whenever lastCue_ is negative.
void FishSkills::ResetFired() {
    fired_.fill(0);
    cueRest_.fill(0);
    lastCue_ = -1;
}

// Stores the time at which the skill may show again, not the time it was shown: a turn taken at 10
// with a rest of 2 stores 12, so 11.9 is refused and 12 is granted. A refusal changes nothing, so
// a skill that keeps firing does not lengthen its own rest.
bool FishSkills::TakeCueTurn(SkillEnum skill, float now, float rest) {
    int i = SkillSlot(skill);
    if (i < 0 || now < cueRest_[i]) return false;
    cueRest_[i] = now + rest;
    return true;
}

int FishSkills::NextCueSlot(float now) {
    cueSlot_ = lastCue_ >= 0 && now - lastCue_ < 0.3f ? cueSlot_ + 1 : 0;
    lastCue_ = now;
    return cueSlot_;
}

void FishSkills::CheckPassiveSkill() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkill(skill, true);
}

void FishSkills::CheckPassiveSkillEquip(bool isRevive) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillEquip(skill, isRevive);
}

void FishSkills::CheckPassiveSkillPerAlgae() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerAlgae(skill);
}

void FishSkills::CheckPassiveSkillPerSushi() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerSushi(skill);
}

void FishSkills::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerKill(skill, fishKilled);
    // Must come after the walk, so that a skill that lasts for one kill still acts on this one
    // before it leaves the list.
    fish_.RemovePassiveSkillTemporary();
}

bool FishSkills::CheckPassiveSkillWhenDie() {
    // Cleared first, so a fish with no skills, or with none that answers, does not keep the result
    // of an earlier death.
    fish_.isActiveBlockDead = false;
    for (SkillEnum skill : SkillsOf(fish_)) {
        fish_.isActiveBlockDead = fish_.RunPassiveSkillWhenDie(skill);
        // The first skill that holds the death off ends the walk, so those behind it in the list
        // are not asked and spend nothing on this death.
        if (fish_.isActiveBlockDead) break;
    }
    return fish_.isActiveBlockDead;
}

void FishSkills::CheckPassiveSkillWhenLevelUp() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillWhenLevelUp(skill);
}

bool FishSkills::CheckPassiveSkillWhenGetPoint(int point) {
    for (SkillEnum skill : SkillsOf(fish_))
        if (fish_.RunPassiveSkillWhenGetPoint(skill, point)) return true;
    return false;
}

bool FishSkills::CheckPassiveSkillWhenBreakShield() {
    for (SkillEnum skill : SkillsOf(fish_))
        if (fish_.RunPassiveSKillWhenBreakShield(skill)) return true;
    return false;
}

bool FishSkills::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) {
    for (SkillEnum skill : SkillsOf(fish_))
        if (fish_.RunPassiveSKillWhenAttacked(skill, attacker)) return true;
    return false;
}

void FishSkills::CheckPassiveSkillWhenRush(float deltaTime) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillWhenRush(skill, deltaTime);
}

void FishSkills::CheckPassiveSkillMiniFishAtInit(bool isUpgrade) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillMiniFishAtInit(skill, isUpgrade);
}

// With maxCount 3, events one and two return false, the third returns true and sets the count to
// 0, and the sixth is the next to act. The limit is stored by the first event; a different
// maxCount passed later is ignored while the counter exists.
bool FishSkills::Count(SkillEnum skill, float maxCount) {
    auto [it, first] = fish_.ListSkillCount.try_emplace(skill, SkillCountBehavior{0, maxCount});
    SkillCountBehavior& counter = it->second;
    // The first event only creates the counter and counts itself.
    if (first) {
        counter.Count = 1;
        return false;
    }
    counter.Count += 1;
    if (counter.Count < counter.MaxCount) return false;
    counter.Count = 0;
    return true;
}

bool FishSkills::StartOrRefresh(SkillEnum key, float seconds, const std::function<void()>& start,
                                const std::function<void()>& undo) {
    if (auto it = fish_.ListSkillEffect.find(key); it != fish_.ListSkillEffect.end()) {
        // Neither start nor the new undo is used here, so the amount is not stacked and the undo
        // stored with the first start still matches what was added.
        it->second.SkillDuration = seconds;
        return false;
    }
    start();
    fish_.ListSkillEffect[key] = SkillEffectBehavior{seconds, engine::Callback<>(&fish_, undo)};
    return true;
}

void FishSkills::TakeBack(float& field, float amount) { field = std::max(0.0f, field - amount); }

void FishSkills::Shield(float seconds) {
    // A shorter shield never cuts a longer one: 2 s asked for with 5 s left leaves 5.
    fish_.importalTimeout = std::max(fish_.importalTimeout, seconds);
    fish_.SetShieldActive(true);
}

void FishSkills::AddOwnHeads(int count) {
    for (int i = 0; i < count; ++i) {
        if (fish_.fishRenderer) fish_.fishRenderer->AddHead(fish_.Data.FishData.AssetId);
        fish_.CurFishNeedForUpgrade += 1;
        fish_.CheckUpdateBlade();
    }
}

void FishSkills::CountDownTimers(float deltaTime) {
    // The test for more than zero lets the end run once, on the frame that crosses zero; after
    // that the timer rests at exactly 0.
    if (fish_.gainX2SpeedAndEnergy10s > 0) {
        fish_.gainX2SpeedAndEnergy10s -= deltaTime;
        if (fish_.gainX2SpeedAndEnergy10s <= 0) {
            fish_.gainX2SpeedAndEnergy10s = 0;
            fish_.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
        }
    }
    if (fish_.gainBlade50Percent10s > 0) {
        fish_.gainBlade50Percent10s -= deltaTime;
        if (fish_.gainBlade50Percent10s <= 0) {
            fish_.gainBlade50Percent10s = 0;
            fish_.RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
        }
    }
}

void FishSkills::CheckSkillEffect(float deltaTime) {
    if (fish_.ListSkillEffect.empty()) return;
    // Keys first: an effect's end may start or end other effects.
    SkillEnum ended[kSkillCount];
    int count = 0;
    for (auto& [skill, effect] : fish_.ListSkillEffect) {
        effect.SkillDuration -= deltaTime;
        if (effect.SkillDuration <= 0 && count < kSkillCount) ended[count++] = skill;
    }
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
        auto it = fish_.ListSkillEffect.find(ended[i]);
        // Looked up again because an end that ran earlier in this loop may have removed this
        // effect or given it fresh time; either way it must not be ended now.
        if (it == fish_.ListSkillEffect.end() || it->second.SkillDuration > 0) continue;
        // Called through a copy, since the end may change the map and destroy the entry that holds
        // the callback.
        engine::Callback<> end = it->second.EndDuration;
        end();
    }
    std::erase_if(fish_.ListSkillEffect, [](const auto& entry) { return entry.second.SkillDuration <= 0; });
}

// Unlike AddSkill, this also runs the skill's set-up. Without checkDuplicate the same skill can
// stand in the list twice, and the triggers then run it once for each copy.
void FishSkills::AddSkillEvent(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && fish_.HasSkill(skill)) return;
    fish_.Data.FishData.Skills.push_back(skill);
    fish_.RunPassiveSkill(skill, true);
}

void FishSkills::RemoveSkillEvent(SkillEnum skill) {
    if (!fish_.HasSkill(skill)) return;
    fish_.RemovePassiveSkill(skill);
    // Asked again after the removal, because only one copy was taken out: with two in the list,
    // the first call leaves the skill working and the second ends it.
    if (!fish_.HasSkill(skill)) fish_.RunPassiveSkill(skill, false);
}

void FishSkills::AddSkill(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && fish_.HasSkill(skill)) return;
    fish_.Data.FishData.Skills.push_back(skill);
}

void FishSkills::RemovePassiveSkill(SkillEnum skill) {
    auto& skills = fish_.Data.FishData.Skills;
    if (auto it = std::find(skills.begin(), skills.end(), skill); it != skills.end()) skills.erase(it);
}

void FishSkills::RemovePassiveSkillTemporary() {
    // Walking the copy matters here, as the step may erase from the real list, which would
    // invalidate an iterator over it.
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunCheckConditionRemoveSkill(skill);
}

void FishSkills::RunCheckConditionRemoveSkill(SkillEnum skill) {
    // Leaves the list without RunPassiveSkill(skill, false). The shield and the speed it gave on
    // the kill run out on their own timers.
    if (skill == SkillEnum::DefaultMaxComboBuff) fish_.RemovePassiveSkill(skill);
}
