// The relic blade skills on the relic map: what each firing changes and what its
// end gives back, the DemonBlood strike, the spin's pivot and the mount coming
// home, the take-back of the plasma speed, the bots' schedule and the content's
// skill blades.
#include "fish_world.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "fish/blade_skill_aura.h"
#include "fish/fish_body.h"

#include <set>

using testing_fish::FishWorld;

namespace {

// Sets both the mode and the map id to relic before a fish is spawned.
// NoScheduleForABladeWithoutASkillOrOffTheRelicSea shows that the mode alone does not make blade
// skills run.
struct Relic : FishWorld {
    Relic() {
        match.mode = MapMode::Relic;
        match.mapId = "relic";
    }
    // Takes the blade before the fish, the reverse of Record's order, so that a test can name just
    // the blade and leave the body a shark.
    FishBase Armed(const std::string& id, const std::string& blade, const std::string& fish = "shark") {
        return Record(id, fish, blade);
    }
    // A bot fish whose own opening use will not come in the middle of a test.
    FishBehavior* Quiet(const std::string& name, const FishBase& record) {
        // Starts at the origin, so a victim's coordinates in a test read directly as its offset
        // from this fish.
        FishBehavior* f = Spawn(name, record, {0, 0});
        f->useSkillBladeFirtTime = true;
        return f;
    }
    // The spin moves this object under a pivot and DragonBless scales it, so its parent and local
    // transform show whether a skill has been undone.
    engine::Object* Mount(FishBehavior& f) { return f.fishRenderer->fishBody->GetBladeParent(); }
    // Looks at the direct children of the fish and stops at the first aura component. None is
    // returned both when no child has one and when the one found shows nothing.
    SkillsBladeEnum Aura(FishBehavior& f) {
        for (const auto& child : f.GetObject().Children())
            if (auto* look = child->GetComponent<BladeSkillAura>()) return look->Showing();
        return SkillsBladeEnum::None;
    }
};

}  // namespace

// A second slow on top of the first would leave 0.49 of the speed instead of 0.7, and a single
// take-back would then miss the starting value.
TEST(BladeSkills, DemonBloodSlowsOnceEvenWhenFiredTwiceAndGivesTheSpeedBack) {
    Relic w;
    auto* f = w.Quiet("Demon", w.Armed("100", "demon"));
    const float speed = f->Data.FishData.MoveSpeed;
    const float active = f->Data.BladeData.skillInfo->activeTime;
    f->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, speed * 0.7f);
    EXPECT_EQ(w.Aura(*f), SkillsBladeEnum::DemonBlood);
    w.Seconds(active / 2);
    f->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);  // only sets its time back
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, speed * 0.7f);
    EXPECT_NEAR(f->ListSkillBladeEffect.at(SkillsBladeEnum::DemonBlood).SkillDuration, active, 0.02f);
    // Counted from the second firing, this stops 0.2 s short of the end and the next wait goes 0.2
    // s past it. Counted from the first, 1.5 times the active time less 0.2 s has gone by, so the
    // effect is still here because its time was set back.
    w.Seconds(active - 0.2);
    EXPECT_TRUE(f->ListSkillBladeEffect.count(SkillsBladeEnum::DemonBlood));
    w.Seconds(0.4);
    EXPECT_FALSE(f->ListSkillBladeEffect.count(SkillsBladeEnum::DemonBlood));
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, speed);
    EXPECT_FALSE(f->isStartBladeSkill);
    EXPECT_TRUE(f->isCoolDownSkillBlade);
    EXPECT_EQ(w.Aura(*f), SkillsBladeEnum::None);
}

