/*
 * Advances running animations by the frame's time and passes their eased progress to callbacks.
 * TweenRef and the list share one TweenData, so the setters work on a tween already queued, and do
 * nothing through an empty handle. Killing only sets a flag; entries leave the list at the end of
 * Run, which keeps its indices valid while callbacks kill tweens.
 */
#include "engine/tween/tweens.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

TweenRef& TweenRef::SetEase(Ease e) { if (d_) d_->ease = e; return *this; }
TweenRef& TweenRef::SetDelay(double s) { if (d_) d_->delay = s; return *this; }
TweenRef& TweenRef::SetRealTime(bool r) { if (d_) d_->realTime = r; return *this; }
TweenRef& TweenRef::OnComplete(const Tracked* owner, std::function<void()> fn) {
    if (d_) {
        d_->completeOwner = owner ? owner->Life() : nullptr;
        d_->completeOwned = owner != nullptr;
        d_->onComplete = std::move(fn);
    }
    return *this;
}
void TweenRef::Kill(bool complete) {
    if (!d_ || d_->killed || d_->finished) return;
    // Jumps to the end value without calling onComplete.
    if (complete && d_->apply) Guard("tween", [&] { d_->apply(1.0f); });
    d_->killed = true;
}
bool TweenRef::Active() const { return d_ && !d_->killed && !d_->finished && d_->target && d_->target->alive; }
CallbackId TweenRef::Id() const { return d_ ? d_->id : 0; }

TweenRef Tweens::Float(const Tracked* target, float from, float to, double duration, std::function<void(float)> set) {
    return Progress(target, duration, [from, to, set = std::move(set)](float p) {
        set(p >= 1.0f ? to : from + (to - from) * p);
    });
}

TweenRef Tweens::Progress(const Tracked* target, double duration, std::function<void(float)> apply) {
    auto d = std::make_shared<TweenData>();
    d->id = NextCallbackId();
    d->target = target->Life();
    // Used only for comparing; whether the target still exists is read from its Life object.
    d->targetKey = target;
    d->duration = duration;
    d->apply = std::move(apply);
    tweens_.push_back(d);
    return TweenRef(d);
}

void Tweens::Kill(const Tracked* target, bool complete) {
    for (auto& t : tweens_)
        if (t->targetKey == target && !t->killed && !t->finished) TweenRef(t).Kill(complete);
}

void Tweens::Kill(CallbackId id) {
    for (auto& t : tweens_)
        if (t->id == id) t->killed = true;
}

bool Tweens::IsTweening(const Tracked* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) {
        return t->targetKey == target && !t->killed && !t->finished && t->target->alive;
    });
}

void Tweens::Run() {
    const TimeState& time = engine_.Time();
    std::size_t n = tweens_.size();  // tweens made by callbacks start next frame
    for (std::size_t i = 0; i < n; ++i) {
        // Held by copy, because a callback may add tweens and so move the list's elements.
        auto t = tweens_[i];
        if (t->killed || t->finished || !t->target->alive) continue;
        double dt = t->realTime ? time.unscaledDeltaTime : time.deltaTime;
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            // Time left over from the delay goes into the tween: 0.1 s of delay and a 0.25 s frame
            // leave 0.15 s.
            dt = -t->delay;
            t->delay = 0;
        }
        t->elapsed += dt;
        // A duration of zero ends at once and is never divided by.
        bool end = t->duration <= 0 || t->elapsed >= t->duration;
        float p = end ? 1.0f : Evaluate(t->ease, static_cast<float>(t->elapsed / t->duration));
        Guard("tween", [&] { t->apply(p); });
        if (end) {
            // Set before the completion callback, so inside it the tween already counts as
            // inactive.
            t->finished = true;
            // A callback given without an owner runs regardless; one with an owner runs only while
            // that owner is alive.
            if (t->onComplete && (!t->completeOwned || (t->completeOwner && t->completeOwner->alive)))
                Guard("tween complete", t->onComplete);
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->killed || t->finished || !t->target->alive; });
}

}  // namespace engine
