/*
 * Owns the scene tree and drives everything in it one frame at a time. Components enter flat lists
 * when registered, and RefreshComponent delivers their callbacks by comparing the activity they
 * should have with what they were last told. Destroy runs the final callbacks at once but only
 * parks the memory, because the lists hold raw pointers that may be in the middle of a walk.
 * Release, late in the frame, prunes those lists and then frees what was parked.
 */
#include "engine/core/engine.h"

#include "engine/core/component.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
Engine* gCurrent = nullptr;
// Shared by all engines in the process, so ids do not repeat between them; the first one handed
// out is 1.
std::uint64_t gNextCallback = 1;
}  // namespace

CallbackId NextCallbackId() { return gNextCallback++; }

Engine::Engine(std::unique_ptr<RealClock> clock, std::unique_ptr<DateSource> date, std::uint64_t seed)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemRealClock>()),
      date_(date ? std::move(date) : std::make_unique<SystemDateSource>()),
      random_(seed),
      scheduler_(*this),
      delays_(*this),
      tweens_(*this) {
    // PersistentScene() is scenes_.front(), so this scene has to be pushed first. Single loads
    // erase only the others, which keeps it there.
    auto persistent = std::make_unique<Scene>();
    persistent->name = "DontDestroyOnLoad";
    persistent->persistent = true;
    persistent->handle = -1;
    scenes_.push_back(std::move(persistent));
    auto first = std::make_unique<Scene>();
    first->name = "Untitled";
    first->handle = nextSceneHandle_++;
    active_ = first.get();
    scenes_.push_back(std::move(first));
    // Without this the first frame would measure from zero: an injected clock already at 50
    // seconds would give a full clamped step.
    lastReal_ = clock_->Seconds();
    // Engines can nest: the one that was current is remembered and becomes current again when this
    // one ends.
    previous_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    Shutdown();
    if (gCurrent == this) gCurrent = previous_;
}

void Engine::Shutdown() {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        // Destroy takes the root out of this list through Detach, which is what moves the loop on.
        auto& roots = (*it)->roots;
        while (!roots.empty()) Destroy(roots.back().get());
    }
    Release();
}

Engine& Engine::Current() {
    if (!gCurrent) throw DeadRefError("no engine is running");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

Object* Engine::CreateObject(const std::string& name, Object* parent) {
    Object* o = CreateUnderConstruction(name, parent);
    o->constructing_ = false;
    return o;
}

// While constructing_ is set, RefreshComponent returns early, so a subtree can be put together
// without callbacks seeing it half built.
Object* Engine::CreateUnderConstruction(const std::string& name, Object* parent) {
    FrameProfile::Current().Bump(FrameProfile::ObjectsMade);
    std::unique_ptr<Object> o(new Object(*this, name));
    Object* raw = o.get();
    raw->constructing_ = true;
    if (parent) {
        raw->parent_ = parent;
        // A child takes its parent's scene, whichever scene is active; only a root goes to the
        // active one.
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(o));
    } else {
        raw->scene_ = active_;
        active_->roots.push_back(std::move(o));
    }
    return raw;
}

void Engine::FinishConstruction(Object* root) {
    std::function<void(Object*)> clear = [&](Object* o) {
        o->constructing_ = false;
        for (auto& c : o->children_) clear(c.get());
    };
    // The whole subtree is cleared before the first callback, so one that enables a component
    // further down is not ignored.
    clear(root);
    Refresh(root);
}

// Ids rise in list order, which CatchUp's binary search depends on. typeid reads the dynamic type,
// so the component must be fully constructed by now.
void Engine::Register(Component* c) {
    c->id_ = nextComponentId_++;
    components_.push_back(c);
    std::unique_ptr<ComponentType>& type = types_[std::type_index(typeid(*c))];
    if (!type) type = std::make_unique<ComponentType>();
    c->type_ = type.get();
    if (c->WantsUpdate()) {
        // Once an instance has shown that its type has no callback of its own, later instances
        // stay out of that list from the start. WantsUpdate has no say over fixed updates.
        if (type->update) updaters_.push_back(c);
        if (type->lateUpdate) lateUpdaters_.push_back(c);
    }
    if (type->fixedUpdate) fixedUpdaters_.push_back(c);
}