TEST(BladeSkills, TheDemonStrikeKillsEveryFishInReachOnceShieldsAndAll) {
    Relic w;
    auto* f = w.Quiet("Demon", w.Armed("100", "demon"));
    f->CurBladeLevel = 2;  // reach 11 with a body of scale 1
    // With the striker at the origin and a reach of 11, the centres at distances 6 and 10 are
    // inside and the one at 13 is outside.
    auto* near = w.Spawn("Near", w.Record("101", "nemo"), {6, 0});
    auto* shielded = w.Spawn("Shielded", w.Record("102", "nemo"), {0, -10});
    // 30 s of protection outlasts the whole test, and the assertion two frames later makes sure it
    // is still running when the strike comes.
    shielded->importalTimeout = 30;
    auto* far = w.Spawn("Far", w.Record("103", "nemo"), {0, 13});
    w.Frames(2);
    ASSERT_TRUE(shielded->importalTimeout > 0);
    f->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);
    // Waiting 0.6 s and then 0.2 s puts one check on either side of the 0.7 s delay.
    w.Seconds(0.6);
    EXPECT_FALSE(near->isDead) << "the strike waits 0.7 s";
    w.Seconds(0.2);
    EXPECT_FLOAT_EQ(f->range, 11);
    EXPECT_TRUE(near->isDead);
    EXPECT_TRUE(shielded->isDead);
    EXPECT_FALSE(far->isDead);
    EXPECT_FALSE(f->isDead);
    EXPECT_EQ(f->CurKill, 2) << "each victim once";
}

TEST(BladeSkills, CircleOfDeathSpinsTheBladeOnAPivotAndBringsItHomeWhenItEnds) {
    Relic w;
    auto* f = w.Quiet("Cinder", w.Armed("100", "cinder"));
    engine::Object* body = f->GetFishBody();
    engine::Object* mount = w.Mount(*f);
    // Taken before the firing, because the mount's local position is relative to its parent and
    // the parent changes while the skill runs.
    const glm::vec3 home = mount->transform.localPosition;
    const float speed = f->Data.FishData.MoveSpeed;
    f->ActiveBladeSkill(SkillsBladeEnum::CircleOfDeath);
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, speed * 0.7f);
    engine::Object* pivot = mount->Parent();
    ASSERT_NE(pivot, body);
    EXPECT_EQ(pivot->name, "BladeSkillPivot");
    float before = pivot->transform.localEulerAngles.z;
    w.Seconds(1);
    EXPECT_NE(pivot->transform.localEulerAngles.z, before) << "the pivot turns";
    EXPECT_TRUE(f->tween.Active());
    // Death ends every running skill at once: the blade is home before anyone copies the body.
    f->CheckSkillBladeEffect(1000);
    EXPECT_EQ(mount->Parent(), body);
    EXPECT_EQ(mount->transform.localPosition, home);
    EXPECT_EQ(mount->transform.localEulerAngles, glm::vec3(0, 0, 0));
    EXPECT_FALSE(f->tween.Active()) << "no spin outlives its pivot";
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, speed);
    // The search for a leftover pivot waits two frames, so it does not demand that the object
    // vanish within the call that ends the skill.
    w.Frames(2);
    for (const auto& child : f->GetObject().Children()) EXPECT_NE(child->name, "BladeSkillPivot");
}

TEST(BladeSkills, TheSpinRunsOnPastOneRoundUntilTheSkillEnds) {
    Relic w;
    auto* f = w.Quiet("Cinder", w.Armed("100", "cinder"));
    // skillInfo is a shared pointer, so writing activeTime through it would change the skill for
    // all holders of the same object. The fish gets its own copy first.
    f->Data.BladeData.skillInfo = std::make_shared<SkillBlade>(*f->Data.BladeData.skillInfo);
    f->Data.BladeData.skillInfo->activeTime = 1;
    f->ActiveBladeSkill(SkillsBladeEnum::CircleOfDeath);
    // Set back before its end, it lasts longer than one round of turns.
    w.Seconds(0.8);
    f->ActiveBladeSkill(SkillsBladeEnum::CircleOfDeath);
    // 1.3 s after the first firing the 1 s skill would be over, but the second firing at 0.8 s
    // moved its end to 1.8 s. The last wait reaches 2.0 s, past that end.
    w.Seconds(0.5);
    EXPECT_TRUE(f->tween.Active());
    EXPECT_NE(w.Mount(*f)->Parent(), f->GetFishBody());
    w.Seconds(0.7);
    EXPECT_FALSE(f->tween.Active());
    EXPECT_EQ(w.Mount(*f)->Parent(), f->GetFishBody());
}

