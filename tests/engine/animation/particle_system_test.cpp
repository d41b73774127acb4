// Particles: how many a rate and bursts emit, lifetimes, the cap, world and local
// space, gravity, a finished effect removing itself, and the same seed giving the
// same effect without touching any other random stream.
#include "engine/animation/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// Moved by hand in Frames, so that counts tied to time come out the same on each run.
class StepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// The clock is declared before the engine because the constructor hands it over while building the
// engine, which then owns it. The seed is a parameter so that one test can compare runs.
struct Effect {
    StepClock* clock = new StepClock;
    Engine engine;
    Object* emitter;
    ParticleSystem* fx;
    explicit Effect(std::uint64_t seed = 7) : engine(std::unique_ptr<RealClock>(clock), nullptr, seed) {
        Faults::Reset();
        emitter = engine.CreateObject("Burst");
        fx = emitter->AddComponent<ParticleSystem>();
        // Ten seconds outlasts every run here that keeps this value, so a particle count equals
        // the number emitted.
        fx->startLifetime = {10, 10};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->now += 1.0 / 60;
            engine.Frame();
        }
    }
};

}  // namespace

TEST(ParticleSystem, RateAndBurstsEmitExactCounts) {
    Effect s;
    s.fx->rateOverTime = 20;
    s.fx->Play();
    s.Frames(60);  // one second
    EXPECT_EQ(s.fx->particleCount(), 20u);

    Effect b;
    b.fx->rateOverTime = 0;
    // Each burst is a time in the cycle and a count. The checks fall at 0.25 s with 15, 0.75 s
    // with 15 + 5 = 20, and 1.25 s, when the next cycle's first burst makes 35.
    b.fx->bursts = {{0, 15}, {0.5f, 5}};
    b.fx->Play();
    b.Frames(15);
    EXPECT_EQ(b.fx->particleCount(), 15u);
    b.Frames(30);
    EXPECT_EQ(b.fx->particleCount(), 20u);
    b.Frames(30);  // the loop's second cycle bursts again
    EXPECT_EQ(b.fx->particleCount(), 35u);
    // Lowered with 35 alive, so only five more fit, however many the next bursts ask for.
    b.fx->maxParticles = 40;
    b.Frames(60);
    EXPECT_EQ(b.fx->particleCount(), 40u) << "never more than the cap";
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLives) {
    Effect s;
    s.fx->playOnAwake = false;
    s.fx->Stop();
    s.fx->startLifetime = {0.2f, 0.6f};
    s.fx->Emit(50);
    EXPECT_EQ(s.fx->particleCount(), 50u);
    std::size_t alive = 50;
    // Nothing new is emitted, so the count may only fall. Round 10 is the eleventh frame, 0.183 s
    // in, just short of the shortest life of 0.2 s.
    for (int i = 0; i < 40; ++i) {
        s.Frames(1);
        EXPECT_LE(s.fx->particleCount(), alive);
        alive = s.fx->particleCount();
        for (auto& p : s.fx->Particles()) EXPECT_LT(p.age, p.lifetime);
        if (i == 10) EXPECT_EQ(alive, 50u);  // 0.18 s: none is due yet
    }
    EXPECT_EQ(s.fx->particleCount(), 0u);  // 0.67 s: all are gone
    EXPECT_FALSE(s.fx->isPlaying());
}

TEST(ParticleSystem, TheSameSeedGivesTheSameEffectFromItsOwnStream) {
    // Returns the surviving particles' positions and the next number from the gameplay stream. Had
    // the effect drawn from that stream, the number would differ from that of the run with the
    // effect stopped.
    auto run = [](std::uint64_t seed, bool withEffect) {
        Effect s(seed);
        s.fx->startLifetime = {0.3f, 1.2f};
        s.fx->startSpeed = {1, 5};
        s.fx->rateOverTime = 30;
        if (!withEffect) s.fx->Stop();
        s.Frames(90);
        std::vector<glm::vec2> where;
        for (auto& p : s.fx->Particles()) where.push_back(p.position);
        return std::make_pair(where, s.engine.Random("gameplay").NextU64());
    };
    auto a = run(7, true), again = run(7, true), other = run(8, true), none = run(7, false);
    EXPECT_FALSE(a.first.empty());
    EXPECT_EQ(a.first, again.first);
    EXPECT_NE(a.first, other.first);
    EXPECT_TRUE(none.first.empty());
    EXPECT_EQ(a.second, none.second) << "particles never move the gameplay stream";
}

TEST(ParticleSystem, WorldParticlesStayBehindLocalOnesFollow) {
    Effect s;
    s.fx->playOnAwake = false;
    s.fx->Stop();
    s.fx->startSpeed = {0, 0};
    s.emitter->transform.localPosition = {5, 0, 0};
    s.fx->Emit(1);
    // Switched between the two emits: the first particle must keep the space it was born in, while
    // the second is stored relative to the emitter and so stays at 0 when the emitter moves to 10.
    s.fx->space = ParticleSpace::Local;
    s.fx->Emit(1);
    s.emitter->transform.localPosition = {10, 0, 0};
    s.Frames(2);
    ASSERT_EQ(s.fx->particleCount(), 2u);
    EXPECT_EQ(s.fx->Particles()[0].position, glm::vec2(5, 0)) << "world: where it was born";
    EXPECT_EQ(s.fx->Particles()[1].position, glm::vec2(0, 0)) << "local: on the emitter";
}

TEST(ParticleSystem, GravityPullsDownAndScalesWithTheEmitter) {
    Effect s;
    s.fx->playOnAwake = false;
    s.fx->Stop();
    s.fx->startSpeed = {0, 0};
    s.fx->gravity = 10;
    s.emitter->transform.localScale = {2, 2, 1};
    s.fx->Emit(1);
    s.Frames(60);
    ASSERT_EQ(s.fx->particleCount(), 1u);
    // After one second, half of 10 * 1 * 1 is 5, doubled by the emitter's scale to 10. The
    // tolerance allows for the error of moving in 1/60 s steps.
    EXPECT_NEAR(s.fx->Particles()[0].position.y, -10, 0.3);  // half of g t squared, twice the size
    EXPECT_NEAR(s.fx->Particles()[0].position.x, 0, 1e-5);
    EXPECT_NEAR(s.fx->Particles()[0].size, 0.6f, 1e-5);
}

TEST(ParticleSystem, AFinishedOnceEffectDestroysItself) {
    Effect s;
    s.fx->looping = false;
    s.fx->duration = 0.5f;
    s.fx->rateOverTime = 0;
    s.fx->bursts = {{0, 12}};
    s.fx->startLifetime = {0.3f, 0.3f};
    s.fx->stopAction = ParticleStopAction::Destroy;
    s.fx->Play();
    // Taken before any frame runs, because the object is destroyed along the way and this
    // reference then tests false. The plain emitter and fx pointers must not be used after that.
    Ref<Object> effect(s.emitter);
    s.Frames(1);
    EXPECT_EQ(s.fx->particleCount(), 12u);
    // 26 frames are 0.43 s: past the particles' 0.3 s life but short of the 0.5 s duration. Ten
    // more reach 0.6 s, when both are over and the object may go.
    s.Frames(25);  // the burst has died, but the cycle runs on
    EXPECT_TRUE(effect);
    EXPECT_TRUE(s.fx->isPlaying());
    s.Frames(10);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Faults::Count(), 0);
}
