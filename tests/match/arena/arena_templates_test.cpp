// The arena's pooled objects: every object template of the content is in the
// pools' catalogue and builds cleanly, pickups can be found and taken, and pooled
// effects and remains give themselves back when they are done, ready to replay.
#include "map_fixture.h"

#include "data/game_pool_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/object_templates.h"
#include "engine/world/sprite_renderer.h"
#include "match/arena/arena_templates.h"
#include "match/arena/pooled_effect.h"
#include "match/algae_energy.h"
#include "match/chest_collect.h"
#include "match/coin_collect.h"
#include "match/sushi_collect.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Member order matters. The pictures are installed before the engine exists and removed after it
// is gone, since members are destroyed in reverse. The engine owns the clock; the raw pointer is
// kept only to advance it and must not be deleted.
struct Pools {
    arena_test::AtlasInstalled pictures;
    engine::VirtualRealClock* clock = new engine::VirtualRealClock;
    engine::Engine e{std::unique_ptr<engine::RealClock>(clock)};
    GamePoolManager* pools = nullptr;

    Pools() {
        bladefin::RegisterGameClasses();
        e.SetContentDir(arena_test::kContent);
        pools = e.CreateObject("GamePoolManager")->AddComponent<GamePoolManager>();
        // Reset comes last, so the fault counts checked by the tests start after this setup.
        engine::Faults::Reset();
    }
    // Runs whole frames at 60 a second, rounded to the nearest: 0.1 s is 6 frames. The clock moves
    // before each frame so that the frame sees time pass.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock->Advance(1.0 / 60);
            e.Frame();
        }
    }
    engine::Object* Holder() { return pools->Registry().Holder(); }
};

}  // namespace

TEST(ArenaTemplates, EveryTemplateBuildsCleanlyAndTheArenasAreInThePoolsCatalogue) {
    Pools p;
    auto& templates = engine::ObjectTemplates::Of(arena_test::kContent);
    EXPECT_EQ(templates.LoadErrors(), std::vector<std::string>{});
    // Every template of the content, the mini games' too, builds as it is written.
    for (const std::string& name : templates.Names()) {
        SCOPED_TRACE(name);
        bool ok = false;
        // The flag starts false and is checked apart from the pointer, so an object that was made
        // but reported as not built properly still fails.
        engine::Object* made = templates.Instantiate(p.e, name, p.Holder(), &ok);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(ok);
        EXPECT_EQ(made->name, name);
    }
    // The arena's own come from the match pools.
    for (const std::string& name : ArenaTemplates::Names()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(templates.Has(name));
        EXPECT_TRUE(GamePoolManager::Templates().HasTemplate(name));
        engine::Object* made = GamePoolManager::Templates().Instantiate(name, *p.Holder());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name, name);
    }
    // Covers both loops, so a fault raised while building fails the test even if an object came
    // back.
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(ArenaTemplates, PickupsAreTriggersTaggedForTheFishWithTheirKinds) {
    Pools p;
    for (const char* name : {"energy", "coincollect", "chestcollect", "fishMeat1", "fishMeat2", "fishMeat3"}) {
        SCOPED_TRACE(name);
        engine::Object* made = GamePoolManager::Templates().Instantiate(name, *p.Holder());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->tag, "Collectable");
        auto* collider = made->GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger);
        EXPECT_GE(collider->radius, 0.4f);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        bool meat = std::string(name).rfind("fishMeat", 0) == 0;
        // Checked both ways: the meats must have the component and the other pickups must not.
        EXPECT_EQ(made->GetComponent<SushiCollect>() != nullptr, meat);
    }
    // Each pickup carries its own kind.
    auto kind = [&](const char* name) { return GamePoolManager::Templates().Instantiate(name, *p.Holder()); };
    // These lookups use the object without a null check; the loop above has already ended the test
    // if one of these names could not be made.
    EXPECT_NE(kind("energy")->GetComponent<AlgaeEnergy>(), nullptr);
    EXPECT_NE(kind("coincollect")->GetComponent<CoinCollect>(), nullptr);
    EXPECT_NE(kind("chestcollect")->GetComponent<ChestCollect>(), nullptr);
}

