/*
 * Drives one clip at a time. Enter makes a clip current, starts the clock, resolves the track
 * paths to objects and writes the first pose. After that Advance moves the clock, fires the events
 * of the stretches it crossed, writes the pose and finally looks for a transition, which leads
 * back to Enter. current_ and the tracks in bound_ point into clips owned by controller_, so a new
 * controller resets both. Event handlers may switch clips or destroy the object, so Advance and
 * FireEvents recheck a Ref to the animator and the clip they began with.
 */
#include "engine/animation/animator.h"

#include "engine/animation/anim_error.h"
#include "engine/animation/animation_phase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/renderer_2d.h"

namespace engine {
namespace {

// Descends one name at a time and gives null as soon as a name isn't found. Empty names are
// skipped, so "" is the root itself and "a//b" means the same as "a/b".
Object* FindPath(Object& root, const std::string& path) {
    Object* at = &root;
    std::size_t from = 0;
    while (at && from < path.size()) {
        std::size_t slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (!name.empty()) at = at->Find(name);
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

void WriteColor(Object& o, const glm::vec4& c) {
    if (auto* r = o.GetComponent<Renderer2D>()) r->color = c;
    else if (auto* g = o.GetComponent<Graphic>()) g->color = c;
}

// Writes to the first of the three that the object has: a canvas group wins over the object's own
// colour, which then keeps its alpha. An object with none of them is left as it is.
void WriteAlpha(Object& o, float a) {
    if (auto* group = o.GetComponent<CanvasGroup>()) group->alpha = a;
    else if (auto* r = o.GetComponent<Renderer2D>()) r->color.a = a;
    else if (auto* g = o.GetComponent<Graphic>()) g->color.a = a;
}

void Write(Object& o, const AnimTrack& track, const glm::vec4& v) {
    Transform& t = o.transform;
    switch (track.property) {
    case AnimProperty::Position:
        // A UI element's place is its anchored position; the layout pass turns it
        // into the local position.
        if (auto* rect = o.GetComponent<RectTransform>()) rect->anchoredPosition = {v.x, v.y};
        else {
            t.localPosition.x = v.x;
            t.localPosition.y = v.y;
            if (track.width == 3) t.localPosition.z = v.z;
        }
        break;
    case AnimProperty::Rotation: t.localEulerAngles.z = v.x; break;
    case AnimProperty::Scale:
        t.localScale.x = v.x;
        // A one-value track scales evenly in the plane: 1.5 sets x and y to 1.5 and leaves z
        // alone.
        t.localScale.y = track.width == 1 ? v.x : v.y;
        if (track.width == 3) t.localScale.z = v.z;
        break;
    case AnimProperty::Color: WriteColor(o, v); break;
    case AnimProperty::Alpha: WriteAlpha(o, v.x); break;
    case AnimProperty::Active: o.SetActive(v.x > 0.5f); break;
    }
}

}  // namespace

void Animator::OnCreated() {
    RunInAnimationPhase(*this, [](Animator& a, const TimeState& time) {
        a.Advance(static_cast<float>(a.unscaledTime ? time.unscaledDeltaTime : time.deltaTime));
    });
}

void Animator::OnEnabled() {
    if (!controller_) return;
    // No clip is current yet, for example when the controller was set while the object was
    // inactive. The start clip has to exist in the controller, as the result of FindClip is used
    // directly.
    if (!current_) {
        Enter(*controller_->FindClip(controller_->start), controller_->FindClip(controller_->start)->loop);
        return;
    }
    // The state it was left in, put back at once (a pooled object shows it before
    // the next animation phase).
    Bind();
    Apply();
}

void Animator::SetController(std::shared_ptr<const AnimController> controller) {
    controller_ = std::move(controller);
    // Both current_ and bound_ point into the previous controller's clips, which may be gone once
    // controller_ is replaced.
    current_ = nullptr;
    running_ = false;
    bound_.clear();
    if (!controller_) return;
    // Fills in only names that have no value yet, so a SetBool made before the controller arrived
    // outlasts the controller's default.
    for (auto& [name, value] : controller_->bools) bools_.try_emplace(name, value);
    if (IsActiveAndEnabled()) {
        const AnimClip* start = controller_->FindClip(controller_->start);
        Enter(*start, start->loop);
    }
}

bool Animator::SetController(const std::string& name) {
    try {
        SetController(AnimController::Shared(GetEngine().ContentDir(), name));
        return true;
    } catch (const AnimError& e) {
        Log::Error("{}: {}", GetObject().name, e.what());
        // Drops the previous controller too, so Advance does nothing until another is set. The
        // typed null picks the shared_ptr overload.
        SetController(std::shared_ptr<const AnimController>());
        return false;
    }
}

bool Animator::Play(const std::string& clip) {
    const AnimClip* c = controller_ ? controller_->FindClip(clip) : nullptr;
    return c && Play(clip, c->loop);
}

bool Animator::Play(const std::string& clip, bool loop, bool restart) {
    const AnimClip* c = controller_ ? controller_->FindClip(clip) : nullptr;
    if (!c) return false;
    // The clock turns looping off for a zero-length clip, so the request is reduced the same way
    // before comparing; otherwise asking such a clip to loop would never match. A changed loop
    // flag starts the clip again from 0.
    if (c == current_ && clock_.Loop() == (loop && c->length > 0) && !clock_.Finished() && !restart) return true;
    Enter(*c, loop);
    return true;
}

bool Animator::IsPlaying(const std::string& clip) const {
    return current_ && current_->name == clip && !clock_.Finished();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Bind has to come before Apply, which writes only through bound_. Events at time 0 don't fire
// here but in the next step of the clock, whose first stretch begins at 0.
void Animator::Enter(const AnimClip& clip, bool loop) {
    current_ = &clip;
    clock_.Start(clip.length, loop);
    running_ = true;
    Bind();
    Apply();
}

// Paths are resolved on entering a clip and again on enabling, not each frame. A missing target
// costs only its own track; the others still play.
void Animator::Bind() {
    bound_.clear();
    if (!current_) return;
    for (const AnimTrack& track : current_->tracks) {
        Object* target = FindPath(GetObject(), track.path);
        if (!target) {
            Log::Warn("{}: clip \"{}\" animates \"{}\", which isn't there", GetObject().name, current_->name, track.path);
            continue;
        }
        bound_.push_back({&track, Ref<Object>(target)});
    }
}

void Animator::Apply() {
    float t = clock_.Time();
    // Activity changes run callbacks that may change the tree: each target is
    // checked as it is reached.
    auto bound = bound_;
    // Walks the copy, because a callback that plays another clip refills bound_ and would
    // invalidate this loop.
    for (const Bound& b : bound)
        if (b.target) Write(*b.target.Get(), *b.track, b.track->Sample(t));
}

void Animator::FireEvents(float from, float to, bool endsPass) {
    if (!current_) return;
    Ref<Animator> self(this);
    const AnimClip* clip = current_;
    for (const AnimEvent& e : clip->events) {
        // The end is left out unless it ends a pass, so neighbouring stretches don't share an
        // event: with 0.4 to 0.5 and then 0.5 to 0.6, one at 0.5 fires in the second.
        bool inside = e.time >= from && (e.time < to || (endsPass && e.time <= to));
        if (!inside) continue;
        Guard("clip event", [&] { ClipEvent.Invoke(e.name); });
        if (!self || current_ != clip) return;  // a handler destroyed the object or switched clips
    }
}

void Animator::Advance(float dt) {
    if (!controller_) return;
    if (!current_) {
        const AnimClip* start = controller_->FindClip(controller_->start);
        Enter(*start, start->loop);
    }
    Ref<Animator> self(this);
    const AnimClip* clip = current_;
    int passes = 0;
    if (running_) {
        // With a speed of 0 the clock crosses nothing, but the pose is still written below while
        // running_ is true.
        passes = clock_.Advance(dt * speed, [&](float from, float to, bool endsPass) {
            if (self && current_ == clip) FireEvents(from, to, endsPass);
        });
        if (!self) return;
        if (current_ == clip) {
            Apply();
            // A once clip holds its last pose without writing it again, so other
            // code may move the object afterwards.
            if (clock_.Finished()) running_ = false;
        }
    }
    // A once clip that ended in an earlier frame still counts as ended, so an atEnd transition can
    // be taken later, when its trigger or bool arrives.
    if (self && current_ == clip) TakeTransition(passes > 0 || clock_.Finished());
}

// Takes the first transition in the controller's order that fits, at most one per call, so earlier
// entries have priority.
bool Animator::TakeTransition(bool passEnded) {
    for (const AnimTransition& t : controller_->transitions) {
        // Without a trigger, "any" doesn't lead to the clip already playing; it would otherwise
        // enter it again on every advance and hold it at its start.
        bool fromHere = t.from == current_->name || (t.from == "any" && (t.to != current_->name || !t.trigger.empty()));
        if (!fromHere) continue;
        if (t.atEnd && !passEnded) continue;
        if (!t.trigger.empty() && !triggers_.count(t.trigger)) continue;
        bool holds = true;
        for (auto& [name, value] : t.when)
            if (GetBool(name) != value) holds = false;
        if (!holds) continue;
        // Used up only here, after every condition held; a trigger whose bools don't fit yet stays
        // set for a later frame.
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        const AnimClip* to = controller_->FindClip(t.to);
        Enter(*to, to->loop);
        return true;
    }
    return false;
}

}  // namespace engine
