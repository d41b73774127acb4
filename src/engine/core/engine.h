#pragma once
// The engine instance: the scene tree, the clocks, the frame loop and the systems
// that hook into its phases. One frame, in this order:
//   events, scene loads, fixed steps (fixed callbacks, then physics), first-frame
//   callbacks, update, routines, delayed calls, tweens, animation, late update,
//   layout, draw, end-of-frame routines, release.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/routine/delays.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tweens.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
struct ComponentType;

enum class Phase { Events, FixedStep, Animation, Layout, Draw, EndOfFrame, Count };
enum class LoadMode { Single, Additive };

struct Scene {
    std::string name;
    int handle = 0;
    bool persistent = false;
    std::vector<std::unique_ptr<Object>> roots;
};

struct LoadOperation {
    std::string scene;
    LoadMode mode = LoadMode::Single;
    bool done = false;
    bool failed = false;
    float progress = 0;
};

class Engine {
public:
    Engine(std::unique_ptr<RealClock> clock = nullptr, std::unique_ptr<DateSource> date = nullptr,
           std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that game code runs in (the last one constructed and alive).
    static Engine& Current();
    static bool HasCurrent();

    // Objects
    Object* CreateObject(const std::string& name, Object* parent = nullptr);
    // Builds a subtree without running callbacks; FinishConstruction runs them.
    Object* CreateUnderConstruction(const std::string& name, Object* parent = nullptr);
    void FinishConstruction(Object* root);
    void Destroy(Object* object);
    void Destroy(Component* component);
    void DestroyAfter(Object* object, double seconds);
    void DontDestroyOnLoad(Object* root);
    Object* FindObject(const std::string& name) const;  // first root or descendant by name
    // The first live, active and enabled component of a type (or deriving from
    // it), in creation order; each type's components are listed once, as made.
    template <class T> T* FindComponent() const {
        for (Component* c : ComponentsOf<T>())
            if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && t->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (Component* c : ComponentsOf<T>())
            if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && t->IsActiveAndEnabled()) out.push_back(t);
        return out;
    }

    // Scenes
    using SceneBuilder = std::function<void(Engine&, Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at the start of the next frame; the operation reports then.
    std::shared_ptr<LoadOperation> LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    Scene* ActiveScene() const { return active_; }
    Scene& PersistentScene() { return *scenes_.front(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Event<Scene&, LoadMode>& SceneLoaded() { return sceneLoaded_; }

    // Frame
    void Frame();
    // Destroys every object (with its callbacks), newest scene first, and frees them.
    void Shutdown();
    void AddSystem(Phase phase, const Tracked* owner, std::function<void()> fn);
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Time, date, randomness
    const TimeState& Time() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale = scale; }
    // Frames a second the windowed loop aims at (0: as fast as it can).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetFixedDeltaTime(double step) { time_.fixedDeltaTime = step; }
    // While suspended (a full-screen ad) no game update runs; the next delta is clamped.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool Suspended() const { return suspended_; }
    RealClock& Clock() { return *clock_; }
    DateSource& Date() { return *date_; }
    RandomStream& Random(const std::string& stream) { return random_.Get(stream); }
    RandomStreams& RandomSource() { return random_; }

    engine::Input& Input() { return input_; }
    ScreenInfo& Screen() { return screen_; }
    // The folder of the built game's content (tables, views, art, sound...).
    const std::string& ContentDir() const { return contentDir_; }
    void SetContentDir(std::string dir) { contentDir_ = std::move(dir); }

    Scheduler& Routines() { return scheduler_; }
    Delays& Delayed() { return delays_; }
    Tweens& Tweens() { return tweens_; }

    std::size_t ObjectCount() const;
    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class Object;
    friend class Component;
    void Register(Component* c);
    void Refresh(Object* root);
    void RefreshComponent(Component* c);
    void QueueStart(Component* c);
    void Detach(Object* object, std::vector<std::unique_ptr<Object>>& graveyard);
    void MarkDestroying(Object* object);
    void ProcessLoads();
    void RunSystems(Phase phase);
    template <class F> void ForEachActive(F&& f);
    template <class F> void ForEachActive(std::vector<Component*>& list, F&& f);
    void Release();

    // Every component (alive or destroyed this frame) that is a T, in creation
    // order: the list is brought up to date with the components made since it
    // was last asked for.
    struct TypedList {
        bool (*matches)(Component*) = nullptr;
        std::vector<Component*> list;
        std::uint64_t seenUpTo = 0;  // the last component id looked at
    };
    template <class T> const std::vector<Component*>& ComponentsOf() const {
        auto [it, fresh] = typed_.try_emplace(std::type_index(typeid(T)));
        if (fresh) it->second.matches = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
        CatchUp(it->second);
        return it->second.list;
    }
    void CatchUp(TypedList& typed) const;

    std::unique_ptr<RealClock> clock_;
    std::unique_ptr<DateSource> date_;
    RandomStreams random_;
    TimeState time_;
    double lastReal_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t fixedSteps_ = 0;
    bool paused_ = false;
    int targetFrameRate_ = 0;
    bool suspended_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<LoadOperation>> loads_;
    Event<Scene&, LoadMode> sceneLoaded_;

    std::vector<Component*> components_;  // creation order
    // The components that may have an update, a late update or a fixed update of
    // their own, in creation order: those whose type was seen to have none leave.
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types_;
    mutable std::unordered_map<std::type_index, TypedList> typed_;
    bool pruneDead_ = false;   // a component died since the lists were last pruned
    bool pruneTypes_ = false;  // a type was seen to have none of a callback
    std::vector<Component*> startQueue_;
    std::uint64_t nextComponentId_ = 1;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    struct System {
        LifeToken owner;
        bool owned;
        std::function<void()> fn;
    };
    // A deque: systems added while a phase runs leave the running ones in place.
    std::deque<System> systems_[static_cast<int>(Phase::Count)];

    engine::Input input_;
    ScreenInfo screen_;
    std::string contentDir_;
    Scheduler scheduler_;
    Delays delays_;
    engine::Tweens tweens_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