TEST(PooledEffect, ABurstGoesBackWhenItsParticlesArePlayedOutAndReplays) {
    Pools p;
    // The pool has to exist before the effect is played, as Play finds it by name. With a size of
    // 1, the replay below has to reuse the same object.
    ASSERT_TRUE(p.pools->Registry().AddPool("killBurst", "killBurst", 1));
    engine::Object* burst = PooledEffect::Play("killBurst", {3, 4, 0});
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->ActiveInHierarchy());
    EXPECT_NE(burst->Parent(), p.Holder());
    EXPECT_FLOAT_EQ(burst->WorldPosition().x, 3);
    p.Seconds(0.1);
    auto* sparks = burst->Find("Sparks")->GetComponent<engine::ParticleSystem>();
    EXPECT_GT(sparks->particleCount(), 10u);
    // 0.3 s in all by now: the burst must not go back while its particles are still alive.
    p.Seconds(0.2);
    EXPECT_NE(burst->Parent(), p.Holder()) << "still playing";
    p.Seconds(1.0);
    EXPECT_EQ(burst->Parent(), p.Holder());
    EXPECT_FALSE(burst->ActiveSelf());

    // The same object again, from the start.
    engine::Object* again = PooledEffect::Play("killBurst", {0, 0, 0});
    // The same pointer and a pool size still at 1 show that no second object was made. This also
    // keeps the sparks pointer from the first play usable.
    EXPECT_EQ(again, burst);
    EXPECT_EQ(p.pools->Registry().PoolSize("killBurst"), 1u);
    p.Seconds(0.1);
    EXPECT_GT(sparks->particleCount(), 10u);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PooledEffect, RemainsSinkFadeAndComeBackWhole) {
    Pools p;
    ASSERT_TRUE(p.pools->Registry().AddPool("sharkBone", "sharkBone", 1));
    engine::Object* bone = PooledEffect::Play("sharkBone", {0, 10, 0});
    ASSERT_NE(bone, nullptr);
    auto* picture = bone->Find("Sprite")->GetComponent<engine::SpriteRenderer>();
    // Taken before any frame runs, as the reference for the fade and for the replay at the end.
    const float full = picture->color.a;
    auto* effect = bone->GetComponent<PooledEffect>();
    // Keeps the time to wait below positive, so there is a stretch before the fade to look at.
    ASSERT_GT(effect->lifetime, effect->fadeTime);
    p.Seconds(effect->lifetime - effect->fadeTime);
    EXPECT_NEAR(picture->color.a, full, 0.05f) << "whole until the fade begins";
    EXPECT_LT(bone->WorldPosition().y, 10) << "sinking";
    // Halfway through the fade about half the opacity is left; the bounds of 0.3 and 0.6 leave
    // room for frame rounding.
    p.Seconds(effect->fadeTime / 2);
    EXPECT_LT(picture->color.a, full * 0.6f);
    EXPECT_GT(picture->color.a, full * 0.3f);
    // The extra 0.1 s is 6 frames past the end of the lifetime, so the return does not hang on the
    // exact last frame.
    p.Seconds(effect->fadeTime / 2 + 0.1);
    EXPECT_EQ(bone->Parent(), p.Holder());
    EXPECT_FALSE(bone->ActiveSelf());
    PooledEffect::Play("sharkBone", {0, 0, 0});
    // Replaying has to undo the fade, or the reused object would start out invisible.
    EXPECT_FLOAT_EQ(picture->color.a, full);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PooledEffect, WithoutAPoolNothingIsPlayed) {
    Pools p;
    // An unknown name gives null, so callers have to check the result before using it.
    EXPECT_EQ(PooledEffect::Play("nonesuch", {0, 0, 0}), nullptr);
}