// Adds the components made since the last query. With ids 1, 2, 3, 5 and seenUpTo 3, the search
// lands on 5 and only that one is tested. If 5 is later pruned, the last id is 3, below seenUpTo,
// and nothing is scanned again.
void Engine::CatchUp(TypedList& typed) const {
    if (components_.empty() || components_.back()->id_ <= typed.seenUpTo) return;
    // Ids rise along the list: the new components are the tail past the last one seen.
    auto from = std::upper_bound(components_.begin(), components_.end(), typed.seenUpTo,
                                 [](std::uint64_t id, const Component* c) { return id < c->id_; });
    for (auto it = from; it != components_.end(); ++it)
        if (typed.matches(*it)) typed.list.push_back(*it);
    typed.seenUpTo = components_.back()->id_;
}

// Brings one component in line with its switches. Calling it again without a change does nothing,
// since enabledCalled_ records what was last delivered.
void Engine::RefreshComponent(Component* c) {
    Object* o = c->object_;
    if (!c->IsAlive() || o->constructing_) return;
    bool should = c->enabled_ && !o->destroying_ && o->ActiveInHierarchy();
    if (should && !c->created_) {
        c->created_ = true;
        Guard("OnCreated", [&] { c->OnCreated(); });
        if (!c->IsAlive()) return;
        // OnCreated may have disabled the component or its object, so the answer is worked out
        // afresh.
        should = c->enabled_ && !o->destroying_ && o->ActiveInHierarchy();
    }
    if (should && !c->enabledCalled_) {
        // Set before the callback, so a refresh from inside OnEnabled does not deliver it twice.
        c->enabledCalled_ = true;
        Guard("OnEnabled", [&] { c->OnEnabled(); });
        QueueStart(c);
    } else if (!should && c->enabledCalled_) {
        c->enabledCalled_ = false;
        // Going inactive ends the component's routines for good; enabling it again does not bring
        // them back.
        scheduler_.StopOwner(c->id_);
        Guard("OnDisabled", [&] { c->OnDisabled(); });
    }
}

void Engine::Refresh(Object* root) {
    // Components first, then children, in tree order; the tree may change under
    // the callbacks, so walk by live references.
    Ref<Object> self(root);
    std::vector<Ref<Component>> comps;
    for (auto& c : root->components_) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && self) RefreshComponent(c.Get());
    if (!self) return;
    std::vector<Ref<Object>> kids;
    for (auto& ch : root->children_) kids.emplace_back(ch.get());
    // A child that a callback moved to another parent is no longer this walk's business.
    for (auto& k : kids)
        if (k && k->parent_ == root) Refresh(k.Get());
}

void Engine::QueueStart(Component* c) {
    // OnFirstFrame comes once in a lifetime: a started component is not queued again on
    // re-enabling, and a waiting one is not queued twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Engine::MarkDestroying(Object* o) {
    o->destroying_ = true;
    for (auto& ch : o->children_) MarkDestroying(ch.get());
}

// Ends a whole subtree at once, callbacks included, while the memory stays until Release.
void Engine::Destroy(Object* o) {
    if (!o || !o->IsAlive() || o->destroying_) return;
    Ref<Object> self(o);
    pruneDead_ = true;
    // Marked before any callback runs, so a nested Destroy within the subtree returns at once and
    // no component there can be enabled again.
    MarkDestroying(o);
    // Disable and tear down, children first (as if the subtree went inactive).
    std::function<void(Object*)> teardown = [&](Object* node) {
        for (auto& ch : node->children_) teardown(ch.get());
        // Two passes: every component on the node hears OnDisabled before the first one hears
        // OnDestroyed, so siblings are still alive while they disable.
        for (auto& c : node->components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                scheduler_.StopOwner(c->id_);
                Guard("OnDisabled", [&] { c->OnDisabled(); });
            }
        }
        for (auto& c : node->components_) {
            scheduler_.StopOwner(c->id_);
            // A component that was never active got no OnCreated, so it gets no OnDestroyed
            // either.
            if (c->created_) Guard("OnDestroyed", [&] { c->OnDestroyed(); });
            c->MarkDead();
        }
        node->MarkDead();
    };
    teardown(o);
    Detach(o, deadObjects_);
}

