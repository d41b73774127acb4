#pragma once
// The shared room list kept in Redis, so that several processes serve one region:
//   bladefin:rooms:<region>:codes   hash, room code -> "host:port" of its process
//   bladefin:rooms:<region>:list    hash, room code -> the room's lobby entry
//   bladefin:rooms:alive:<host:port> a key that lives 5 s, renewed each second
#include "shared_list.h"

#include <memory>
#include <string>

struct redisContext;

namespace rooms {

class RedisList : public SharedList {
public:
    // None, with `error` set, when Redis cannot be reached.
    static std::unique_ptr<RedisList> Open(const std::string& host, int port, const std::string& self, std::string& error);
    ~RedisList() override;

    Claim ClaimCode(const std::string& region, const std::string& code) override;
    void Release(const std::string& region, const std::string& code) override;
    std::optional<std::string> Holder(const std::string& region, const std::string& code, bool& down) override;
    void Publish(const std::string& region, const std::string& code, const std::string& entry) override;
    std::vector<std::string> Listed(const std::string& region, bool& down) override;
    void Beat() override;

private:
    RedisList(redisContext* context, std::string self) : context_(context), self_(std::move(self)) {}
    bool Alive(const std::string& address, bool& down);
    redisContext* context_;
    std::string self_;
};

}  // namespace rooms
