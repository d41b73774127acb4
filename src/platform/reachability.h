#pragma once
// Whether the outside world can be reached. The game offers a pack instead of a
// match when it cannot, and every other service fails at once then.
namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace platform
