/*
 * Turns a clip and a time into a pose for the parts of a fish rig. Sampling resets the pose, lets
 * either a looping beat or a one-pass flinch write the angles, then lays the blink on top. Nothing
 * carries over from one sample to the next, so a caller can reuse one pose buffer.
 */
#include "engine/animation/rig_motion.h"

#include "engine/render/fish_rig.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kTau = glm::two_pi<float>();
// How far the whole model bobs with each beat, canvas pixels at full motion.
constexpr float kBob = 1.5f;
// Blinks: one every few seconds, the lid closing for a short moment.
constexpr float kBlinkEvery = 3.3f, kBlinkLength = 0.14f;

float Radians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

// A pivot half a canvas width left of the centre lags by pi / 2, a quarter beat. The bob runs at
// twice the phase, so the body rises and falls twice per beat.
void Beat(const FishRig& rig, const RigClip& clip, float time, RigPose& out) {
    float phase = clip.length > 0 ? kTau * time / clip.length : 0;
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const FishRig::Part& part = rig.parts[i];
        // The wave runs from head to tail: parts further back lag behind.
        float lag = (rig.Centre().x - part.pivot.x) / rig.canvas.x * glm::pi<float>();
        out.parts[i].angle = Radians(part.swing * clip.amplitude) * std::sin(phase - lag);
    }
    out.model.offset.y = kBob * clip.amplitude * std::sin(2 * phase);
}

// Everything settles as u reaches 1: halfway through, the scale is {0.86, 1.1} and the flash 0.25.
// A clip of zero length counts as already ended.
void Flinch(const FishRig& rig, const RigClip& clip, float time, RigPose& out) {
    float u = clip.length > 0 ? std::min(time / clip.length, 1.0f) : 1;
    float fade = 1 - u;
    float squash = std::sin(glm::pi<float>() * u);
    out.model.scale = {1 - 0.14f * squash, 1 + 0.1f * squash};
    out.model.angle = 0.14f * std::sin(2 * kTau * u) * fade;
    for (std::size_t i = 0; i < rig.parts.size(); ++i)
        out.parts[i].angle = Radians(rig.parts[i].swing * 1.6f) * std::sin(1.5f * kTau * u) * fade;
    out.flash = fade * fade;
}

// With a clock starting at 0 the first blink comes at 2.3 s; 0.07 s into it the lid is at a tenth
// of its height. Only scale.y is written, which neither motion sets on a part.
void Blink(const FishRig& rig, float clock, RigPose& out) {
    float into = std::fmod(clock + 1.0f, kBlinkEvery);
    if (into >= kBlinkLength) return;
    float closed = std::sin(glm::pi<float>() * into / kBlinkLength);
    for (std::size_t i = 0; i < rig.parts.size(); ++i)
        if (rig.parts[i].blink) out.parts[i].scale.y = 1 - 0.9f * closed;
}

}  // namespace

glm::vec2 PartPose::Apply(glm::vec2 p, glm::vec2 pivot) const {
    // Scaling comes before the turn, so it follows the part's own unturned axes.
    glm::vec2 d = (p - pivot) * scale;
    float c = std::cos(angle), s = std::sin(angle);
    // y points down, so a counter-clockwise turn takes +x towards -y.
    return pivot + offset + glm::vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
}

const std::vector<RigClip>& RigMotion::Clips() {
    static const std::vector<RigClip> clips{
        {"Idle", 1.2f, true, 0.4f},
        {"Swim", 0.55f, true, 1.0f},
        {"Swim_fast", 0.3f, true, 1.35f},
        {"Get_Hit", 0.35f, false, 1.0f},
    };
    return clips;
}

// The pointer stays valid for the whole run, since the list is static and const; callers may keep
// it and compare by address.
const RigClip* RigMotion::Find(std::string_view name) {
    for (const RigClip& c : Clips())
        if (c.name == name) return &c;
    return nullptr;
}

void RigMotion::Rest(std::size_t partCount, RigPose& out) {
    out.parts.assign(partCount, PartPose{});
    out.model = PartPose{};
    out.flash = 0;
}

void RigMotion::Sample(const FishRig& rig, const RigClip& clip, float time, float clock, RigPose& out) {
    Rest(rig.parts.size(), out);
    if (clip.loop) Beat(rig, clip, time, out);
    else Flinch(rig, clip, time, out);
    Blink(rig, clock, out);
}

}  // namespace engine
