// The snowball map's ball, from the fish's side and the ball's own: rolling grows it
// and slows the fish, a push sends it off for as long as it was rolled, a ball that
// is not full breaks at its first contact, a full flying one takes one head of each
// fish it strikes, and a ball struck by a full flying ball gives it no head.
#include "fish_world.h"

#include "app/registration.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "fish/snow_ball_base.h"
#include "match/arena/arena_templates.h"

using testing_fish::Face;
using testing_fish::FishWorld;

namespace {

struct SnowWorld : FishWorld {
    SnowWorld() {
        bladefin::RegisterGameClasses();
        ArenaTemplates::Register(templates);
        pools->Registry().AddPool("snowBall", "snowBall", 4);
        pools->Registry().AddPool("explosionSnow", "explosionSnow", 4);
        match.mode = MapMode::SnowBall;
        engine::Faults::Reset();
    }
    const SnowBallData& Row() { return tables.config->SnowBallDataConfig->SnowBallDatas; }
    // A fish far from the others, facing right, with a ball on its blade.
    FishBehavior* Roller(const std::string& id, glm::vec2 at) {
        FishBehavior* f = Spawn("Fish" + id, Record(id), at);
        Face(*f, 270);
        f->Move({1, 0}, 270);
        f->SpawnSnowBall(true);
        return f;
    }
    static engine::Collider2D& TriggerOf(SnowBallBase& ball) {
        return *ball.GetObject().Find("Trigger")->GetComponent<engine::Collider2D>();
    }
    static engine::Collider2D& BodyOf(FishBehavior& fish) {
        std::vector<engine::Collider2D*> colliders;
        fish.GetFishBody()->GetComponentsInChildren(colliders, true);
        for (auto* c : colliders)
            if (c->GetObject().tag == "FishBody") return *c;
        return *colliders.front();
    }
    // A ball of this fish, rolled full and pushed off.
    SnowBallBase* FullFlying(FishBehavior& fish) {
        Seconds(4);
        SnowBallBase* ball = fish.CarriedSnowBall();
        EXPECT_TRUE(ball && ball->isMaxSize);
        fish.SpawnSnowBall(false);
        return ball;
    }
};

}  // namespace

TEST(SnowBall, RollingGrowsTheBallToFullSizeAndSlowsTheFishToItsTarget) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, 0});
    SnowBallBase* ball = fish->CarriedSnowBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->owner.Get(), fish);
    float speed = fish->FinalSpeed();
    w.Seconds(1);
    float grown = ball->GetObject().transform.localScale.x;
    EXPECT_GT(grown, fish->minScaleBall);
    EXPECT_LT(fish->FinalSpeed(), speed);
    EXPECT_TRUE(ball->Ball->ActiveSelf());
    EXPECT_FALSE(ball->isMaxSize);
    w.Seconds(4);
    EXPECT_TRUE(ball->isMaxSize);
    EXPECT_FLOAT_EQ(ball->GetObject().transform.localScale.x, fish->maxScaleBall);
    // Held on, the fish slows down to the target and no further.
    w.Seconds(15);
    // (its last slowing frame may take it a frame's share past the target)
    EXPECT_GE(fish->FinalSpeed(), fish->targetSpeedRollBall - fish->percentSpeedRollBall / 60 - 1e-4f);
    EXPECT_NEAR(fish->FinalSpeed(), fish->targetSpeedRollBall, 0.05f);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(SnowBall, APushedBallFliesAsLongAsItWasRolledAndBursts) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, 0});
    w.Seconds(1);
    SnowBallBase* ball = fish->CarriedSnowBall();
    ASSERT_NE(ball, nullptr);
    float rolled = fish->timeRollingBall;
    glm::vec3 from = ball->GetObject().WorldPosition();
    fish->SpawnSnowBall(false);
    EXPECT_TRUE(ball->isPush);
    EXPECT_FLOAT_EQ(ball->DestroyTimeout, rolled);
    EXPECT_TRUE(ball->TrailIce->ActiveSelf());
    EXPECT_NE(ball->GetObject().Parent(), fish->GetFishBody()) << "it travels on its own";
    EXPECT_FLOAT_EQ(fish->CurSpeed, fish->WalkSpeed()) << "the fish walks at its speed again";
    w.Seconds(rolled * 0.5);
    EXPECT_GT(ball->GetObject().WorldPosition().x, from.x + 5) << "it flies ahead";
    w.Seconds(rolled * 0.5 + 0.1);
    EXPECT_FALSE(ball->isInit);
    EXPECT_FALSE(ball->GetObject().ActiveInHierarchy()) << "burst and back in its pool";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(SnowBall, ABallPushedBeforeAnyRollingIsOnlyMarkedPushed) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, 0});
    SnowBallBase* ball = fish->CarriedSnowBall();
    ASSERT_NE(ball, nullptr);
    engine::Object* parent = ball->GetObject().Parent();
    fish->SpawnSnowBall(false);
    EXPECT_TRUE(ball->isPush);
    EXPECT_EQ(ball->DestroyTimeout, 0);
    EXPECT_FALSE(ball->TrailIce->ActiveSelf());
    EXPECT_EQ(ball->GetObject().Parent(), parent);
}

