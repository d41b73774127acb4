#pragma once
// The services a match driver stands on, without fish or head-up display: the
// coordinator, the saved document on a fresh store and the content tables, on an
// engine driven frame by frame on the virtual clock. No fault may be caught meanwhile.
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/pref_store.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_match {

class DriverFixture : public ::testing::Test {
protected:
    DriverFixture() {
        engine::Log::SetQuiet(true);
        PlayerPrefsHelper::Install(&store);
        engine::Faults::Reset();
        e.SetContentDir(BLADEFIN_CONTENT_DIR);
        service = e.CreateObject("GameService")->AddComponent<GameService>();
        users = e.CreateObject("UserDataService")->AddComponent<UserDataService>();
        users->Start(&UserDataService::Init);
        config = e.CreateObject("GameConfigManager")->AddComponent<GameConfigManager>();
    }
    ~DriverFixture() override {
        EXPECT_EQ(engine::Faults::Count(), 0);
        PlayerPrefsHelper::Install(nullptr);
        engine::Log::SetQuiet(false);
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        e.Frame();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
    }

    engine::PrefStore store;
    engine::VirtualRealClock* clock = new engine::VirtualRealClock;
    engine::Engine e{std::unique_ptr<engine::RealClock>(clock)};
    GameService* service = nullptr;
    UserDataService* users = nullptr;
    GameConfigManager* config = nullptr;
};

}  // namespace testing_match
