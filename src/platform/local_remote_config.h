#pragma once
// Remote configuration from the profile: the configured address ("remoteConfigUrl",
// fetched over HTTP) when there is one, else the profile's remote-config.json, else
// a successful fetch with no keys. The source is one JSON object of key to value;
// a text value is passed as it stands (it should itself be JSON text), any other
// value as its JSON text. With the network off a fetch fails at once.
#include "platform/remote_config.h"

namespace platform {

class FrameQueue;
class Http;
class Reachability;

class LocalRemoteConfig final : public RemoteConfig, public engine::Tracked {
public:
    LocalRemoteConfig(FrameQueue& queue, Http& http, const Reachability& reach, engine::DateSource& date,
                      std::string filePath, std::string url);

    void CheckDependencies(engine::Callback<bool> done) override;
    void Fetch(engine::Callback<FetchOutcome> done) override;
    const FetchInfo& Info() const override { return info_; }
    void Activate(engine::Callback<bool> done) override;
    std::vector<std::string> Keys() const override;
    std::string RawValue(const std::string& key) const override;

    // Reads a source text into values; false (with the reason) when it is not an object.
    static bool ParseValues(const std::string& text, RemoteValues& values, std::string& error);

private:
    void Succeed(RemoteValues values, const engine::Callback<FetchOutcome>& done);
    void Fault(std::string error, const engine::Callback<FetchOutcome>& done);
    void Arrived(const std::string& text, const std::string& where, const engine::Callback<FetchOutcome>& done);

    FrameQueue& queue_;
    Http& http_;
    const Reachability& reach_;
    engine::DateSource& date_;
    std::string filePath_;
    std::string url_;
    FetchInfo info_;
    RemoteValues fetched_;
    RemoteValues active_;
};

}  // namespace platform
