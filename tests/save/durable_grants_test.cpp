// Grants and charges reach the disk before the operation returns; other changes
// within a second; a group of changes in one write; counters stop at their limits.
#include "data/game_config_manager.h"
#include "engine/storage/durable_file.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "save_world.h"
#include "../support/saved_document_access.h"

using namespace savetest;

namespace {

// Follows changes from the service to the files on disk. The fixture owns a store in a folder of
// its own and installs it for the whole process, so it is there before a test builds its GameRun
// and outlives it. Tests change the document through the service, then search the JSON text that a
// second store reads from the same folder. The last test works on the live document instead, with
// kMax as the ceiling for each counter.
constexpr int kMax = std::numeric_limits<int>::max();

// A store with a folder of its own, so what reached the disk can be read back.
struct StoreOnDisk {
    std::filesystem::path folder;
    std::optional<engine::PrefStore> store;
    StoreOnDisk() {
        // The seed and the test's name keep tests from sharing a folder. Anything left under that
        // name is removed before the store opens, or old data would be loaded as this test's own.
        folder = std::filesystem::temp_directory_path() /
                 ("bladefin-durable-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // The store is optional so that it can be opened after the folder is cleared and closed
        // before the folder is deleted.
        store.emplace(folder);
        PlayerPrefsHelper::Install(&*store);
    }
    ~StoreOnDisk() {
        // The order matters: the shared pointer is withdrawn before the store it points to is
        // destroyed, and the store is closed before its folder goes.
        PlayerPrefsHelper::Install(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    // The document as a fresh start would read it from the disk now.
    std::string OnDisk() const {
        // This second store shares no memory with the installed one, so a change that was set but
        // not yet written does not show up here.
        engine::PrefStore fresh(folder);
        return fresh.GetString(UserDataService::USER_DATA_PREF);
    }
    bool OnDiskHas(const std::string& text) const { return OnDisk().find(text) != std::string::npos; }
};

class DurableTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Faults::Reset(); }
    // Runs after the test body has ended and its GameRun is gone, so faults raised while the
    // engine shuts down are counted as well.
    void TearDown() override { EXPECT_EQ(engine::Faults::Count(), 0); }
    CapturedLog log;
    StoreOnDisk disk;
};

}  // namespace

TEST_F(DurableTest, GrantsAndChargesAreOnDiskWhenTheCallReturns) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    s.PlusCoinBalance(120);
    // The comma ends the number in the search text; without it, 120 would also match 1200.
    EXPECT_TRUE(disk.OnDiskHas("\"CoinBalance\":120,"));
    s.MinusCoinBalance(20);
    EXPECT_TRUE(disk.OnDiskHas("\"CoinBalance\":100,"));
    s.PlusDiamondBalance(7);
    EXPECT_TRUE(disk.OnDiskHas("\"DiamondBalance\":7,"));
    s.UnlockFish("orca", true);
    EXPECT_TRUE(disk.OnDiskHas("\"listFishUnlocked\":[\"orca\"]"));
    s.GrantXmasTicket();
    // The search text runs on into the next field's name, so it depends on the two fields staying
    // neighbours in the JSON. The value of the second one is not checked.
    EXPECT_TRUE(disk.OnDiskHas("\"isBuyTicket\":true,\"isBuyTicketVip\""));
    s.AddPackagePurchared("com.velmor.pack1");
    EXPECT_TRUE(disk.OnDiskHas("\"listIAPPurchared\":[\"com.velmor.pack1\"]"));
}

TEST_F(DurableTest, OtherChangesReachTheDiskWithinASecond) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    // Writes everything out first, so the selection is the change left waiting.
    s.Save(true);
    s.SelectFish("orca");
    // 55 frames are about 0.92 seconds, too early for the write; the 6 below bring it to 61
    // frames, just over one second.
    run.Frames(55);
    EXPECT_FALSE(disk.OnDiskHas("\"FishIdSelected\":\"orca\""));
    run.Frames(6);
    EXPECT_TRUE(disk.OnDiskHas("\"FishIdSelected\":\"orca\""));
    // A value beside the document that its writer did not flush goes too.
    PlayerPrefsHelper::SetInt("SOME_FLAG", 1);
    run.Frames(61);
    EXPECT_EQ(engine::PrefStore(disk.folder).GetInt("SOME_FLAG"), 1);
}

TEST_F(DurableTest, AGroupOfChangesIsWrittenOnceAfterTheLast) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    s.PlusCoinBalance(500);
    // Starts as true so that the check also fails if the group's body never runs.
    bool chargedAloneOnDisk = true;
    s.Together([&] {
        s.MinusCoinBalance(150);
        // Killed here, the disk must hold neither the charge nor the item.
        chargedAloneOnDisk = disk.OnDiskHas("\"CoinBalance\":350,");
        s.UnlockFish("sailfish", true);
        s.SelectFish("sailfish");
    });
    EXPECT_FALSE(chargedAloneOnDisk);
    // The disk is read once, so the three checks describe the same written document.
    std::string kept = disk.OnDisk();
    EXPECT_NE(kept.find("\"CoinBalance\":350,"), std::string::npos);
    EXPECT_NE(kept.find("\"listFishUnlocked\":[\"sailfish\"]"), std::string::npos);
    EXPECT_NE(kept.find("\"FishIdSelected\":\"sailfish\""), std::string::npos);
}