void Engine::Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    pruneDead_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard("OnDisabled", [&] { c->OnDisabled(); });
    }
    scheduler_.StopOwner(c->id_);
    if (c->created_) Guard("OnDestroyed", [&] { c->OnDestroyed(); });
    c->MarkDead();
    auto& list = c->object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Ownership is parked rather than dropped, because the update lists still point at the
            // component until Release.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            ++c->object_->componentsVersion_;
            break;
        }
    }
}

void Engine::DestroyAfter(Object* o, double seconds) {
    // A live reference, so an object destroyed during the wait is left alone when the call comes.
    Ref<Object> target(o);
    delays_.Call(o, seconds, [this, target] {
        if (target) Destroy(target.Get());
    });
}

void Engine::Detach(Object* o, std::vector<std::unique_ptr<Object>>& graveyard) {
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == o) {
            graveyard.push_back(std::move(*it));
            list.erase(it);
            return;
        }
    }
}

// Works on roots only, since a child belongs to its parent's list and not to a scene's.
void Engine::DontDestroyOnLoad(Object* root) {
    if (!root || !root->IsRoot() || root->scene_ == &PersistentScene()) return;
    auto& list = root->scene_->roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<Object> keep = std::move(*it);
            list.erase(it);
            // Every descendant carries its own scene pointer, and children made later copy it from
            // their parent, so all of them must change.
            std::function<void(Object*)> setScene = [&](Object* n) {
                n->scene_ = &PersistentScene();
                for (auto& ch : n->children_) setScene(ch.get());
            };
            setScene(keep.get());
            PersistentScene().roots.push_back(std::move(keep));
            return;
        }
    }
}

// Scenes are searched in list order, the persistent one first, and a root's own name is tested
// before its descendants.
Object* Engine::FindObject(const std::string& name) const {
    for (auto& s : scenes_) {
        for (auto& r : s->roots) {
            if (r->name == name && r->IsAlive()) return r.get();
            if (auto* f = r->FindDeep(name)) return f;
        }
    }
    return nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::shared_ptr<LoadOperation> Engine::LoadScene(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<LoadOperation>();
    op->scene = name;
    op->mode = mode;
    loads_.push_back(op);
    return op;
}

void Engine::ProcessLoads() {
    // Taken out first, so a load asked for by a builder or a listener waits for the next frame.
    auto loads = std::move(loads_);
    loads_.clear();
    for (auto& op : loads) {
        auto it = builders_.find(op->scene);
        // An unknown name ends the operation as failed and done, and the scenes already there stay
        // as they are.
        if (it == builders_.end()) {
            Log::Error("Scene '{}' couldn't be loaded: no such scene", op->scene);
            op->failed = true;
            op->done = true;
            continue;
        }
        if (op->mode == LoadMode::Single) {
            for (auto& s : scenes_) {
                // Persistent roots survive. Destroy runs the callbacks of the others before their
                // scenes are erased below.
                if (s->persistent) continue;
                while (!s->roots.empty()) Destroy(s->roots.back().get());
            }
            std::erase_if(scenes_, [](auto& s) { return !s->persistent; });
            // A scene of its own starts on a fresh fixed step, so what it plays does
            // not follow how many frames went before it.
            fixedAccumulator_ = 0;
        }
        auto scene = std::make_unique<Scene>();
        scene->name = op->scene;
        scene->handle = nextSceneHandle_++;
        Scene* raw = scene.get();
        scenes_.push_back(std::move(scene));
        Scene* previousActive = active_;
        // Set before the builder runs, so roots it creates land in the new scene. After a single
        // load the old pointer names an erased scene.
        active_ = raw;
        Guard("scene build", [&] { it->second(*this, *raw); });
        // An additive load gives the active role back, but only if that scene is still listed; the
        // test compares addresses without reading through the old pointer.
        if (op->mode == LoadMode::Additive && previousActive && previousActive != raw &&
            std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == previousActive; }))
            active_ = previousActive;
        op->progress = 1;
        // Reported before the listeners run, so they see a finished operation.
        op->done = true;
        FrameProfile::Current().Bump(FrameProfile::ScenesLoaded);
        Guard("scene loaded", [&] { sceneLoaded_.Invoke(*raw, op->mode); });
    }
}

