#pragma once
// Draws a cut-out rig in the world: a fish (the rig fish_<id>.rig.json with its
// atlas fish_<id>), each part as its own quad turned about its pivot, back to
// front, posed by the clip playing ("Idle", "Swim", "Swim_fast" loop, "Get_Hit"
// once); or a blade's model of level 1 to 3 drawn still. The model's origin (a
// fish's canvas centre, a blade's grip) sits on the object; `pixelsPerUnit` canvas
// pixels make one local unit, y up.
#include "engine/animation/clip_clock.h"
#include "engine/animation/rig_motion.h"
#include "engine/core/event.h"
#include "engine/render/rig_model.h"
#include "engine/world/renderer_2d.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class BladeRig;
class FishRig;

class RigRenderer : public Renderer2D {
public:
    float pixelsPerUnit = 100;
    float speed = 1;  // times the clips' pace

    // Raised with a clip's name each time one of its passes ends (a loop wrapping,
    // a once clip finishing).
    Event<const std::string&> ClipEvent;

    // A fish model by its rig's name ("fish_shark", read from the content's art
    // folder) or a rig file's path; it starts idling. False, and logged, when it
    // can't be used; the renderer then draws nothing.
    bool SetRig(const std::string& rig);
    // A blade's model, `rig` being "blade_katana" or a path, level 1 to 3.
    bool SetBlade(const std::string& rig, int level);
    void Clear();
    bool HasModel() const { return model_.has_value(); }
    bool IsBlade() const { return blade_ != nullptr; }
    int BladeLevel() const { return bladeLevel_; }
    const std::string& RigName() const { return rigName_; }
    const FishRig* Fish() const { return fish_.get(); }
    const BladeRig* Blade() const { return blade_.get(); }

    // Plays a clip by name. The clip already playing goes on unless it finished;
    // false for an unknown name. Blades have no clips.
    bool Play(const std::string& clip, bool loop);
    bool IsPlaying(const std::string& clip) const;
    const std::string& CurrentClip() const { return clip_ ? clip_->name : empty_; }
    const RigPose& Pose() const { return pose_; }

    // A mount's place in local units: a fish's rig mounts ("blade", "crown",
    // "trail", "name"), a blade's "grip", "tip", "headsFrom" and "headsTo".
    std::optional<glm::vec2> FindMount(const std::string& name) const;
    // As FindMount; throws std::out_of_range naming the rig for an unknown mount.
    glm::vec2 Mount(const std::string& name) const;
    // A canvas point of the model (pixels, y down) in local units.
    glm::vec2 CanvasToLocal(glm::vec2 canvas) const;

    // Advances the clip by `dt` seconds; the engine calls it once a frame.
    void Advance(float dt);

    void Draw(WorldDrawContext& ctx) override;
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // Rigs read so far, by path, shared between renderers.
    static void ForgetRigs();

private:
    void Repose();

    std::string rigName_;
    std::shared_ptr<const FishRig> fish_;
    std::shared_ptr<const BladeRig> blade_;
    int bladeLevel_ = 0;
    std::optional<RigModel> model_;
    const RigClip* clip_ = nullptr;
    ClipClock clock_;
    float age_ = 0;
    RigPose pose_;
    static inline const std::string empty_;
};

}  // namespace engine
