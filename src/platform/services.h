#pragma once
// The outside services the game reaches, each behind its interface, built by the
// app from the profile folder and its settings.json. With the local providers the
// whole game plays with no account and no network. Replies arrive on the main
// thread in a later frame, from an engine system that runs at the start of every
// frame (also while a full-screen ad suspends the game). Build it after the engine
// and drop it before; there is one at a time.
#include "engine/core/ref.h"
#include "platform/settings.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

class AdNetwork;
class CloudDatabase;
class Analytics;
class Consent;
class FrameQueue;
class Geo;
class Http;
class LocalReachability;
class Reachability;
class RemoteConfig;
class RoomClient;
class Review;
class Store;

class Services final : public engine::Tracked {
public:
    // Reads the profile's settings.json.
    Services(engine::Engine& engine, std::string profileDir);
    Services(engine::Engine& engine, std::string profileDir, platform::Settings settings);
    ~Services() override;

    static Services& Current();
    static bool HasCurrent();

    const platform::Settings& Settings() const { return settings_; }
    const std::string& ProfileDir() const { return profileDir_; }

    platform::Reachability& Reachability();
    // Switches the network while the game runs (tests, playtests).
    void SetReachable(bool reachable);
    platform::Http& Http() { return *http_; }
    platform::RemoteConfig& RemoteConfig() { return *remoteConfig_; }
    platform::AdNetwork& Ads() { return *ads_; }
    platform::Consent& Consent() { return *consent_; }
    platform::Store& Store() { return *store_; }
    platform::Analytics& Analytics() { return *analytics_; }
    platform::Geo& Geo() { return *geo_; }
    platform::Review& Review() { return *review_; }
    platform::CloudDatabase& Database() { return *database_; }
    // The room service of online play (connects only when asked).
    platform::RoomClient& Rooms() { return *rooms_; }

    // Work waiting for a later frame (replies, ad timelines, time-outs).
    std::size_t Pending() const;

private:
    void Pump();

    engine::Engine& engine_;
    std::string profileDir_;
    platform::Settings settings_;
    std::unique_ptr<FrameQueue> queue_;
    std::unique_ptr<LocalReachability> reach_;
    std::unique_ptr<platform::Http> http_;
    std::unique_ptr<platform::RemoteConfig> remoteConfig_;
    std::unique_ptr<platform::Geo> geo_;
    std::unique_ptr<platform::AdNetwork> ads_;
    std::unique_ptr<platform::Consent> consent_;
    std::unique_ptr<platform::Store> store_;
    std::unique_ptr<platform::Analytics> analytics_;
    std::unique_ptr<platform::Review> review_;
    std::unique_ptr<platform::CloudDatabase> database_;
    std::unique_ptr<platform::RoomClient> rooms_;
    Services* previous_ = nullptr;
};

}  // namespace platform
