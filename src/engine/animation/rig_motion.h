#pragma once
// The clips of a cut-out fish made from its rig's motion data: "Idle", "Swim" and
// "Swim_fast" loop one tail beat (each part swings by its `swing`, scaled and
// quickened for the clip, the body bobbing a little), "Get_Hit" is a short flinch
// with a flash, played once. Eyes that blink close now and then in every clip.
// Sampling is pure, so a pose depends only on the clip and its time.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FishRig;

struct PartPose {
    float angle = 0;           // radians, counter-clockwise on screen, about the pivot
    glm::vec2 offset{0, 0};    // canvas pixels, y down
    glm::vec2 scale{1, 1};     // about the pivot
    // A canvas point (pixels from the model's origin, y down) moved by this pose
    // turning about `pivot`.
    glm::vec2 Apply(glm::vec2 p, glm::vec2 pivot) const;
};

struct RigPose {
    std::vector<PartPose> parts;  // one per rig part, in the rig's order
    PartPose model;               // the whole model, about its origin, after the parts
    float flash = 0;              // 0..1: how brightly the model is lit
};

struct RigClip {
    std::string name;
    float length = 0;      // one pass, seconds
    bool loop = true;
    float amplitude = 1;   // times each part's swing
};

class RigMotion {
public:
    static const std::vector<RigClip>& Clips();
    static const RigClip* Find(std::string_view name);

    // The pose of `rig` in `clip` at clip time `time`; `clock` (seconds since the
    // renderer began) times the blinks, which run across clips.
    static void Sample(const FishRig& rig, const RigClip& clip, float time, float clock, RigPose& out);
    // The rest pose: every part where it was drawn.
    static void Rest(std::size_t partCount, RigPose& out);
};

}  // namespace engine
