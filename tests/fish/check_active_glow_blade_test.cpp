// A relic blade's glow and sparks follow the owner's blade skill on relic maps and
// simply glow everywhere else.
#include "fish_world.h"

#include "engine/animation/particle_system.h"
#include "fish/blade.h"
#include "fish/check_active_glow_blade.h"

using testing_fish::FishWorld;

namespace {

// Walks from the fish through its renderer to the blade and gives null when the renderer, the
// blade or the glow component is absent. Callers that need the glow therefore assert on the result
// before they use it.
CheckActiveGlowBlade* GlowOf(FishBehavior& fish) {
    Blade* blade = fish.fishRenderer ? fish.fishRenderer->blade.Get() : nullptr;
    return blade ? blade->GetObject().GetComponent<CheckActiveGlowBlade>() : nullptr;
}

}  // namespace

TEST(CheckActiveGlowBlade, OnlySkillBladesCarryAGlow) {
    FishWorld w;
    PlayerController* plain = w.Spawn<PlayerController>("Plain", w.Record("0", "shark", "steel"), {0, 0});
    PlayerController* relic = w.Spawn<PlayerController>("Relic", w.Record("1", "shark", "demon"), {5, 0});
    EXPECT_EQ(GlowOf(*plain), nullptr);
    CheckActiveGlowBlade* glow = GlowOf(*relic);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->glowBlade);
    EXPECT_TRUE(glow->particle);
}

TEST(CheckActiveGlowBlade, ThePlayersSkillStatesDriveGlowAndSparksOnARelicMap) {
    FishWorld w;
    w.match.mode = MapMode::Relic;
    PlayerController* fish = w.Spawn<PlayerController>("Player", w.Record("0", "shark", "demon"), {0, 0});
    CheckActiveGlowBlade* glow = GlowOf(*fish);
    ASSERT_NE(glow, nullptr);
    // The picture and the sparks are bound once, so each row below must show its state on the same
    // two objects.
    engine::Object& picture = *glow->glowBlade;
    engine::ParticleSystem& sparks = *glow->particle;

    struct Case {
        bool active, countDown;
        bool glowShown, sparking;
    };
    // In order: ready, fired, fired and running down (no change), spent, ready again.
    const Case cases[] = {
        {false, false, true, false},
        {true, false, true, true},
        {true, true, true, true},
        {false, true, false, false},
        {false, false, true, false},
    };
    // One fish runs through the rows in order, so each row starts from what the last one left. The
    // third row has to keep the sparks lit by the second, and the fourth has to put them out and
    // hide the glow.
    for (const Case& c : cases) {
        fish->isActiveSkillBlade = c.active;
        fish->isCoolDownSkillBlade = c.countDown;
        w.Frames(2);
        SCOPED_TRACE(testing::Message() << "active " << c.active << " counting down " << c.countDown);
        EXPECT_EQ(picture.ActiveSelf(), c.glowShown);
        EXPECT_EQ(glow->isShowPartical, c.sparking);
        // Particles are counted as well as the flag, so a dark row also needs the sparks already
        // in the air to be gone, not just no new ones.
        EXPECT_EQ(sparks.particleCount() > 0, c.sparking);
        EXPECT_EQ(glow->player.Get(), fish);
    }
}

TEST(CheckActiveGlowBlade, SparksStartOncePerActivation) {
    FishWorld w;
    w.match.mode = MapMode::Relic;
    PlayerController* fish = w.Spawn<PlayerController>("Player", w.Record("0", "shark", "demon"), {0, 0});
    CheckActiveGlowBlade* glow = GlowOf(*fish);
    ASSERT_NE(glow, nullptr);
    fish->isActiveSkillBlade = true;
    w.Frames(1);
    ASSERT_TRUE(glow->particle->isPlaying());
    // Stopped from outside, the sparks stay off until the next activation.
    glow->particle->Stop(true);
    // The skill stays active through these five frames, so a component that restarted its sparks
    // whenever it found them stopped would fail here.
    w.Frames(5);
    EXPECT_FALSE(glow->particle->isPlaying());
    // A frame has to run with the flag down. Lowering and raising it between two frames would
    // leave no change to be seen, and no second activation.
    fish->isActiveSkillBlade = false;
    w.Frames(1);
    fish->isActiveSkillBlade = true;
    w.Frames(1);
    EXPECT_TRUE(glow->particle->isPlaying());
}

TEST(CheckActiveGlowBlade, AwayFromRelicMapsTheGlowAlwaysShows) {
    FishWorld w;
    w.match.mode = MapMode::Relic;
    PlayerController* fish = w.Spawn<PlayerController>("Player", w.Record("0", "shark", "demon"), {0, 0});
    CheckActiveGlowBlade* glow = GlowOf(*fish);
    ASSERT_NE(glow, nullptr);
    // Counting down without being active is the spent state, the one that hides the glow on a
    // relic map.
    fish->isCoolDownSkillBlade = true;
    w.Frames(2);
    ASSERT_FALSE(glow->glowBlade->ActiveSelf());
    // The countdown is still set, so only the change of map mode can bring the glow back, and it
    // must do so on a fish that is already spawned.
    w.match.mode = MapMode::Default;
    w.Frames(1);
    EXPECT_TRUE(glow->glowBlade->ActiveSelf());
}
