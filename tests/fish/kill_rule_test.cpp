// The kill rule through real blade contacts: entry kills, shields hold one touch
// even while the fish keep growing in contact, bosses and immortals, and the
// killer's side (kill, head, points) and the victim's (death, back to its pool).
#include "fish_world.h"

#include "fish/blade.h"
#include "engine/physics/circle_collider2d.h"
#include "fish/fish_body.h"

using testing_fish::Face;
using testing_fish::FishWorld;

namespace {

struct Duel : FishWorld {
    FishBehavior* killer = nullptr;
    FishBehavior* victim = nullptr;

    // The killer at the origin facing right; its blade reaches past x = 3, where
    // the victim's body sits.
    explicit Duel(const std::string& victimFish = "nemo", bool victimBoss = false) {
        killer = Spawn("Killer", Record("100"), {0, 0});
        FishBase v = Record("101", victimFish);
        v.IsBoss = victimBoss;
        victim = MakeFish("Victim");
        Face(*killer, 270);
        victim->Init(v, {30, 0});
        Face(*victim, 270);
        Frames(2);
    }
    void Touch() {
        victim->TeleportFishToPos({3, 0});
        Frames(3);
    }
    void Part() {
        victim->TeleportFishToPos({30, 0});
        Frames(3);
    }
};

}  // namespace

TEST(FishKillRule, ABladeEnteringABodyKillsOnceAndCreditsTheKiller) {
    Duel d;
    d.Touch();
    EXPECT_TRUE(d.victim->isDead);
    EXPECT_FALSE(d.victim->isInited);
    EXPECT_EQ(d.killer->CurKill, 1);
    EXPECT_EQ(d.killer->CurCombo, 1);
    EXPECT_EQ(d.killer->listFishHead(), std::vector<std::string>{"nemo"});
    EXPECT_FLOAT_EQ(d.killer->Data.Point, 50);
    EXPECT_FALSE(d.killer->isDead);
    // Remains 0.2 s later, then the victim's parts go back to their pools.
    EXPECT_TRUE(d.victim->fishRenderer->fishBody);
    d.Seconds(0.3);
    EXPECT_FALSE(d.victim->fishRenderer->fishBody);
    EXPECT_FALSE(d.victim->fishRenderer->blade);
}

TEST(FishKillRule, AShieldTakesOneTouchEvenWhileTheFishGrowInContact) {
    Duel d;
    d.victim->importalTimeout = 2;
    d.Touch();
    EXPECT_FALSE(d.victim->isDead);
    EXPECT_EQ(d.victim->importalTimeout, 0);
    EXPECT_EQ(d.killer->CurKill, 0);
    // Still touching: growing both fish must not count as a new touch.
    for (int i = 0; i < 10; ++i) {
        d.victim->AddScale(0.05f);
        d.killer->AddScale(0.05f);
        d.Frames(2);
    }
    EXPECT_FALSE(d.victim->isDead);
    d.Part();
    d.Touch();
    EXPECT_TRUE(d.victim->isDead);
    EXPECT_EQ(d.killer->CurKill, 1);
}

TEST(FishKillRule, AnImmortalIsNeverKilledAndKeepsItsShield) {
    Duel d;
    d.victim->Data.FishData.Skills = {SkillEnum::ImmortalForever};
    d.victim->importalTimeout = 5;
    for (int i = 0; i < 3; ++i) {
        d.Touch();
        d.Part();
    }
    EXPECT_FALSE(d.victim->isDead);
    EXPECT_GT(d.victim->importalTimeout, 0);
    EXPECT_FALSE(d.victim->CanCatch());
}

TEST(FishKillRule, ABossPaysThreeHeadsAndALevelButKeepsNoSurplus) {
    Duel d("reefBoss", true);
    d.killer->CurFishNeedForUpgrade = 3;
    d.Touch();
    ASSERT_TRUE(d.victim->isDead);
    EXPECT_EQ(d.killer->CurBladeLevel, 2);
    EXPECT_EQ(d.killer->CurFishNeedForUpgrade, 0);
    // The level-2 model starts empty.
    EXPECT_TRUE(d.killer->listFishHead().empty());
    EXPECT_EQ(d.killer->fishRenderer->blade->bladeLevel, 2);
}

TEST(FishKillRule, TouchesOfTheFishsOwnBodyOrOfNonBodiesDoNothing) {
    Duel d;
    Blade* blade = d.killer->fishRenderer->blade.Get();
    ASSERT_TRUE(blade);
    // Its own body, handed to the handler directly (one fish's colliders never pair).
    auto* ownBody = d.killer->fishRenderer->fishBody->circleColli2D.Get();
    d.killer->OnWordCollider2D(*ownBody);
    EXPECT_FALSE(d.killer->isDead);
    // A marker collider is tagged "Fish", not "FishBody".
    std::vector<engine::Collider2D*> colliders;
    d.victim->GetObject().Find("MarkerFish")->GetComponentsInChildren(colliders);
    ASSERT_EQ(colliders.size(), 1u);
    d.killer->OnWordCollider2D(*colliders[0]);
    EXPECT_FALSE(d.victim->isDead);
    EXPECT_EQ(d.killer->CurKill, 0);
}