TEST(BladeSkills, DragonBlessGrowsTheBladeMountAndShrinksItBack) {
    Relic w;
    auto* f = w.Quiet("Dragon", w.Armed("100", "dragonblade"));
    const glm::vec3 at = w.Mount(*f)->transform.localPosition;
    f->ActiveBladeSkill(SkillsBladeEnum::DragonBless);
    EXPECT_EQ(w.Mount(*f)->transform.localScale, glm::vec3(1.5f));
    // The growth must leave the mount where it sits on the body, so the position is compared while
    // the scale is still 1.5.
    EXPECT_EQ(w.Mount(*f)->transform.localPosition, at);
    EXPECT_EQ(w.Aura(*f), SkillsBladeEnum::DragonBless);
    // One large step runs the skill out at once, so the take-back can be checked without stepping
    // frames through the active time.
    f->CheckSkillBladeEffect(1000);
    EXPECT_EQ(w.Mount(*f)->transform.localScale, glm::vec3(1, 1, 1));
}

TEST(BladeSkills, EngineHeartRushesFasterForFreeForItsTimeAndTheKillBonus) {
    Relic w;
    auto* f = w.Quiet("Engine", w.Armed("100", "enginesword"));
    const float active = f->Data.BladeData.skillInfo->activeTime;
    // This bonus moves the end to the active time plus 1.5 s. The waits below look at about 1.3 s
    // and 1.7 s past the active time, one on each side of it.
    f->timeAddForSkill = 1.5f;
    // Read before the firing, as the base for the 1.5 times comparison.
    const float rush = f->RushSpeed();
    // Starting nearly empty shows that the firing itself fills the energy to the maximum.
    f->CurEnergy = 3;
    f->ActiveBladeSkill(SkillsBladeEnum::EngineHeart);
    EXPECT_FLOAT_EQ(f->CurEnergy, static_cast<float>(f->Data.FishData.MaxEnergy));
    EXPECT_FLOAT_EQ(f->percentSpeedRush, 1.5f);
    f->Rush(true);
    w.Frames(1);
    EXPECT_NEAR(f->CurSpeed, rush * 1.5f, 1e-3f);
    w.Seconds(active + 1.3);
    EXPECT_TRUE(f->isUseEngineHeart);
    EXPECT_FLOAT_EQ(f->CurEnergy, static_cast<float>(f->Data.FishData.MaxEnergy)) << "no energy spent";
    w.Seconds(0.4);
    EXPECT_FALSE(f->isUseEngineHeart);
    EXPECT_FLOAT_EQ(f->percentSpeedRush, 1);
    EXPECT_FLOAT_EQ(f->percentEnergyComsume, 1);
}

TEST(BladeSkills, PlasmaStrikeTakesOnlyItsOwnShareBackAndNeverLeavesASlowDown) {
    Relic w;
    auto* f = w.Quiet("Plasma", w.Armed("100", "plasma"));
    // Another effect's share that runs out while the plasma runs.
    f->plusSpeed = 5;
    f->ActiveBladeSkill(SkillsBladeEnum::PlasmaStrike);
    // From 5 the total becomes 100, not 105: a share that is already there is not stacked on top.
    EXPECT_FLOAT_EQ(f->plusSpeed, 100);
    // Leaves 95 when the plasma ends. Taking a full 100 from that would give -5, a slow-down,
    // which the expected 0 rules out.
    f->plusSpeed -= 5;  // that effect's take-back
    f->CheckSkillBladeEffect(1000);
    EXPECT_FLOAT_EQ(f->plusSpeed, 0) << "never below 0";
    // A share added while the plasma runs outlives it.
    f->ActiveBladeSkill(SkillsBladeEnum::PlasmaStrike);
    // Here the sum is 107 and the end takes 100 of it. Simply resetting plusSpeed to 0 would pass
    // the first half of the test but lose these 7.
    f->plusSpeed += 7;
    f->CheckSkillBladeEffect(1000);
    EXPECT_FLOAT_EQ(f->plusSpeed, 7);
}

