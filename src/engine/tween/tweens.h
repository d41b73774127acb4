#pragma once
// Tweens: a value driven from a start to an end over a duration, quadratic
// ease-out by default, landing exactly on the end value, dying with its target.
//
//   GetEngine().Tweens().Float(this, 0, 1, 0.5f, [this](float v) { alpha_ = v; })
//       .SetEase(Ease::Linear).OnComplete(this, [this] { Done(); });
#include "engine/core/event.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
struct TweenData;

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::shared_ptr<TweenData> d) : d_(std::move(d)) {}
    TweenRef& SetEase(Ease e);
    TweenRef& SetDelay(double seconds);
    TweenRef& SetRealTime(bool realTime = true);
    TweenRef& OnComplete(const Tracked* owner, std::function<void()> fn);
    void Kill(bool complete = false);
    bool Active() const;
    CallbackId Id() const;

private:
    std::shared_ptr<TweenData> d_;
};

struct TweenData {
    CallbackId id = 0;
    LifeToken target;
    const void* targetKey = nullptr;
    double duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false, killed = false, finished = false;
    std::function<void(float)> apply;  // eased progress 0..1; 1 must land exactly
    LifeToken completeOwner;
    bool completeOwned = false;
    std::function<void()> onComplete;
};

class Tweens {
public:
    explicit Tweens(Engine& engine) : engine_(engine) {}
    // Drives set(v) from `from` to `to`; the last call is set(to) exactly.
    TweenRef Float(const Tracked* target, float from, float to, double duration, std::function<void(float)> set);
    // Generic progress tween: apply(p) with p eased in [0, 1], last call apply(1).
    TweenRef Progress(const Tracked* target, double duration, std::function<void(float)> apply);
    void Kill(const Tracked* target, bool complete = false);
    void Kill(CallbackId id);
    bool IsTweening(const Tracked* target) const;
    void Run();
    std::size_t Count() const { return tweens_.size(); }

private:
    Engine& engine_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
};

}  // namespace engine