TEST_F(DurableTest, ABalanceStoredBelowZeroReadsAsZero) {
    {
        // The inner scope destroys the first run, so the second one loads the saved document as a
        // restarted game would.
        GameRun first;
        first.Init();
        // Set directly in the document, past the service's own balance methods, to get a negative
        // amount saved.
        EditDocument(*first.service).CoinBalance = -2147483625;
        EditDocument(*first.service).DiamondBalance = -4;
        first.service->Save(true);
    }
    GameRun again;
    again.Init();
    EXPECT_EQ(again.service->userData->CoinBalance, 0);
    EXPECT_EQ(again.service->userData->DiamondBalance, 0);
    // The grant counts from the corrected zero: 0 + 10 gives 10, with none of the old debt taken
    // off.
    again.service->PlusCoinBalance(10);
    EXPECT_EQ(again.service->userData->CoinBalance, 10);
}

TEST_F(DurableTest, CountersStopAtTheirMaximum) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    UserData& doc = EditDocument(s);
    // One limit to test: setUp plants the starting value, play makes the change and read fetches
    // the result. The functions capture the document by reference, so they must not outlive this
    // test.
    struct Case {
        const char* what;
        std::function<void()> setUp, play;
        std::function<int()> read;
        int want;
    };
    // The cases share one document and run in order, so each must set what it depends on. The
    // losses case puts Level back to 0 because the level case left it at kMax, and above level 0 a
    // second loss resets the count. Charging the lowest int adds instead: 10 + 2147483648 is 11
    // above kMax, so the balance stops there. The coin boost returns its result rather than
    // storing it, so its play step is empty and the call sits in read.
    const Case cases[] = {
        {"coins", [&] { doc.CoinBalance = kMax - 5; }, [&] { s.PlusCoinBalance(100); }, [&] { return doc.CoinBalance; }, kMax},
        {"diamonds", [&] { doc.DiamondBalance = kMax; }, [&] { s.PlusDiamondBalance(kMax); },
         [&] { return doc.DiamondBalance; }, kMax},
        {"a charge of the lowest int", [&] { doc.CoinBalance = 10; }, [&] { s.MinusCoinBalance(std::numeric_limits<int>::min()); },
         [&] { return doc.CoinBalance; }, kMax},
        {"level on a win", [&] { doc.Level = kMax; }, [&] { s.AddLevel(1, true); }, [&] { return doc.Level; }, kMax},
        {"losses", [&] { doc.Level = 0; doc.LoseMatch = kMax; }, [&] { s.AddLevel(1, false); },
         [&] { return doc.LoseMatch; }, kMax},
        {"win streak", [&] { doc.WinMatch = kMax; }, [&] { s.AddLevel(1, true); }, [&] { return doc.WinMatch; }, kMax},
        {"road fragments", [&] { doc.CurrentFragmentProgression = kMax - 1; doc.TargetFragmentProgression = kMax; },
         [&] { s.AddFragmentToProgress(50); }, [&] { return doc.CurrentFragmentProgression; }, kMax},
        {"boss luck", [&] { doc.EventBossAppearLucky = kMax; }, [&] { s.SetEventBossAppearLucky(5, false); },
         [&] { return doc.EventBossAppearLucky; }, kMax},
        {"energy", [&] { doc.CurrentEnergy = kMax; }, [&] { s.PlusEnergy(1); }, [&] { return doc.CurrentEnergy; }, kMax},
        {"matches towards the road", [&] { doc.GameCountBetweenLevelProgress = kMax; },
         [&] { s.CountMatchTowardsLevelProgress(); }, [&] { return doc.GameCountBetweenLevelProgress; }, kMax},
        {"endless levels", [&] { doc.levelEndless = kMax; }, [&] { s.FinishEndlessLevel(false); },
         [&] { return doc.levelEndless; }, kMax},
        {"endless revives", [&] { doc.reviveInEndless = kMax; }, [&] { s.CountEndlessRevive(); },
         [&] { return doc.reviveInEndless; }, kMax},
        {"matches played", [&] { s.UserPlayedCount(kMax); }, [&] { s.CountPlayedMatch(); }, [&] { return s.UserPlayedCount(); }, kMax},
        {"doubled match coins", [&] { doc.xmas.isDoubleCoin = true; }, [&] {}, [&] { return s.ApplyMatchCoinBoost(kMax - 1); }, kMax},
    };
    for (const Case& c : cases) {
        c.setUp();
        c.play();
        EXPECT_EQ(c.read(), c.want) << c.what;
    }
}