TEST(BladeSkills, TheSkillsFiveToNineDoNothing) {
    Relic w;
    auto* f = w.Spawn("Thunder", w.Armed("100", "steel"), {0, 0});
    f->isStartBladeSkill = false;
    // A copy by value, so later changes to the fish's data cannot change what it is compared with.
    const FishData before = f->Data.FishData;
    for (int s = 5; s <= 9; ++s) f->ActiveBladeSkill(static_cast<SkillsBladeEnum>(s));
    EXPECT_TRUE(f->ListSkillBladeEffect.empty());
    EXPECT_FALSE(f->isStartBladeSkill);
    EXPECT_FLOAT_EQ(f->Data.FishData.MoveSpeed, before.MoveSpeed);
    EXPECT_FLOAT_EQ(f->plusSpeed, 0);
}

TEST(BladeSkills, ABotFiresTwoToEightSecondsInThenAgainAfterEachCooldown) {
    Relic w;
    auto* bot = w.Spawn("Bot", w.Armed("100", "dragonblade"), {0, 0});
    const float active = bot->Data.BladeData.skillInfo->activeTime;
    ASSERT_EQ(bot->skillBlade, SkillsBladeEnum::DragonBless);
    w.Seconds(1.9);
    EXPECT_TRUE(bot->ListSkillBladeEffect.empty());
    double first = -1;
    // Steps one frame at a time for up to 7 s and stops at the first firing. Frame i ends at 1.9 +
    // (i + 1) / 60, so i = 5 is the 2.0 s mark.
    for (int i = 0; i < 60 * 7 && first < 0; ++i) {
        w.Frames(1);
        if (!bot->ListSkillBladeEffect.empty()) first = 1.9 + (i + 1) / 60.0;
    }
    // first stays -1 when nothing fired, so this assertion also catches a bot that stayed idle.
    ASSERT_GE(first, 2.0);
    // The extra 0.05 s allows three frames beyond the 8 s limit.
    EXPECT_LE(first, 8.05);
    EXPECT_TRUE(bot->isActiveSkillBlade);
    // Ends after its time, cools down 2-4 s, fires again.
    w.Seconds(active + 0.1);
    EXPECT_TRUE(bot->ListSkillBladeEffect.empty());
    EXPECT_TRUE(bot->isCoolDownSkillBlade);
    EXPECT_GE(bot->timeUseSkillInterval, 1.0f);
    // About 0.1 s of the cooldown is already gone, so this reaches 1.9 s, just under the shortest
    // cooldown of 2 s. The next 2.4 s reach 4.3 s, past the longest of 4 s. A skill that fired
    // again at 2 s must still be running then, so the blade's active time has to exceed about 2.3
    // s.
    w.Seconds(1.8);
    EXPECT_TRUE(bot->ListSkillBladeEffect.empty());
    w.Seconds(2.4);
    EXPECT_FALSE(bot->ListSkillBladeEffect.empty());
    EXPECT_FALSE(bot->isCoolDownSkillBlade);
}

TEST(BladeSkills, AFishSetUpAgainWaitsForItsOpeningUseInsteadOfFiringAtOnce) {
    Relic w;
    FishBase record = w.Armed("100", "plasma");
    auto* bot = w.Spawn("Bot", record, {0, 0});
    // Just past the latest opening use at 8 s, so the first life has certainly spent it.
    w.Seconds(8.2);
    ASSERT_TRUE(bot->useSkillBladeFirtTime);
    // Its last life ends in a cooldown already run out, with a use armed.
    bot->CheckSkillBladeEffect(1000);
    bot->timeUseSkillInterval = -1;
    // The same fish object starts a new life, and the run-out interval set above must not carry
    // over into it as an immediate firing.
    bot->Init(record, {10, 0});
    w.Seconds(1.9);
    EXPECT_TRUE(bot->ListSkillBladeEffect.empty()) << "no firing in the first two seconds of a life";
    bool fired = false;
    // 372 frames, or 6.2 s, on top of the 1.9 s already waited cover the new life up to 8.1 s.
    for (int i = 0; i < 60 * 6.2 && !fired; ++i) {
        w.Frames(1);
        fired = !bot->ListSkillBladeEffect.empty();
    }
    EXPECT_TRUE(fired) << "the opening use comes 2-8 s into the new life";
}

