#pragma once
// A small world for the road and pack tests: an engine on a hand-driven clock and
// date, a fresh preference store, a fresh saved document, a content holder whose
// tables the test fills, the three managers, and the analytics and advert calls
// (through the game's own links) recorded as text lines.
#include "app/service_hooks_wiring.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/progression_data_config.h"
#include "engine/core/engine.h"
#include "offers/iap_manager.h"
#include "offers/service_hooks.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"

#include "../framework/test_engine.h"
#include "../platform/service_rig.h"
#include "../save/save_world.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "../support/saved_document_access.h"

namespace roadtest {

using Row = ProgressionDataConfig::ProgressUnlockInOrder;

// Every call to the analytics service and the advert manager, one line each. The
// game's own links are installed first (the ones it installs when it boots), and
// each is wrapped to note its call before passing it on: a link the game leaves
// out stays out, and its call is neither noted nor passed.
struct Reports {
    std::vector<std::string> lines;

    template <class Hook, class Line> void Note(Hook& hook, Line line) {
        if (!hook) return;
        hook = [this, game = hook, line](auto... args) {
            lines.push_back(line(args...));
            game(args...);
        };
    }

    Reports() {
        bladefin::InstallServiceHooks();
        Note(ServiceHooks::LogEvent, [](const std::string& name, const platform::AnalyticsParams& params, int module) {
            std::string line = fmt::format("{} @{}", name, module);
            for (const auto& p : params)
                std::visit([&](const auto& v) { line += fmt::format(" {}={}", p.name, v); }, p.value);
            return line;
        });
        Note(ServiceHooks::AppsFlyerLogEvent, [](const std::string& n) { return "appsflyer " + n; });
        Note(ServiceHooks::UnlockMapEvent, [](const std::string& id) { return "unlock_map " + id; });
        Note(ServiceHooks::Day0UserGetLevel, [](int n) { return fmt::format("d0_level {}", n); });
        Note(ServiceHooks::PassLevelEvent, [](int n) { return fmt::format("pass_level {}", n); });
        Note(ServiceHooks::BuyPack_, [](const std::string& id) { return "buy_pack " + id; });
        Note(ServiceHooks::RemoveAdsDay, [] { return std::string("remove_ads_day"); });
        Note(ServiceHooks::TrackPaidUser7Days, [](const std::string& id, double d) { return fmt::format("paid_7days {} {}", id, d); });
        Note(ServiceHooks::UnlockFish, [](const std::string& id) { return "unlock_fish " + id; });
        Note(ServiceHooks::UnlockBlade, [](const std::string& id) { return "unlock_blade " + id; });
        Note(ServiceHooks::UnlockTrail, [](const std::string& id) { return "unlock_trail " + id; });
        Note(ServiceHooks::HideBannerAds, [] { return std::string("hide_banner"); });
    }
    // The game's links again, without the notes.
    ~Reports() { bladefin::InstallServiceHooks(); }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

struct RoadWorld {
    testing_support::LogLines log;
    savetest::InstalledStore prefs;
    Reports reports;
    savetest::HandClock* clock = nullptr;
    savetest::HandDate* date = nullptr;
    std::unique_ptr<engine::Engine> engine;
    UserDataService* service = nullptr;
    GameConfigManager* config = nullptr;
    ProgressionMapManager* road = nullptr;
    ProgressionMapEventManager* events = nullptr;
    IAPManager* iap = nullptr;
    std::filesystem::path profile;
    std::unique_ptr<platform::Services> services;  // dropped before the engine

    RoadWorld() {
        engine::Faults::Reset();
        auto c = std::make_unique<savetest::HandClock>();
        auto d = std::make_unique<savetest::HandDate>();
        clock = c.get();
        date = d.get();
        date->now = savetest::Utc(2026, 6, 1, 10);
        engine = std::make_unique<engine::Engine>(std::move(c), std::move(d));
        engine::Object* holder = engine->CreateUnderConstruction("GameConfigManager");
        config = holder->AddComponent<GameConfigManager>();
        config->tablesFolder = "/nonexistent";  // the test writes its own tables
        engine->FinishConstruction(holder);
        *config->FishDataConfig = FishDataConfig{};
        *config->ProgressionDataConfig = ProgressionDataConfig{};
        *config->GameShopConfig = GameShopConfig{};
        service = engine->CreateObject("UserDataService")->AddComponent<UserDataService>();
        ReplaceDocument(*service, std::make_unique<UserData>());
        road = engine->CreateObject("ProgressionMapManager")->AddComponent<ProgressionMapManager>();
        events = engine->CreateObject("ProgressionMapEventManager")->AddComponent<ProgressionMapEventManager>();
        iap = engine->CreateObject("IAPManager")->AddComponent<IAPManager>();
        log.errors.clear();
    }
    ~RoadWorld() {
        services.reset();
        if (!profile.empty()) std::filesystem::remove_all(profile);
        EXPECT_EQ(engine::Faults::Count(), 0);
    }

    // The outside services on a fresh profile, with the store answering by the setting.
    void StartServices(const std::string& storeAnswer) {
        profile = testing_platform::FreshProfile();
        platform::Settings settings;
        settings.store = storeAnswer;
        services = std::make_unique<platform::Services>(*engine, profile.string(), settings);
    }

    UserData& User() { return EditDocument(*service); }
    FishDataConfig& Content() { return *config->FishDataConfig; }
    std::vector<Row>& Rows() { return config->ProgressionDataConfig->Data.ListProgressUnlockInOrder; }
    std::vector<Row>& Loop() { return config->ProgressionDataConfig->Data.ListProgressLoop; }

    void AddFish(const std::string& id) {
        FishData f;
        f.Id = f.AssetId = id;
        Content().FishDatas.push_back(f);
    }
    void AddBlade(const std::string& id) {
        BladeData b;
        b.Id = b.AssetId = id;
        b.ShopData.UnlockType = BladeUnlockType::Progression;
        Content().BladeDatas.push_back(b);
    }
    void AddTrail(const std::string& id) {
        TrailData t;
        t.Id = id;
        t.ShopData.UnlockType = TrailUnlockType::Progression;
        Content().TrailDatas.push_back(t);
    }
    void AddMap(const std::string& id, MapMode mode = MapMode::Default) {
        MapData m;
        m.Id = id;
        m.MapMode = mode;
        Content().MapDatas.push_back(m);
    }
    void AddMiniGame(const std::string& id, int level) {
        MiniGameData g;
        g.Id = id;
        g.MiniGameLevel = level;
        Content().MiniGameDatas.push_back(g);
    }

    // Pays the node full, as the match feed does, and passes it.
    void FillNode() {
        User().LastFragmentProgression = User().CurrentFragmentProgression;
        User().CurrentFragmentProgression = User().TargetFragmentProgression;
        road->RefreshProgressStatus(false, true);
    }
    // Fills the node and moves on, as the result screen's bar does at its end.
    void CompleteNode() {
        FillNode();
        road->RefreshProgressStatus(true, true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->now += 1.0 / 60;
            engine->Frame();
        }
    }
};

inline Row MakeRow(const std::string& id, const std::string& type, int require, int coinPlus = 10, int coinProgression = 0) {
    return Row{"", id, type, require, coinPlus, coinProgression};
}

}  // namespace roadtest
