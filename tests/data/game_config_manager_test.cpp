// The content holder: loading the tables, the stored overrides, its start-up step
// and the spreadsheet refresh.
#include "data/game_config_manager.h"
#include "data_fixture.h"
#include "engine/serial/record_json.h"
#include "platform/http.h"
#include "progression/progression_map_manager.h"
#include "save/player_prefs_helper.h"

#include "../platform/loopback_server.h"
#include "../platform/service_rig.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_data::TablesFixture;
using testing_support::LogLines;

namespace {

// Drives the content holder through loading, stored overrides, its start-up step and the sheet
// refresh. The override test works on the static preference store, so CleanPrefs empties it on
// entry and on exit and no stored table reaches another test. The refresh tests build the holder
// on a service rig, start its routines and pump a loopback server between frames until the routine
// ends. They then compare the tables and the completion flag, because a routine that ended says
// nothing about success.
struct CleanPrefs {
    CleanPrefs() { PlayerPrefsHelper::DeleteAll(); }
    ~CleanPrefs() { PlayerPrefsHelper::DeleteAll(); }
};

}  // namespace

TEST(GameConfigManager, LoadsEveryTableOfTheContent) {
    LogLines log;
    TablesFixture f;
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(f.Fish().FishDatas.front().Id, "shark");
    EXPECT_EQ(f.Fish().MapDatas.front().Id, "default");
    EXPECT_EQ(f.config->GamePlayConfig->ComboInfo.PointPerCombo, (std::vector<int>{50, 100, 150, 200, 250}));
    EXPECT_EQ(f.config->GamePlayConfig->CameraSpeed, 24);  // not in the table: the constructor's value
    EXPECT_FALSE(f.config->BotLevelConfig->BotLevels.empty());
    // Package ids are matched with case: the lower-case id is found, the same id ending in NOADS
    // gives null.
    EXPECT_NE(f.config->GameShopConfig->GetPackageIAP("com.velmor.noads"), nullptr);
    EXPECT_EQ(f.config->GameShopConfig->GetPackageIAP("com.velmor.NOADS"), nullptr);
    EXPECT_EQ(GameConfigManager::Instance().Get(), f.config);
}

TEST(GameConfigManager, MissingOrBrokenTablesAreReportedByFileAndLeaveTheTable) {
    LogLines log;
    // With false the fixture points the holder at a folder that does not exist, so the tables keep
    // their constructor state: no fish, and a match time of 120.
    TablesFixture f(false);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("/nonexistent/"), std::string::npos);
    EXPECT_TRUE(f.Fish().FishDatas.empty());
    EXPECT_EQ(f.config->GamePlayConfig->TimeMatch, 120);

    auto dir = testing_platform::FreshProfile();
    // A full copy of the content with one file overwritten isolates the failure: "forty" is text
    // where MaxEnergy takes a number.
    std::filesystem::copy(testing_data::ContentDir() + "/tables", dir, std::filesystem::copy_options::recursive);
    testing_platform::WriteFile(dir / "fish_data_config.json", R"({"FishDatas":[{"Id":"shark","MaxEnergy":"forty"}]})");
    // Drops the errors of the first load, so the count of one below belongs to this load alone.
    log.errors.clear();
    EXPECT_FALSE(f.config->LoadTables(dir.string()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("fish_data_config.json"), std::string::npos);
    // The bad row leaves the whole fish table as it was, while the bot levels show that loading
    // goes on with the other files.
    EXPECT_TRUE(f.Fish().FishDatas.empty());
    EXPECT_FALSE(f.config->BotLevelConfig->BotLevels.empty());
    std::filesystem::remove_all(dir);
}