TEST(BladeSkills, NoScheduleForABladeWithoutASkillOrOffTheRelicSea) {
    Relic w;
    auto* plain = w.Spawn("Plain", w.Armed("100", "steel"), {0, 0});
    w.Seconds(20);
    EXPECT_TRUE(plain->ListSkillBladeEffect.empty());
    EXPECT_FALSE(plain->useSkillBladeFirtTime);

    // A relic-mode map that is not the relic sea runs no blade skills.
    w.match.mapId = "other";
    // This blade does carry a skill and the 12 s wait is longer than the latest opening use, so
    // the map id alone accounts for the silence.
    auto* elsewhere = w.Spawn("Elsewhere", w.Armed("101", "demon"), {20, 0});
    w.Seconds(12);
    EXPECT_TRUE(elsewhere->ListSkillBladeEffect.empty());
    EXPECT_FALSE(elsewhere->useSkillBladeFirtTime);
}

TEST(BladeSkills, ThePlayersSkillEndTellsTheDisplayAndTheDemonZoomsOnlyItsCamera) {
    Relic w;
    auto* me = w.Spawn<PlayerController>("Me", w.Armed("0", "demon"), {0, 0});
    me->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);
    EXPECT_EQ(w.match.zoomsOut, 1);
    EXPECT_TRUE(me->isZoomCameraBySkill);
    me->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);
    EXPECT_EQ(w.match.zoomsOut, 1) << "setting the time back is no new firing";
    // Both firings happened at the same moment, so one active time plus a margin ends the skill.
    // The list below must then hold a single ending despite the two calls.
    w.Seconds(me->Data.BladeData.skillInfo->activeTime + 0.2);
    EXPECT_EQ(w.match.playerSkillsEnded, std::vector<SkillsBladeEnum>{SkillsBladeEnum::DemonBlood});
    EXPECT_FALSE(me->isZoomCameraBySkill);
    // The player has no bot schedule: it never fires by itself.
    w.Seconds(15);
    EXPECT_TRUE(me->ListSkillBladeEffect.empty());
    // A dead player's button fires nothing.
    me->isDead = true;
    me->ActiveBladeSkill(SkillsBladeEnum::DemonBlood);
    EXPECT_TRUE(me->ListSkillBladeEffect.empty());
}

TEST(BladeSkills, TheContentsSkillBladesAndNoBladeWithSkillsFiveToNine) {
    Relic w;
    const std::map<std::string, SkillsBladeEnum> named{{"demon", SkillsBladeEnum::DemonBlood},
                                                       {"cinder", SkillsBladeEnum::CircleOfDeath},
                                                       {"dragonblade", SkillsBladeEnum::DragonBless},
                                                       {"enginesword", SkillsBladeEnum::EngineHeart},
                                                       {"plasma", SkillsBladeEnum::PlasmaStrike}};
    for (const BladeData& blade : w.tables.Fish().BladeDatas) {
        // A blade without skill info counts as 0, the same value expected below for blades that
        // are not in the map.
        int skill = blade.skillInfo ? static_cast<int>(blade.skillInfo->skill) : 0;
        EXPECT_FALSE(skill >= 5 && skill <= 9) << blade.Id << " carries a skill whose button would stay disabled";
        auto it = named.find(blade.Id);
        // Compares in both directions: a named blade must carry its own skill and an unnamed one
        // must carry none. Content that gains a skill blade needs an entry in the map too.
        EXPECT_EQ(skill, it == named.end() ? 0 : static_cast<int>(it->second)) << blade.Id;
        if (skill) {
            EXPECT_GT(blade.skillInfo->activeTime, 0) << blade.Id;
            // With a cooldown longer than the active time, the wait between uses outlasts the
            // effect.
            EXPECT_GT(blade.skillInfo->cooldownTime, blade.skillInfo->activeTime) << blade.Id;
        }
    }
}
