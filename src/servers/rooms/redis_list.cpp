/*
 * Keeps room codes, lobby entries and process heartbeats in Redis over one blocking connection. A
 * code belongs to the process named in the codes hash, but another process honours that claim only
 * while the holder's alive key exists, so the rooms of a dead process drop out by themselves. Beat
 * must therefore be called well within the key's five seconds. ClaimCode and Holder tell a failed
 * command apart from an absent value, so that callers can report the list as down instead of a
 * room as missing.
 */
#include "redis_list.h"

#include <fmt/core.h>
#include <hiredis/hiredis.h>

namespace rooms {

namespace {

// Owns one reply and frees it at the end of its scope. hiredis returns null when the connection
// fails, so Ok covers that as well as an error reply and must be checked before r is read.
struct Reply {
    redisReply* r;
    explicit Reply(void* p) : r(static_cast<redisReply*>(p)) {}
    ~Reply() {
        if (r) freeReplyObject(r);
    }
    bool Ok() const { return r && r->type != REDIS_REPLY_ERROR; }
};

std::string Codes(const std::string& region) { return "bladefin:rooms:" + region + ":codes"; }
std::string List(const std::string& region) { return "bladefin:rooms:" + region + ":list"; }
std::string AliveKey(const std::string& address) { return "bladefin:rooms:alive:" + address; }

}  // namespace

// Every command passes its strings as binary-safe arguments (%b), never pasted
// into the command text.
#define ARG(s) (s).data(), (s).size()

std::unique_ptr<RedisList> RedisList::Open(const std::string& host, int port, const std::string& self, std::string& error) {
    // Two seconds bound the connecting and each later command, since these calls block the caller.
    timeval timeout{2, 0};
    redisContext* context = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!context || context->err) {
        error = context ? context->errstr : "no memory";
        if (context) redisFree(context);
        return nullptr;
    }
    redisSetTimeout(context, timeout);
    std::unique_ptr<RedisList> list(new RedisList(context, self));
    // The alive key is set before the list is handed out, so that codes claimed through it count
    // for other processes at once.
    list->Beat();
    Reply ping(redisCommand(context, "PING"));
    if (!ping.Ok()) {
        // Copied now, because returning destroys the list, which frees the context and its text.
        error = context->err ? context->errstr : "no answer to PING";
        return nullptr;
    }
    return list;
}

RedisList::~RedisList() {
    Reply gone(redisCommand(context_, "DEL %b", ARG(AliveKey(self_))));
    redisFree(context_);
}

void RedisList::Beat() {
    // A lost connection leaves the context failed for good: try again each beat.
    if (context_->err && redisReconnect(context_) != REDIS_OK) return;
    // Each SET starts the expiry anew: if the last beat was at second 10, the key is gone at
    // second 15.
    Reply r(redisCommand(context_, "SET %b 1 EX 5", ARG(AliveKey(self_))));
    if (!r.Ok()) fmt::print(stderr, "bladefin-rooms: the shared room list did not take the heartbeat\n");
}

// The flag is only ever raised here, so callers start it at false and read it after a false
// answer.
bool RedisList::Alive(const std::string& address, bool& down) {
    Reply r(redisCommand(context_, "EXISTS %b", ARG(AliveKey(address))));
    if (!r.Ok()) {
        down = true;
        return false;
    }
    return r.r->type == REDIS_REPLY_INTEGER && r.r->integer == 1;
}

SharedList::Claim RedisList::ClaimCode(const std::string& region, const std::string& code) {
    const std::string key = Codes(region);
    // HSETNX writes only if the code is free, so of two processes asking at once one gets 1 and
    // the other goes on to look at the holder.
    Reply set(redisCommand(context_, "HSETNX %b %b %b", ARG(key), ARG(code), ARG(self_)));
    if (!set.Ok()) return Claim::Down;
    if (set.r->integer == 1) return Claim::Mine;
    Reply holder(redisCommand(context_, "HGET %b %b", ARG(key), ARG(code)));
    if (!holder.Ok()) return Claim::Down;
    if (holder.r->type == REDIS_REPLY_STRING) {
        std::string address(holder.r->str, holder.r->len);
        bool down = false;
        if (address != self_ && Alive(address, down)) return Claim::Taken;
        if (down) return Claim::Down;
    }
    // Left behind by a process that is gone: take it over.
    Reply take(redisCommand(context_, "HSET %b %b %b", ARG(key), ARG(code), ARG(self_)));
    return take.Ok() ? Claim::Mine : Claim::Down;
}

void RedisList::Release(const std::string& region, const std::string& code) {
    const std::string key = Codes(region);
    // The holder is read first because another process may have taken the code over; only our own
    // claim is removed.
    Reply holder(redisCommand(context_, "HGET %b %b", ARG(key), ARG(code)));
    if (holder.Ok() && holder.r->type == REDIS_REPLY_STRING && std::string(holder.r->str, holder.r->len) == self_)
        Reply del(redisCommand(context_, "HDEL %b %b", ARG(key), ARG(code)));
}

std::optional<std::string> RedisList::Holder(const std::string& region, const std::string& code, bool& down) {
    Reply holder(redisCommand(context_, "HGET %b %b", ARG(Codes(region)), ARG(code)));
    if (!holder.Ok()) {
        down = true;
        return std::nullopt;
    }
    if (holder.r->type != REDIS_REPLY_STRING) return std::nullopt;
    std::string address(holder.r->str, holder.r->len);
    // Our own address counts as no holder, since a redirect to ourselves would lead the client
    // nowhere new.
    if (address == self_ || !Alive(address, down)) return std::nullopt;
    return address;
}

void RedisList::Publish(const std::string& region, const std::string& code, const std::string& entry) {
    const std::string key = List(region);
    Reply r(entry.empty() ? redisCommand(context_, "HDEL %b %b", ARG(key), ARG(code))
                          : redisCommand(context_, "HSET %b %b %b", ARG(key), ARG(code), ARG(entry)));
    if (!r.Ok()) fmt::print(stderr, "bladefin-rooms: the shared room list did not take room {}\n", code);
}

std::vector<std::string> RedisList::Listed(const std::string& region, bool& down) {
    std::vector<std::string> out;
    const std::string codes = Codes(region);
    Reply all(redisCommand(context_, "HGETALL %b", ARG(List(region))));
    if (!all.Ok() || all.r->type != REDIS_REPLY_ARRAY) {
        down = true;
        return out;
    }
    // HGETALL answers codes and entries in turn, so four elements are two rooms.
    for (std::size_t i = 0; i + 1 < all.r->elements; i += 2) {
        const redisReply* code = all.r->element[i];
        const redisReply* entry = all.r->element[i + 1];
        if (code->type != REDIS_REPLY_STRING || entry->type != REDIS_REPLY_STRING) continue;
        // An entry is listed only while its code is held by another live process, which hides what
        // a dead one left behind and the rooms the caller already has.
        Reply holder(redisCommand(context_, "HGET %b %b", ARG(codes), code->str, code->len));
        if (!holder.Ok() || holder.r->type != REDIS_REPLY_STRING) continue;
        std::string address(holder.r->str, holder.r->len);
        if (address == self_ || !Alive(address, down)) continue;
        out.emplace_back(entry->str, entry->len);
    }
    return out;
}

}  // namespace rooms
