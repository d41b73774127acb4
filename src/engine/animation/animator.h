#pragma once
// Plays the keyframed clips of a controller on its object's subtree: one clip at a
// time, by name or through the controller's transitions (latched triggers, bools,
// clip ends). It writes local position (a UI element's anchored position), rotation,
// scale, colour, alpha and activity in the engine's animation phase, and raises its
// clips' events once per pass. On enable it puts its current pose back at once, so
// a pooled object shows the state it was left in.
#include "engine/animation/anim_controller.h"
#include "engine/animation/clip_clock.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;  // real seconds, for UI that moves whatever the time scale

    // Raised with an event's name as the clip crosses it, and never twice in a pass.
    Event<const std::string&> ClipEvent;

    // Takes a controller's clips; playing starts at its start clip when the
    // animator is next enabled or advanced.
    void SetController(std::shared_ptr<const AnimController> controller);
    // The controller of content/anim/<name>.json; false (and logged) when it can't be read.
    bool SetController(const std::string& name);
    const AnimController* Controller() const { return controller_.get(); }

    // Switches to a clip with its own loop flag, or with `loop`. Playing the clip
    // that is already running keeps its time unless `restart`; a finished once
    // clip starts again. False for an unknown clip.
    bool Play(const std::string& clip);
    bool Play(const std::string& clip, bool loop, bool restart = false);
    bool IsPlaying(const std::string& clip) const;
    const std::string& CurrentClip() const { return current_ ? current_->name : empty_; }
    float ClipTime() const { return clock_.Time(); }
    bool Finished() const { return clock_.Finished(); }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool TriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Advances by `dt` seconds of clip time; the engine calls it once a frame.
    void Advance(float dt);

    void OnCreated() override;
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }

private:
    struct Bound {
        const AnimTrack* track;
        Ref<Object> target;
    };
    void Enter(const AnimClip& clip, bool loop);
    void Bind();
    void Apply();
    bool TakeTransition(bool passEnded);
    void FireEvents(float from, float to, bool endsPass);

    std::shared_ptr<const AnimController> controller_;
    const AnimClip* current_ = nullptr;
    ClipClock clock_;
    std::vector<Bound> bound_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    bool running_ = false;  // writes its pose each frame while true
    static inline const std::string empty_;
};

}  // namespace engine
