/*
 * Keeps a list of pending callbacks, each stamped with an absolute due time, and fires those that
 * have come due whenever Run is called.
 */
#include "engine/routine/delays.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

CallbackId Delays::Call(const Tracked* owner, double seconds, std::function<void()> fn, bool realTime) {
    const TimeState& t = engine_.Time();
    CallbackId id = NextCallbackId();
    // The owned flag tells a call made without an owner, which Run never drops as dead, from one
    // whose owner is gone. A delay of 2.5 asked for at time 10 is stored as 12.5.
    calls_.push_back({id, owner ? owner->Life() : nullptr, owner != nullptr,
                      (realTime ? t.unscaledTime : t.time) + seconds, realTime, std::move(fn)});
    return id;
}

void Delays::Cancel(CallbackId id) {
    std::erase_if(calls_, [id](const Entry& e) { return e.id == id; });
}

void Delays::CancelOwner(const Tracked* owner) {
    auto life = owner->Life();
    std::erase_if(calls_, [&](const Entry& e) { return e.owner == life; });
}

void Delays::Run() {
    const TimeState& t = engine_.Time();
    std::vector<Entry> due;
    for (auto it = calls_.begin(); it != calls_.end();) {
        bool dead = it->owned && !(it->owner && it->owner->alive);
        if (dead) {
            it = calls_.erase(it);
        } else if ((it->realTime ? t.unscaledTime : t.time) >= it->due) {
            // Due calls leave the list before any of them runs, so a callback can add calls
            // without upsetting this loop. One added with no delay waits for the next Run.
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.due < b.due || (a.due == b.due && a.id < b.id); });
    for (auto& e : due) {
        // An earlier callback in this batch may have destroyed the owner.
        if (e.owned && !(e.owner && e.owner->alive)) continue;
        Guard("delayed call", e.fn);
    }
}

}  // namespace engine
