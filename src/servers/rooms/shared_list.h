#pragma once
// What several room server processes of one region share: which process holds
// each room code, the rooms a lobby lists, and which processes are alive.
#include <optional>
#include <string>
#include <vector>

namespace rooms {

class SharedList {
public:
    virtual ~SharedList() = default;
    enum class Claim { Mine, Taken, Down };
    // Takes `code` for this process unless a live process holds it already.
    virtual Claim ClaimCode(const std::string& region, const std::string& code) = 0;
    virtual void Release(const std::string& region, const std::string& code) = 0;
    // The address ("host:port") of the live process other than this one that holds
    // `code`; none when nobody does. `down` is set when the list cannot be reached.
    virtual std::optional<std::string> Holder(const std::string& region, const std::string& code, bool& down) = 0;
    // A room's lobby entry, as the room service encodes it; empty removes it.
    virtual void Publish(const std::string& region, const std::string& code, const std::string& entry) = 0;
    // Every entry of live processes other than this one.
    virtual std::vector<std::string> Listed(const std::string& region, bool& down) = 0;
    // Says this process is alive; called about once a second.
    virtual void Beat() = 0;
};

}  // namespace rooms
