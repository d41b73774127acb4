#pragma once
// A cosmetic particle effect: particles emitted over time and in bursts from a
// circle or a cone, each living a random lifetime with a random start speed, size
// and turn, pulled by gravity, sized and coloured over its life, drawn as a sprite
// (or a soft round dot) with alpha or additive blending. Particles live in world
// space (left behind as the emitter moves) or in the emitter's local space. Every
// random draw comes from the engine's "cosmetic" stream, so effects never change
// play. Simulated in the engine's animation phase in scaled time.
#include "engine/animation/clip_clock.h"
#include "engine/render/draw_list.h"
#include "engine/world/renderer_2d.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

enum class ParticleShape { Circle, Cone };
enum class ParticleSpace { Local, World };
// What the system does with its object once it stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };

class ParticleSystem : public Renderer2D {
public:
    struct Particle {
        glm::vec2 position{0, 0};  // in the simulation space
        glm::vec2 velocity{0, 0};
        float age = 0, lifetime = 1;
        float size = 1;     // start size, in the simulation space
        float angle = 0, spin = 0;  // radians, radians a second
        float gravity = 0;  // the pull in the simulation space
        glm::vec4 color{1, 1, 1, 1};
    };

    // Timing
    float duration = 1;  // one cycle of emission, seconds
    bool looping = true;
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int maxParticles = 200;
    // Emission
    float rateOverTime = 10;             // particles a second
    std::vector<ParticleBurst> bursts;   // by time in the cycle
    // Start values, each drawn between its bounds
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{2, 2};         // local units a second
    FloatRange startSize{0.3f, 0.3f};    // local units
    FloatRange startRotation{0, 0};      // degrees
    FloatRange rotationSpeed{0, 0};      // degrees a second
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 startColor2{1, 1, 1, 1};   // the colour is drawn between the two
    // Over life: values evenly spaced from birth to death, multiplied in
    std::vector<float> sizeOverLife{1};
    std::vector<glm::vec4> colorOverLife{{1, 1, 1, 1}};
    float gravity = 0;  // local units a second squared, towards -y of the simulation space
    float drag = 0;     // fraction of speed lost a second
    // Shape: a circle emits outwards from inside `radius` (on its edge with
    // `fromEdge`); a cone emits along +x, within `angle` degrees in all.
    ParticleShape shape = ParticleShape::Circle;
    float radius = 0;
    bool fromEdge = false;
    float angle = 30;
    // Drawing
    ParticleSpace space = ParticleSpace::World;
    BlendMode blend = BlendMode::Alpha;

    // A picture by "atlas/name"; empty draws soft dots. False, and logged,
    // for an unknown name.
    bool SetSprite(const std::string& name);
    const std::string& SpriteName() const { return spriteName_; }

    // Starts (or restarts) the cycle of emission.
    void Play();
    // Stops emitting; the living particles play out, unless `clear`.
    void Stop(bool clear = false);
    // Emits n particles now, whether playing or not (at most maxParticles live).
    void Emit(int n);
    void Clear() { particles_.clear(); }
    // Emitting, or with particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float CycleTime() const { return cycle_.Time(); }

    // Steps the simulation by `dt` seconds; the engine calls it once a frame.
    void Simulate(float dt);

    void Draw(WorldDrawContext& ctx) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void EmitAt(int n, const glm::mat4& from, const glm::mat4& to, float dt);
    void Spawn(const glm::mat4& emitter, float ageAlready);
    glm::mat4 EmitterMatrix() const;
    void Finish();

    std::vector<Particle> particles_;
    std::string spriteName_;
    SpriteRef sprite_;
    bool hasSprite_ = false;
    bool emitting_ = false;
    bool finished_ = true;  // nothing to finish until it plays or emits
    ClipClock cycle_;
    float rateAccumulator_ = 0;
    glm::mat4 lastEmitter_{1};
    bool hasLastEmitter_ = false;
};

}  // namespace engine