TEST(GameConfigManager, StoredOverridesReplaceTheTablesOverDefaults) {
    CleanPrefs prefs;
    LogLines log;
    TablesFixture f;
    // Keeps the shared pointer, not a copy of the table: an unchanged pointer then proves that
    // nothing was loaded, a different one that the table was replaced.
    auto before = f.config->GamePlayConfig;
    f.config->LoadGamePlayConfig();  // no key: nothing changes
    EXPECT_EQ(f.config->GamePlayConfig, before);

    PlayerPrefsHelper::SetString(GameConfigManager::GamePlayConfigKey, R"({"TimeMatch":60,"ComboInfo":{"PointPerCombo":[7,8]}})");
    f.config->LoadGamePlayConfig();
    EXPECT_NE(f.config->GamePlayConfig, before);
    EXPECT_EQ(f.config->GamePlayConfig->TimeMatch, 60);
    EXPECT_EQ(f.config->GamePlayConfig->ComboInfo.PointPerCombo, (std::vector<int>{7, 8}));
    // Fields the override leaves out take the constructor's defaults, not the old table's.
    EXPECT_EQ(f.config->GamePlayConfig->GainPercentPointLevel2, 0.5f);
    ASSERT_FALSE(log.infos.empty());
    // Reading back through the literal key also ties the constant GamePlayConfigKey to that
    // spelling, under which players' stored data is found.
    EXPECT_EQ(log.infos.back(), std::string("LoadGamePlayConfig:: ") + PlayerPrefsHelper::GetString("GamePlayConfigKey"));

    // An override that does not read is ignored.
    PlayerPrefsHelper::SetString("FishDataConfigKey", "{\"FishDatas\":[{\"Id\":3}]}");
    // The stored Id is the number 3 where text belongs, so the read fails, an error is logged and
    // the same table object stays in place.
    auto fishBefore = f.config->FishDataConfig;
    f.config->LoadFishDataConfig();
    EXPECT_EQ(f.config->FishDataConfig, fishBefore);
    EXPECT_FALSE(log.errors.empty());

    // What the save operation stores reads back as the same table.
    f.config->FishDataConfig->FishDatas.front().MoveSpeed = 15.5f;
    f.config->SaveFishDataConfig();
    // A blank table takes the place of the edited one, so the values checked next can come only
    // from the store. fishBefore still points to the edited object, which is why the two JSON
    // texts must match, 15.5 included.
    f.config->FishDataConfig = std::make_shared<FishDataConfig>();
    f.config->LoadFishDataConfig();
    EXPECT_EQ(f.config->FishDataConfig->FishDatas.size(), fishBefore->FishDatas.size());
    EXPECT_EQ(f.config->FishDataConfig->FishDatas.front().MoveSpeed, 15.5f);
    EXPECT_EQ(engine::serial::ToJson(*f.config->FishDataConfig), engine::serial::ToJson(*fishBefore));
}

TEST(GameConfigManager, InitStepClearsTheOnlineFlagAndEnds) {
    TablesFixture f;
    EXPECT_TRUE(f.config->isUsingOnlineConfig);
    // Start runs the routine up to its first wait at once, so the flag is already cleared before a
    // frame has passed.
    auto handle = f.config->Start(&GameConfigManager::IInit);
    EXPECT_FALSE(f.config->isUsingOnlineConfig);
    f.t.Frames(2);
    EXPECT_FALSE(f.t->Routines().IsRunning(handle.id));
}

namespace {

// The holder on a service rig, with a loopback server standing in for the sheet.
struct DownloadRig {
    testing_platform::ServiceRig rig;
    testing_platform::LoopbackServer server;
    GameConfigManager* config = nullptr;
    bool completed = false;
    engine::Object* owner = nullptr;

    // The content folder is set before the holder is added, since the holder reads its tables from
    // there. Pumping the server between frames lets it reply while the routine is waiting.
    DownloadRig() {
        rig.engine->SetContentDir(testing_data::ContentDir());
        rig.Start();
        rig.betweenFrames = [this] { server.Pump(); };
        owner = rig.engine->CreateObject("GameConfigManager");
        config = owner->AddComponent<GameConfigManager>();
    }
    // The callback is bound to the holder's object and sets the flag; tests that run more than one
    // download clear the flag themselves.
    engine::Callback<> Done() {
        return engine::Callback<>(owner, [this] { completed = true; });
    }
    // Returns whether the routine ended within the limit, not whether the download worked; that is
    // read from completed.
    bool RunRoad() {
        auto handle = config->Start(&GameConfigManager::GetUrlOnline, Done());
        return rig.RunUntil([&] { return !rig.engine->Routines().IsRunning(handle.id); }, 10, true);
    }
};

}  // namespace

TEST(GameConfigManager, TheSpreadsheetRefreshIsOffWithoutAnAddress) {
    LogLines log;
    DownloadRig d;
    // This is a copy of the rows, so it keeps the old count whatever happens to the table.
    auto road = d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder;
    EXPECT_TRUE(d.RunRoad());
    EXPECT_FALSE(d.completed);
    // No request was even started, which tells this case apart from a download that failed.
    EXPECT_EQ(d.rig.services->Http().InFlight(), 0u);
    EXPECT_EQ(d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size(), road.size());
}

