#pragma once
// Reachability as a setting ("network", on by default); a playtest or a test may
// switch it while the game runs.
#include "platform/reachability.h"

namespace platform {

class LocalReachability final : public Reachability {
public:
    explicit LocalReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace platform
