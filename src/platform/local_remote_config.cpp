/*
 * Fetches key and value pairs from an address or a local file and keeps them in two stages. Fetch
 * ends in Succeed, which fills fetched_, or in Fault, and both record the outcome in info_. Keys
 * and RawValue read active_, which changes only when Activate copies fetched_ into it, so new
 * values stay unseen until then.
 */
#include "platform/local_remote_config.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/http.h"
#include "platform/reachability.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

LocalRemoteConfig::LocalRemoteConfig(FrameQueue& queue, Http& http, const Reachability& reach,
                                     engine::DateSource& date, std::string filePath, std::string url)
    : queue_(queue), http_(http), reach_(reach), date_(date), filePath_(std::move(filePath)), url_(std::move(url)) {}

void LocalRemoteConfig::CheckDependencies(engine::Callback<bool> done) {
    queue_.Later([done = std::move(done)] { done(true); });
}

bool LocalRemoteConfig::ParseValues(const std::string& text, RemoteValues& values, std::string& error) {
    // The false turns exceptions off: broken text comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Cleared only once the text has proved to be an object, so a failed parse leaves the caller's
    // values as they were.
    values.clear();
    // Strings are kept without quotes and other values as their JSON text: "abc" gives abc, 5
    // gives 5 and true gives true.
    for (auto& [key, value] : json.items())
        values.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return true;
}

void LocalRemoteConfig::Fetch(engine::Callback<FetchOutcome> done) {
    // Set at once, so the status reads Pending until the answer arrives in a later frame.
    info_.status = LastFetchStatus::Pending;
    if (!reach_.IsReachable()) {
        queue_.Later([this, done = std::move(done)] { Fault("NotReachable", done); });
        return;
    }
    if (!url_.empty()) {
        http_.Get(url_, {this, [this, done = std::move(done)](const HttpReply& reply) {
                             if (reply.Ok())
                                 Arrived(reply.body, url_, done);
                             else
                                 Fault(reply.error.empty() ? HttpOutcomeName(reply.outcome) : reply.error, done);
                         }});
        return;
    }
    std::ifstream in(filePath_, std::ios::binary);
    // A file that cannot be opened counts as a successful fetch with no values, and activating it
    // clears the earlier ones.
    if (!in) {
        queue_.Later([this, done = std::move(done)] { Succeed({}, done); });
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The file is read now but parsed in the next frame, so later edits to it need another Fetch.
    queue_.Later([this, text = text.str(), done = std::move(done)] { Arrived(text, filePath_, done); });
}

void LocalRemoteConfig::Arrived(const std::string& text, const std::string& where,
                                const engine::Callback<FetchOutcome>& done) {
    RemoteValues values;
    std::string error;
    if (!ParseValues(text, values, error)) {
        engine::Log::Error("Remote configuration from {}: {}", where, error);
        return Fault(error, done);
    }
    Succeed(std::move(values), done);
}

void LocalRemoteConfig::Succeed(RemoteValues values, const engine::Callback<FetchOutcome>& done) {
    // Replaces the whole set: a key absent from this fetch is gone after the next Activate.
    fetched_ = std::move(values);
    info_.status = LastFetchStatus::Success;
    info_.failure = FetchFailure::None;
    info_.error.clear();
    info_.lastFetchTime = date_.UtcNow();
    done(FetchOutcome::Completed);
}

void LocalRemoteConfig::Fault(std::string error, const engine::Callback<FetchOutcome>& done) {
    // fetched_ and lastFetchTime keep what the last successful fetch left, so Activate still works
    // with those values.
    info_.status = LastFetchStatus::Failure;
    info_.failure = FetchFailure::Error;
    info_.error = std::move(error);
    done(FetchOutcome::Faulted);
}

void LocalRemoteConfig::Activate(engine::Callback<bool> done) {
    queue_.Later([this, done = std::move(done)] {
        // Compared before the copy, so activating twice without a fetch between reports false the
        // second time.
        bool changed = fetched_ != active_;
        active_ = fetched_;
        done(changed);
    });
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, value] : active_) keys.push_back(key);
    return keys;
}

std::string LocalRemoteConfig::RawValue(const std::string& key) const {
    for (auto& [k, value] : active_)
        if (k == key) return value;
    // An unknown key and a key with an empty string both read as empty; Keys() tells them apart.
    return {};
}

}  // namespace platform
