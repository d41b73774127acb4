#pragma once
// Remote configuration: fetch a set of key to value texts, then activate it. Each
// value is itself JSON text (a number as is, a text with its own quotes, a record
// as an object), listed in the source's key order.
#include "engine/core/clock.h"
#include "engine/core/event.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class FetchOutcome { Completed, Faulted, Cancelled };
enum class LastFetchStatus { None, Success, Failure, Pending };
enum class FetchFailure { None, Error, Throttled };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::None;
    FetchFailure failure = FetchFailure::None;
    engine::SystemTime lastFetchTime{};   // of the last successful fetch
    engine::SystemTime throttledUntil{};  // while failure is Throttled
    std::string error;                    // why the last fetch failed
};

using RemoteValues = std::vector<std::pair<std::string, std::string>>;  // key, JSON text

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Whether the service can be used at all (true: available).
    virtual void CheckDependencies(engine::Callback<bool> done) = 0;
    virtual void Fetch(engine::Callback<FetchOutcome> done) = 0;
    virtual const FetchInfo& Info() const = 0;
    // Makes the last fetched values the active ones; the flag tells whether they changed.
    virtual void Activate(engine::Callback<bool> done) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    // The active value's JSON text, empty when the key is unknown.
    virtual std::string RawValue(const std::string& key) const = 0;
};

}  // namespace platform