void Engine::AddSystem(Phase phase, const Tracked* owner, std::function<void()> fn) {
    // The separate flag tells a system without an owner, which stays for good, from one whose
    // owner has died, which RunSystems drops.
    systems_[static_cast<int>(phase)].push_back({owner ? owner->Life() : nullptr, owner != nullptr, std::move(fn)});
}

void Engine::RunSystems(Phase phase) {
    auto& list = systems_[static_cast<int>(phase)];
    std::erase_if(list, [](const System& s) { return s.owned && !(s.owner && s.owner->alive); });
    // Systems added during the pass wait for the phase's next run.
    std::size_t n = list.size();
    // The list may grow under a call; a deque keeps the running one where it is.
    for (std::size_t i = 0; i < n; ++i) Guard("system", list[i].fn);
}

template <class F> void Engine::ForEachActive(F&& f) {
    ForEachActive(components_, std::forward<F>(f));
}

// Skips components that have not had OnFirstFrame, so none is updated before it. The fixed count
// relies on the lists not shrinking during a walk; pruning is left to Release.
template <class F> void Engine::ForEachActive(std::vector<Component*>& list, F&& f) {
    // Components made under the calls wait for the next pass.
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->enabledCalled_ || !c->started_ || !c->IsAlive()) continue;
        f(c);
    }
}

// Tells the started, active components and stores the flag; Frame does not read it, so updates go
// on.
void Engine::SetPaused(bool paused) {
    paused_ = paused;
    ForEachActive([&](Component* c) { Guard("OnPause", [&] { c->OnPause(paused); }); });
}

