#pragma once
// A small world for the ad, analytics and rating services: an engine on the
// virtual clock with a hand-set date, a fresh preference store, the local outside
// services on a fresh profile (settings given), a loaded saved document, and the
// services under test on one object each. Analytics lines are read back from the
// profile's analytics.jsonl.
#include "../save/save_world.h"

#include "app/audio/audio_controller.h"
#include "data/firebase_config.h"
#include "data/firebase_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_max_helper.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/odeeo_ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "../support/saved_document_access.h"

namespace servicestest {

using Json = nlohmann::ordered_json;

inline std::filesystem::path FreshProfile() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("bladefin-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Quick ads: a load answers in a tenth of a second, a card lasts two seconds.
inline platform::Settings QuickAds(std::string fill = "fill") {
    platform::Settings s;
    s.ads = std::move(fill);
    s.adLoadSeconds = 0.1;
    s.adShowSeconds = 2.0;
    return s;
}

struct World {
    engine::VirtualRealClock* clock = nullptr;
    savetest::HandDate* date = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path profile = FreshProfile();
    engine::PrefStore store;
    std::unique_ptr<platform::Services> services;
    FirebaseConfig remote;
    UserDataService* users = nullptr;
    AnalyticService* analytics = nullptr;
    AdsMAXHelper* wrapper = nullptr;
    AdsManager* ads = nullptr;
    GoogleAdsManager* google = nullptr;
    OdeeoAdsManager* audio = nullptr;
    savetest::CapturedLog log;

    explicit World(platform::Settings settings = QuickAds(), engine::SystemTime start = savetest::Utc(2026, 6, 1, 10)) {
        auto c = std::make_unique<engine::VirtualRealClock>();
        auto d = std::make_unique<savetest::HandDate>();
        clock = c.get();
        date = d.get();
        date->now = start;
        engine = std::make_unique<engine::Engine>(std::move(c), std::move(d), 3);
        engine::Faults::Reset();
        PlayerPrefsHelper::Install(&store);
        RemoteValues::Use(&remote);
        services = std::make_unique<platform::Services>(*engine, profile.string(), settings);
        engine->CreateObject("AudioController")->AddComponent<AudioController>();
        engine->CreateObject("FirebaseManager")->AddComponent<FirebaseManager>();
        users = engine->CreateObject("UserDataService")->AddComponent<UserDataService>();
        users->Start(&UserDataService::Init);
        analytics = engine->CreateObject("AnalyticService")->AddComponent<AnalyticService>();
        wrapper = engine->CreateObject("AdsMAXHelper")->AddComponent<AdsMAXHelper>();
        ads = engine->CreateObject("AdsManager")->AddComponent<AdsManager>();
        google = engine->CreateObject("GoogleAdsManager")->AddComponent<GoogleAdsManager>();
        audio = engine->CreateObject("OdeeoAdsManager")->AddComponent<OdeeoAdsManager>();
        Frames(1);
    }
    ~World() {
        engine->Shutdown();
        services.reset();
        engine.reset();
        RemoteValues::Use(nullptr);
        PlayerPrefsHelper::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(profile, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            date->now += std::chrono::microseconds(16667);
            engine->Frame();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    template <class F> bool RunUntil(F&& done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }
    // Starts the ad facade and waits until both full-screen ads are loaded.
    void StartAds() {
        ads->Init();
        Seconds(0.5);
    }
    void NoAds(bool bought) { EditDocument(*users).IsNoAds = bought; }

    // The analytics lines written so far, optionally of one outlet.
    std::vector<Json> Lines(const std::string& outlet = "") const {
        std::vector<Json> out;
        std::ifstream in(profile / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            Json j = Json::parse(line);
            if (outlet.empty() || j["outlet"] == outlet) out.push_back(j);
        }
        return out;
    }
    std::vector<std::string> Names(const std::string& outlet) const {
        std::vector<std::string> out;
        for (auto& j : Lines(outlet)) out.push_back(j["name"].get<std::string>());
        return out;
    }
    // Lines of one event name on one outlet.
    std::vector<Json> Events(const std::string& outlet, const std::string& name) const {
        std::vector<Json> out;
        for (auto& j : Lines(outlet))
            if (j["name"] == name) out.push_back(j);
        return out;
    }
};

}  // namespace servicestest