TEST(GameConfigManager, ADownloadedRoadReplacesTheOrderAndReportsCompletion) {
    LogLines log;
    DownloadRig d;
    d.server.Answer("/road.csv", 200, "level,id,type,fragmentRequire,coinPlus,coinProgression\n1,nemo,fish,4,10,0\n2,coins_small,coin,5,0,300\n");
    d.config->roadCsvUrl = d.server.Url("/road.csv");
    ASSERT_TRUE(d.RunRoad());
    EXPECT_TRUE(d.completed);
    // No progressionMapManager is set here, so the rows go into the holder's own table.
    const auto& road = d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder;
    ASSERT_EQ(road.size(), 2u);
    EXPECT_EQ(road[1].id, "coins_small");
    EXPECT_EQ(road[1].coinProgression, 300);
    // The downloaded text is also kept as a file in the profile folder.
    EXPECT_TRUE(std::filesystem::exists(d.rig.profile / "ProgressionData.text"));
    EXPECT_TRUE(log.errors.empty()) << "a download that worked is no error";

    d.server.Answer("/snow.csv", 200, "sizeCamera,negativeSpeed,maxScaleBall\n14,2.5,3\n");
    d.config->snowBallCsvUrl = d.server.Url("/snow.csv");
    // The road download has already set the flag, so it must be cleared for the snowball result to
    // mean anything.
    d.completed = false;
    auto handle = d.config->Start(&GameConfigManager::GetUrlSnowBallOnline, d.Done());
    ASSERT_TRUE(d.rig.RunUntil([&] { return !d.rig.engine->Routines().IsRunning(handle.id); }, 10, true));
    EXPECT_TRUE(d.completed);
    EXPECT_EQ(d.config->SnowBallDataConfig->SnowBallDatas.sizeCamera, 14);
    EXPECT_EQ(d.config->SnowBallDataConfig->SnowBallDatas.maxScaleBall, 3);
}

TEST(GameConfigManager, ADownloadedRoadGoesToTheRoadsOwnTable) {
    DownloadRig d;
    auto* road = d.rig.engine->CreateObject("ProgressionMapManager")->AddComponent<ProgressionMapManager>();
    road->ProgressionDataConfig = std::make_shared<ProgressionDataConfig>();
    d.config->progressionMapManager = road;
    auto holderRows = d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size();
    // SaveFile returns the path that ApplyRoadCsv then reads, so the two steps are tested without
    // a server.
    std::string path = d.config->SaveFile("ProgressionData.text", "level,id,type,fragmentRequire,coinPlus,coinProgression\n1,nemo,fish,4,10,0\n");
    ASSERT_TRUE(d.config->ApplyRoadCsv(path));
    ASSERT_EQ(road->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size(), 1u);
    EXPECT_EQ(road->ProgressionDataConfig->Data.ListProgressUnlockInOrder[0].id, "nemo");
    // With a road manager attached, the holder's own rows stay untouched.
    EXPECT_EQ(d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size(), holderRows);
}

TEST(GameConfigManager, FailedDownloadsAndUnreadableSheetsEndAndKeepTheTable) {
    LogLines log;
    DownloadRig d;
    auto before = d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size();
    // The three replies fail at different steps: the status, a sheet with no rows, and the word
    // "many" in the numeric fragmentRequire column.
    struct Case {
        const char* name;
        int status;
        const char* body;
    } cases[] = {
        {"error status", 500, "oops"},
        {"header only", 200, "level,id,type,fragmentRequire,coinPlus,coinProgression\n"},
        {"bad cell", 200, "level,id,type,fragmentRequire\n1,nemo,fish,many\n"},
    };
    for (const Case& c : cases) {
        d.server.Answer("/road.csv", c.status, c.body);
        d.config->roadCsvUrl = d.server.Url("/road.csv");
        d.completed = false;
        EXPECT_TRUE(d.RunRoad()) << c.name;
        // The routine ends on failure too, so the absent callback is what tells the caller that no
        // new road arrived.
        EXPECT_FALSE(d.completed) << c.name;
        EXPECT_EQ(d.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder.size(), before) << c.name;
    }
    d.config->roadCsvUrl = "http://127.0.0.1:1/road.csv";  // nobody listens there
    EXPECT_TRUE(d.RunRoad());
    EXPECT_FALSE(d.completed);
}