void Engine::Frame() {
    double now = clock_->Seconds();
    // After a 2 second stall the delta is a third of a second, and at time scale 0.5 game time
    // moves by a sixth. The rest is dropped, since lastReal_ takes the full reading.
    double delta = std::clamp(now - lastReal_, 0.0, time_.maximumDeltaTime);
    lastReal_ = now;
    ++time_.frameCount;
    time_.realtimeSinceStartup = now;
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime += delta;
    time_.deltaTime = suspended_ ? 0 : delta * time_.timeScale;
    const double timeBefore = time_.time;
    time_.time += time_.deltaTime;

    FrameProfile& profile = FrameProfile::Current();
    profile.Begin();
    Stopwatch watch;
    RunSystems(Phase::Events);  // the window or the playtest feeds input here
    profile.Add(FrameProfile::Events, watch.Lap());
    ProcessLoads();
    profile.Add(FrameProfile::Loads, watch.Lap());
    if (suspended_) {
        // A suspension that began in this frame's events holds its game time too,
        // since none of its updates run.
        time_.time = timeBefore;
        time_.deltaTime = 0;
        // Events and loads have already run, and drawing goes on, so the screen stays served while
        // the game stands still.
        RunSystems(Phase::Draw);
        Release();
        input_.BeginFrame();
        return;
    }

    // Fixed steps: an accumulator in scaled time, the step read at every
    // iteration, at most a third of a second of catch-up per frame.
    fixedAccumulator_ = std::min(fixedAccumulator_ + time_.deltaTime, time_.maximumDeltaTime);
    // With 0.01 left over and a delta of 0.033, two steps of 0.02 run and about 0.003 is carried
    // on. A step of zero would never drain the accumulator, hence the first test.
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        ForEachActive(fixedUpdaters_, [this](Component* c) {
            // Asked again here because an earlier instance of the same type may have cleared the
            // flag in this very pass.
            if (!c->type_->fixedUpdate) return;
            Guard("FixedUpdate", [&] { c->FixedUpdate(); });
            // If the base version ran, it has just cleared the flag. The list is being walked, so
            // removal is only noted for Release.
            pruneTypes_ |= !c->type_->fixedUpdate;
        });
        RunSystems(Phase::FixedStep);
        scheduler_.RunFixedStep(++fixedSteps_);
        time_.inFixedStep = false;
        profile.Bump(FrameProfile::FixedSteps);
    }
    profile.Add(FrameProfile::Fixed, watch.Lap());

    // First-frame callbacks, including those queued by other first-frame callbacks.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (Component* c : queue) {
            // Cleared even when the component is skipped below, so one disabled before its first
            // frame can queue again once enabled.
            c->startQueued_ = false;
            if (!c->IsAlive() || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            Guard("OnFirstFrame", [&] { c->OnFirstFrame(); });
        }
    }

    ForEachActive(updaters_, [this](Component* c) {
        if (!c->type_->update) return;
        Guard("Update", [&] { c->Update(); });
        pruneTypes_ |= !c->type_->update;
    });
    profile.Add(FrameProfile::Update, watch.Lap());
    scheduler_.RunMain();
    delays_.Run();
    tweens_.Run();
    profile.Add(FrameProfile::Routines, watch.Lap());
    RunSystems(Phase::Animation);
    profile.Add(FrameProfile::Animation, watch.Lap());
    ForEachActive(lateUpdaters_, [this](Component* c) {
        if (!c->type_->lateUpdate) return;
        Guard("LateUpdate", [&] { c->LateUpdate(); });
        pruneTypes_ |= !c->type_->lateUpdate;
    });
    profile.Add(FrameProfile::LateUpdate, watch.Lap());
    RunSystems(Phase::Layout);
    profile.Add(FrameProfile::Layout, watch.Lap());
    // The renderer times its own parts; the rest of the draw phase fills lists.
    auto renderer = [&] {
        return profile.Seconds(FrameProfile::BuildList) + profile.Seconds(FrameProfile::Submit) +
               profile.Seconds(FrameProfile::Present) + profile.Seconds(FrameProfile::PresentWait);
    };
    // The renderer's own figures are taken out of the phase's time: with 8 ms for the phase and 5
    // ms timed by the renderer, 3 ms more go to BuildList.
    const double rendererBefore = renderer();
    RunSystems(Phase::Draw);
    profile.Add(FrameProfile::BuildList, std::max(0.0, watch.Lap() - (renderer() - rendererBefore)));
    scheduler_.RunEndOfFrame();
    RunSystems(Phase::EndOfFrame);
    Release();
    profile.Add(FrameProfile::Release, watch.Lap());
    // Input fed between frames (window events, playtest commands) belongs to the next one.
    input_.BeginFrame();
}

// Prunes the lists before freeing, since the tests read the components themselves.
void Engine::Release() {
    // Components whose type turned out to have none of a callback leave its list.
    if (pruneTypes_) {
        pruneTypes_ = false;
        std::erase_if(updaters_, [](Component* c) { return !c->type_->update; });
        std::erase_if(lateUpdaters_, [](Component* c) { return !c->type_->lateUpdate; });
        std::erase_if(fixedUpdaters_, [](Component* c) { return !c->type_->fixedUpdate; });
    }
    if (pruneDead_) {
        pruneDead_ = false;
        auto dead = [](Component* c) { return !c->IsAlive(); };
        std::erase_if(components_, dead);
        std::erase_if(updaters_, dead);
        std::erase_if(lateUpdaters_, dead);
        std::erase_if(fixedUpdaters_, dead);
        for (auto& [type, typed] : typed_) std::erase_if(typed.list, dead);
    }
    // Pruned on every call, as the queue can hold a component that died before its first frame.
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    deadComponents_.clear();
    // Freeing objects runs destructors only; callbacks already ran at Destroy.
    auto dead = std::move(deadObjects_);
    deadObjects_.clear();
    dead.clear();
}

// Counts every node, inactive ones and the persistent scene included: a root with two childless
// children gives 3.
std::size_t Engine::ObjectCount() const {
    std::function<std::size_t(const Object*)> count = [&](const Object* o) {
        std::size_t n = 1;
        for (auto& c : o->Children()) n += count(c.get());
        return n;
    };
    std::size_t n = 0;
    for (auto& s : scenes_)
        for (auto& r : s->roots) n += count(r.get());
    return n;
}

}  // namespace engine
