/*
 * Runs the effect's life from Play to its stop action. Simulate first moves and expires the living
 * particles, then lets the cycle clock report the stretches of emission time it crossed, and turns
 * those into particles by rate and by burst. Spawn is the one place where particles are made, for
 * Emit as well. Once emission is over and the last particle is gone, Finish applies the stop
 * action.
 */
#include "engine/animation/particle_system.h"

#include "engine/animation/animation_phase.h"
#include "engine/animation/clip_clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Radians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

float Pick(RandomStream& random, const FloatRange& r) { return random.Range(r.min, r.max); }

// How much a matrix enlarges in the plane (the mean of its two axes' lengths).
float PlaneScale(const glm::mat4& m) {
    return 0.5f * (glm::length(glm::vec2(m[0])) + glm::length(glm::vec2(m[1])));
}

}  // namespace

void ParticleSystem::OnCreated() {
    RunInAnimationPhase(*this, [](ParticleSystem& p, const TimeState& time) { p.Simulate(static_cast<float>(time.deltaTime)); });
}

void ParticleSystem::OnEnabled() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisabled() {
    // A pooled effect comes back clean.
    Stop(true);
}

bool ParticleSystem::SetSprite(const std::string& name) {
    spriteName_ = name;
    hasSprite_ = false;
    if (name.empty()) return true;
    const SpriteRef* s = Sprites::Get().Find(name);
    if (!s) {
        Log::Error("{}: particle picture '{}' isn't in any atlas", ObjectPtr() ? GetObject().name : "?", name);
        return false;
    }
    sprite_ = *s;
    hasSprite_ = true;
    return true;
}

// Living particles stay. Forgetting the last emitter place keeps the first frame from drawing a
// line of particles from where the object was before.
void ParticleSystem::Play() {
    emitting_ = true;
    finished_ = false;
    cycle_.Start(duration, looping);
    rateAccumulator_ = 0;
    hasLastEmitter_ = false;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

// Local particles are stored relative to the object, so they spawn through the identity and meet
// the object's transform only when drawn.
glm::mat4 ParticleSystem::EmitterMatrix() const {
    return space == ParticleSpace::World ? GetObject().WorldMatrix() : glm::mat4(1);
}

void ParticleSystem::Emit(int n) {
    // Lets the stop action run after these particles die, even if the system was never played.
    if (n > 0) finished_ = false;
    glm::mat4 at = EmitterMatrix();
    for (int i = 0; i < n; ++i) Spawn(at, 0);
}

// At maxParticles the new particle is dropped; no older one makes room. `ageAlready` is how long
// ago within this frame it should have appeared.
void ParticleSystem::Spawn(const glm::mat4& emitter, float ageAlready) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    RandomStream& random = GetEngine().Random("cosmetic");
    glm::vec2 from{0, 0}, direction{1, 0};
    if (shape == ParticleShape::Circle) {
        float a = random.Range(0.0f, glm::two_pi<float>());
        direction = {std::cos(a), std::sin(a)};
        // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area. Without it they would crowd the
        // centre.
        float r = fromEdge ? radius : radius * std::sqrt(static_cast<float>(random.Next01()));
        from = direction * r;
    } else {
        // `angle` is the whole opening, so 30 gives -15 to 15 degrees around +x.
        float a = Radians(random.Range(-angle * 0.5f, angle * 0.5f));
        direction = {std::cos(a), std::sin(a)};
        from = {0, radius > 0 ? random.Range(-radius, radius) : 0.0f};
    }
    // Sizes and gravity are single numbers that the matrix can't transform, so in world space they
    // take its mean scale.
    float k = space == ParticleSpace::World ? PlaneScale(emitter) : 1;
    Particle p;
    // The 0 in the last place leaves the emitter's translation out of the velocity; the position
    // below uses 1 to include it.
    p.velocity = glm::vec2(emitter * glm::vec4(direction * Pick(random, startSpeed), 0, 0));
    p.position = glm::vec2(emitter * glm::vec4(from, 0, 1)) + p.velocity * ageAlready;
    // Kept above zero because drawing divides age by lifetime.
    p.lifetime = std::max(1e-3f, Pick(random, startLifetime));
    p.age = ageAlready;
    p.size = Pick(random, startSize) * k;
    p.angle = Radians(Pick(random, startRotation));
    p.spin = Radians(Pick(random, rotationSpeed));
    p.gravity = gravity * k;
    p.color = glm::mix(startColor, startColor2, static_cast<float>(random.Next01()));
    if (p.age < p.lifetime) particles_.push_back(p);
}

void ParticleSystem::EmitAt(int n, const glm::mat4& from, const glm::mat4& to, float dt) {
    // Spread over the frame, both in place and in age, so a fast emitter leaves a
    // line rather than clumps.
    for (int i = 0; i < n; ++i) {
        // With n = 4 and dt = 0.02, f runs 0.25, 0.5, 0.75, 1 and the ages 0.015, 0.01, 0.005, 0:
        // the newest sits at the emitter's current place.
        float f = (i + 1.0f) / n;
        glm::mat4 at = to;
        // Only the translation is blended; rotation and scale are those at the end of the frame.
        at[3] = glm::mix(from[3], to[3], f);
        Spawn(at, (1 - f) * dt);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    // Runs before emission, as new particles are already given their age and travel within this
    // frame by Spawn.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= p.gravity * dt;
        // Held at zero, so a strong drag over a long step stops a particle instead of throwing it
        // backwards.
        p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        glm::mat4 now = EmitterMatrix();
        glm::mat4 before = hasLastEmitter_ ? lastEmitter_ : now;
        cycle_.Advance(dt, [&](float from, float to, bool endsPass) {
            // The fraction left over is carried on: at 20 a second and 60 frames a second each
            // frame adds a third, so every third frame emits one.
            rateAccumulator_ += rateOverTime * (to - from);
            // A whisker of slack, so 20 a second over sixty frames is 20, not 19.
            int n = static_cast<int>(rateAccumulator_ + 1e-4f);
            rateAccumulator_ -= n;
            EmitAt(n, before, now, to - from);
            for (const ParticleBurst& b : bursts)
                if (b.time >= from && (b.time < to || (endsPass && b.time <= to)))
                    for (int i = 0; i < b.count; ++i) Spawn(now, 0);
        });
        // A cycle that isn't looping ends emission by itself; the particles still alive play out.
        if (cycle_.Finished()) emitting_ = false;
        lastEmitter_ = now;
        hasLastEmitter_ = true;
    }
    if (!emitting_ && particles_.empty() && !finished_) Finish();
}

// finished_ is set before the action, so this runs once until Play or Emit clears the flag.
void ParticleSystem::Finish() {
    finished_ = true;
    if (stopAction == ParticleStopAction::Disable) GetObject().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy) GetEngine().Destroy(&GetObject());
}

}  // namespace engine