TEST(SnowBall, ABallNotFullBreaksAtItsFirstFishAndKillsItByTheBladeRule) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, 0});
    FishBehavior* victim = w.Spawn("Victim", w.Record("101", "nemo"), {40, 30});
    w.Seconds(0.5);
    SnowBallBase* ball = fish->CarriedSnowBall();
    ASSERT_NE(ball, nullptr);
    ball->OnTrigger(SnowWorld::BodyOf(*victim));
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(fish->CurKill, 1);
    EXPECT_FALSE(ball->isInit) << "a rolled ball breaks on what it touches";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(SnowBall, AFullFlyingBallTakesOneHeadOfEachFishItStrikesUpToItsPlaces) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, -30});
    SnowBallBase* ball = w.FullFlying(*fish);
    ASSERT_NE(ball, nullptr);
    size_t places = ball->lishPos.size();
    ASSERT_GE(places, 3u);
    std::vector<FishBehavior*> struck;
    for (size_t i = 0; i < places + 1; ++i) {
        FishBehavior* v = w.Spawn("Victim" + std::to_string(i), w.Record(std::to_string(200 + i), "nemo"),
                                  {-60 + 8.0f * i, 40});
        ball->OnTrigger(SnowWorld::BodyOf(*v));
        struck.push_back(v);
    }
    EXPECT_TRUE(ball->isInit) << "a full ball flies on";
    EXPECT_EQ(ball->lishHead.size(), places - 1) << "one head a place, place 0 left free";
    for (FishBehavior* v : struck) EXPECT_TRUE(v->isDead);
    EXPECT_EQ(fish->snowBallHeads, static_cast<int>(places - 1));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(SnowBall, AFullFlyingBallStrikingAnotherBallTakesNoHeadAndDoesNotFault) {
    // The ball struck may be flying (it belongs to no fish) or still on its
    // owner's blade: either way it is a ball, not that fish.
    for (bool otherFlying : {true, false}) {
        SCOPED_TRACE(otherFlying);
        SnowWorld w;
        testing_support::LogLines log;
        FishBehavior* fish = w.Roller("100", {0, -30});
        FishBehavior* rival = w.Roller("101", {0, 30});
        SnowBallBase* ball = w.FullFlying(*fish);
        ASSERT_NE(ball, nullptr);
        SnowBallBase* other = rival->CarriedSnowBall();
        ASSERT_NE(other, nullptr);
        if (otherFlying) rival->SpawnSnowBall(false);
        ball->OnTrigger(SnowWorld::TriggerOf(*other));
        EXPECT_TRUE(ball->isInit) << "the full ball flies on";
        EXPECT_TRUE(ball->lishHead.empty());
        EXPECT_FALSE(rival->isDead);
        EXPECT_EQ(engine::Faults::Count(), 0);
        EXPECT_EQ(log.errors, std::vector<std::string>{});
    }
}

TEST(SnowBall, TheOwnersDeathTakesItsBallBackToThePool) {
    SnowWorld w;
    FishBehavior* fish = w.Roller("100", {0, 0});
    w.Seconds(0.5);
    SnowBallBase* ball = fish->CarriedSnowBall();
    ASSERT_NE(ball, nullptr);
    fish->Killed(nullptr);
    w.Frames(2);
    EXPECT_FALSE(ball->isInit);
}

TEST(SnowBall, TheSecondBuffTwoGrowsTheMinimumScaleAgain) {
    SnowWorld w;
    FishBehavior* fish = w.Spawn("Fish", w.Record("100"), {0, 0});
    fish->isUseBuffSnowLv1 = fish->isUseBuffSnowLv3 = false;
    fish->isUseBuffSnowLv2 = true;
    fish->minScaleBall = w.Row().minScaleBall;
    fish->CheckBuffSnowBall();
    fish->CheckBuffSnowBall();
    EXPECT_NEAR(fish->minScaleBall, w.Row().minScaleBall * 1.44f, 1e-5f);
    // Buff 3 keeps the fish's speed while it rolls.
    fish->isUseBuffSnowLv2 = false;
    fish->isUseBuffSnowLv3 = true;
    fish->CheckBuffSnowBall();
    Face(*fish, 270);
    fish->Move({1, 0}, 270);
    float speed = fish->CurSpeed;
    fish->SpawnSnowBall(true);
    w.Seconds(1);
    EXPECT_FLOAT_EQ(fish->CurSpeed, speed);
    EXPECT_GT(fish->CarriedSnowBall()->GetObject().transform.localScale.x, fish->minScaleBall);
}

TEST(SnowBall, TheBurstGoesBackTwoSecondsAfterEachShowing) {
    SnowWorld w;
    engine::Object* burst = SnowExplosion::Place({3, 4, 0});
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_FLOAT_EQ(burst->transform.localScale.x, 2);
    w.Seconds(1.9);
    EXPECT_TRUE(burst->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_FALSE(burst->ActiveSelf());
    // Taken out again before the first showing's two seconds would end: it stays
    // its own two seconds.
    engine::Object* again = SnowExplosion::Place({0, 0, 0});
    ASSERT_EQ(again, burst);
    w.Seconds(1);
    burst->GetComponent<SnowExplosion>()->ReturnToPool();
    SnowExplosion::Place({0, 0, 0});
    w.Seconds(1.5);
    EXPECT_TRUE(burst->ActiveSelf()) << "the earlier showing's return does not cut this one short";
    w.Seconds(0.6);
    EXPECT_FALSE(burst->ActiveSelf());
}
