// The user data service: loading, the dirty and forced save rules, the autosave
// tick, the pause save, and the ownership, currency and selection operations.
#include "save/user_data_defaults.h"
#include "engine/core/debug_log.h"
#include "save/user_data_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save_world.h"
#include "../support/saved_document_access.h"

using namespace savetest;

namespace {

// The preference key that holds the whole document as one JSON text. Copies of texts that could
// not be fully read go under this name plus a suffix.
constexpr const char* kKey = "USER_DATA_PREF";

// GoogleTest builds a new fixture for each test, so the store starts empty. A GameRun is a local
// of the test body and is gone before TearDown and before the store is uninstalled.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Faults::Reset(); }
    // The hooks are static and would carry over into the next test, so they are cleared here. The
    // fault count, zeroed in SetUp, must still be zero, so a fault recorded by the engine fails a
    // test whose own checks pass.
    void TearDown() override {
        UserDataHooks::gamePlayIsPlaying = nullptr;
        UserDataHooks::playSound = nullptr;
        EXPECT_EQ(engine::Faults::Count(), 0);
    }
    // Forgets the stored document, so the next write can be seen.
    void ForgetStored() { prefs.store.DeleteKey(kKey); }
    // Tells whether the key exists, not what it holds. After a first write the key stays, so a
    // test calls ForgetStored before it looks for another one.
    bool Written() const { return prefs.store.HasKey(kKey); }

    // Declared before the store, so it is destroyed after it and still captures whatever is logged
    // while the store is uninstalled.
    CapturedLog log;
    InstalledStore prefs;
};

int gSounds = 0;
// The comparison adds 1 or 0, so sounds with another name are not counted.
void CountSound(const std::string& name) { gSounds += name == "IncreaseCoin"; }
bool gPlaying = false;
bool Playing() { return gPlaying; }

}  // namespace

TEST_F(ServiceTest, InitMakesAFreshDocumentAndIsReadyAtTheEndOfTheFrame) {
    GameRun run;
    // Starting the coroutine runs it up to its first wait, so the document is there before a frame
    // has passed. IsInited follows when that frame ends.
    run.service->Start(&UserDataService::Init);
    ASSERT_TRUE(run.service->userData);  // read or made before the first wait
    EXPECT_FALSE(run.service->IsInited);
    run.Frames(1);
    EXPECT_TRUE(run.service->IsInited);
    EXPECT_TRUE(run.service->IsNewUser());
    EXPECT_EQ(run.service->userData->Level, 1);
}

TEST_F(ServiceTest, InitReadsTheStoredDocumentWithZeroForMissingKeys) {
    prefs.store.SetString(kKey, R"({"Level":7,"CoinBalance":12})");
    GameRun run;
    run.Init();
    EXPECT_FALSE(run.service->IsNewUser());
    EXPECT_EQ(run.service->userData->Level, 7);
    EXPECT_EQ(run.service->userData->CoinBalance, 12);
    // A fresh document has music on and blade level 1. False and 0 here show that keys absent from
    // a stored text are not filled from those defaults.
    EXPECT_FALSE(run.service->userData->EnableMusic);
    EXPECT_EQ(run.service->userData->BladeLevel, 0);
}

TEST_F(ServiceTest, UnreadableDocumentIsKeptBeforeAFreshOneIsWritten) {
    // The text breaks off inside a key, so nothing can be recovered from it and the player counts
    // as new.
    prefs.store.SetString(kKey, R"({"Level":7,"CoinBal)");
    {
        GameRun run;
        run.Init();
        EXPECT_TRUE(run.service->IsNewUser());
        EXPECT_EQ(prefs.store.GetString("USER_DATA_PREF_UNREADABLE"), R"({"Level":7,"CoinBal)");
        EXPECT_GE(log.CountStartingWith("The saved document cannot be read"), 1);
        // This save overwrites the main key with the fresh document. The broken text survives
        // because Init had already copied it to its own key.
        run.service->Save(true);
    }
    // A later, different failure keeps the first copy.
    prefs.store.SetString(kKey, R"([7])");
    // "[7]" is valid JSON but not an object, so it is unreadable too. The first copy's key is
    // taken, so this text goes under the _LAST key and the older, fuller text stays.
    GameRun again;
    again.Init();
    EXPECT_EQ(prefs.store.GetString("USER_DATA_PREF_UNREADABLE"), R"({"Level":7,"CoinBal)");
    EXPECT_EQ(prefs.store.GetString("USER_DATA_PREF_UNREADABLE_LAST"), R"([7])");
}

// One mistyped value once replaced the whole document with a fresh one. Now the
// document is kept: the bad value reads as zero and is logged, every other field
// is kept, and the whole stored text is kept beside before anything is written.
TEST_F(ServiceTest, OneBadValueCostsOnlyItselfAndTheTextIsKeptBeside) {
    // In a list a bad element is dropped and the rest close up, so ["shark",4,"nemo"] reads as two
    // fish. The fault still names position 1, the element's place in the stored text.
    struct Case {
        const char* text;
        int coins;
        std::vector<std::string> fish;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"Level":7,"CoinBalance":400.5,"listFishUnlocked":["shark","nemo"],"PlayerName":"Fin"})", 0,
         {"shark", "nemo"}, "CoinBalance: expected an integer"},
        {R"({"Level":7,"CoinBalance":null,"listFishUnlocked":["shark","nemo"],"PlayerName":"Fin"})", 0,
         {"shark", "nemo"}, "CoinBalance: expected an integer"},
        {R"({"Level":7,"CoinBalance":300,"listFishUnlocked":[3,4],"PlayerName":"Fin"})", 300, {},
         "listFishUnlocked[0]: expected a text"},
        {R"({"Level":7,"CoinBalance":300,"listFishUnlocked":["shark",4,"nemo"],"PlayerName":"Fin"})", 300,
         {"shark", "nemo"}, "listFishUnlocked[1]: expected a text"},
    };
    for (const Case& c : cases) {
        // The first unreadable copy is never replaced, so without emptying the store the second
        // row's text would land under the _LAST key and the check of the kept copy would fail. The
        // log is cleared so that an earlier row's fault cannot satisfy this one.
        prefs.store.DeleteAll();
        log.lines.clear();
        prefs.store.SetString(kKey, c.text);
        GameRun run;
        run.Init();
        const UserData& doc = *run.service->userData;
        EXPECT_FALSE(run.service->IsNewUser()) << c.text;
        EXPECT_EQ(doc.Level, 7) << c.text;
        EXPECT_EQ(doc.PlayerName, "Fin") << c.text;
        // A fractional 400.5 is not rounded or cut to 400; it reads as 0, just as null does.
        EXPECT_EQ(doc.CoinBalance, c.coins) << c.text;
        EXPECT_EQ(doc.listFishUnlocked, c.fish) << c.text;
        EXPECT_EQ(prefs.store.GetString("USER_DATA_PREF_UNREADABLE"), c.text);
        bool named = false;
        for (const std::string& line : log.lines) named = named || line.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << c.fault;
        // The kept document is what the next save writes: the bad value as zero, the rest as read.
        run.service->Save(true);
        // Parsing the stored text again checks what a later start would load, not just what the
        // service holds in memory.
        auto stored = UserData::FromJSonString(prefs.store.GetString(kKey));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Level, 7);
        EXPECT_EQ(stored->CoinBalance, c.coins);
    }
}

TEST_F(ServiceTest, SaveWritesOnlyWhenDirtyOrForced) {
    GameRun run;
    // Even a forced save needs a document. Before Init there is none, and the call must leave the
    // store untouched so that it cannot destroy a stored one.
    run.service->Save(true);  // no document yet: nothing
    EXPECT_FALSE(Written());
    run.Init();

    // Editing the document directly leaves the mark unset, so an unforced save skips it. Code that
    // changes fields this way has to call SetDirty.
    EditDocument(*run.service).CoinBalance = 99;  // changed without a mark
    run.service->Save(false);
    EXPECT_FALSE(Written());

    run.service->SetDirty();
    run.service->Save(false);
    ASSERT_TRUE(Written());
    EXPECT_FALSE(run.service->IsDirty());
    EXPECT_NE(prefs.store.GetString(kKey).find("\"CoinBalance\":99"), std::string::npos);
    EXPECT_EQ(log.CountStartingWith("-----> save!"), 0) << "the whole document goes to the debug level, off by default";
    engine::DebugLog::SetEnabled(true);
    run.service->Save(true);
    // Exactly one line, because the earlier save ran with the debug level off. Level comes first
    // in the text, as it does in the stored key order.
    EXPECT_EQ(log.CountStartingWith("-----> save! {\"Level\":1,"), 1);

    ForgetStored();
    run.service->Save(false);  // the write cleared the mark
    EXPECT_FALSE(Written());
    run.service->Save(true);
    EXPECT_TRUE(Written());
}

TEST_F(ServiceTest, AMarkedChangeIsWrittenWithinASecondEvenDuringAMatch) {
    GameRun run;
    run.Init();
    ForgetStored();
    run.service->SetDirty();
    // Three frames of 0.25 s make 0.75 s, still short of the one-second tick; the fourth frame
    // completes it.
    run.Frames(3, 0.25);
    EXPECT_FALSE(Written());
    run.Frames(1, 0.25);  // a second has passed
    EXPECT_TRUE(Written());

    // Without a mark the tick writes nothing.
    ForgetStored();
    // 21 frames are 5.25 s, several ticks long, so a tick that ignored the mark would show.
    run.Frames(21, 0.25);
    EXPECT_FALSE(Written());

    // A match does not hold the write back.
    UserDataHooks::gamePlayIsPlaying = &Playing;
    gPlaying = true;
    run.service->SetDirty();
    // 1.25 s is longer than one period, so a tick falls inside it wherever the timer stood when
    // the mark was set.
    run.Frames(5, 0.25);
    EXPECT_TRUE(Written());
    // TearDown clears the hooks but not this file-scope flag.
    gPlaying = false;
}

TEST_F(ServiceTest, PauseForcesASave) {
    GameRun run;
    run.Init();
    // Nothing has marked the document since Init, so the write can only come from a forced save.
    run.engine->SetPaused(true);
    EXPECT_TRUE(Written());
    ForgetStored();
    run.engine->SetPaused(false);  // resuming writes nothing
    EXPECT_FALSE(Written());
}

TEST_F(ServiceTest, UnlockCountsEveryVideoAndAlwaysSaves) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    // The second argument decides about repeats: false appends the id even when it is owned, true
    // appends it only when it is not.
    s.UnlockFish("orca", false);
    EXPECT_TRUE(s.RequestUpdateShop);
    EXPECT_TRUE(s.IsFishUnlocked("orca"));
    // The service raises this flag and the reader lowers it. Lowering it by hand shows that a
    // repeat unlock does not raise it again.
    s.RequestUpdateShop = false;
    s.UnlockFish("orca", false);  // one more entry even when owned
    EXPECT_FALSE(s.RequestUpdateShop);
    EXPECT_EQ(s.userData->listFishUnlocked, (std::vector<std::string>{"orca", "orca"}));

    ForgetStored();
    s.UnlockFish("orca", true);  // owned: nothing added, still saved
    EXPECT_EQ(s.userData->listFishUnlocked.size(), 2u);
    EXPECT_TRUE(Written());
    s.UnlockBlade("katana", true);
    s.UnlockTrail("skull", true);
    EXPECT_EQ(s.userData->listBladeUnlocked, std::vector<std::string>{"katana"});
    EXPECT_TRUE(s.IsTrailUnlocked("skull"));
    EXPECT_FALSE(s.IsBladeUnlocked("demon"));
}

TEST_F(ServiceTest, ReachListsTakeEachIdOnceAndSaveOnlyWhenAdded) {
    GameRun run;
    run.Init();
    UserDataService& s = *run.service;
    s.PassProgressMap("atlantic");
    EXPECT_TRUE(Written());
    EXPECT_FALSE(s.RequestUpdateShop);  // maps do not touch the shop
    ForgetStored();
    // Unlike the unlock calls, a repeat here returns without saving, so the key stays absent.
    s.PassProgressMap("atlantic");
    EXPECT_FALSE(Written());
    EXPECT_EQ(s.userData->listMapPassProgression.size(), 1u);

    s.PassProgressFish("orca");
    EXPECT_TRUE(s.RequestUpdateShop);
    EXPECT_TRUE(s.IsFishPassProgresison("orca"));
    s.UnlockMap("xmas");
    EXPECT_TRUE(s.isChristmasMapUnlock());
    s.PopUpShowed(12);
    s.PopUpShowed(12);
    EXPECT_EQ(s.userData->listPopupShowed, std::vector<int>{12});
    // An item counts as passed when its number is not above the current level: at level 3, item 3
    // is passed and item 4 is not.
    EditDocument(s).CurrentLvChrismasEventProgression = 3;
    EXPECT_TRUE(s.IsItemPassProgression(3));
    EXPECT_FALSE(s.IsItemPassProgression(4));
}

TEST_F(ServiceTest, DuplicatePurchaseIsLoggedAndKeptOnce) {
    engine::DebugLog::SetEnabled(true);  // the duplicate is a debug line
    GameRun run;
    run.Init();
    run.service->AddPackagePurchared("com.velmor.pack1");
    EXPECT_TRUE(run.service->isPackPurchared);
    // The repeat leaves the list at one entry and is reported in the log instead.
    run.service->AddPackagePurchared("com.velmor.pack1");
    EXPECT_EQ(run.service->userData->listIAPPurchared.size(), 1u);
    EXPECT_EQ(log.CountStartingWith("Call Duplicate purcharsed com.velmor.pack1"), 1);
}

TEST_F(ServiceTest, DeductionsStopAtZeroAndOnlyRealChangesPlayTheSound) {
    GameRun run;
    run.Init();
    UserDataHooks::playSound = &CountSound;
    gSounds = 0;
    UserDataService& s = *run.service;
    s.PlusCoinBalance(30);
    EXPECT_EQ(gSounds, 1);
    // 30 - 50 is held at 0, yet LastCoinAdd records the requested -50 and not the 30 coins really
    // taken.
    s.MinusCoinBalance(50);
    EXPECT_EQ(s.userData->CoinBalance, 0);
    EXPECT_EQ(s.userData->LastCoinAdd, -50);
    EXPECT_EQ(gSounds, 2);
    // An amount of zero changes nothing, so the count of sounds stays at 2.
    s.MinusCoinBalance(0);
    EXPECT_EQ(gSounds, 2);
    s.PlusDiamondBalance(5);
    s.MinusDiamondBalance(8);
    EXPECT_EQ(s.userData->DiamondBalance, 0);
    EXPECT_EQ(s.userData->LastDiamondAdd, -8);
    EXPECT_TRUE(Written());  // a balance change saves itself
    // A fresh document holds 150 energy, so this asks for far more than there is and must stop at
    // 0.
    s.MinusEnergy(1000);
    EXPECT_EQ(s.userData->CurrentEnergy, 0);
}

TEST_F(ServiceTest, SelectionAndIdentityRules) {
    GameRun run;
    // The getter answers an empty id before Init instead of needing a document, so early callers
    // get a usable value.
    EXPECT_EQ(run.service->GetMapIdSelected(), "");  // no document, no tables yet
    run.Init();
    UserDataService& s = *run.service;

    // Zero is refused: the level stays 1 and the document is not marked. A valid level is stored
    // and marked, and is left for a later save.
    s.SetBladeLevel(0);
    EXPECT_EQ(s.BladeLevel(), 1);
    EXPECT_FALSE(s.IsDirty());
    s.SetBladeLevel(3);
    EXPECT_EQ(s.BladeLevel(), 3);
    EXPECT_TRUE(s.IsDirty());

    // One call sets both PlayerName and UName and writes the document itself, as the stored text
    // shows without a Save here.
    s.SetPlayerName("Fin");
    EXPECT_EQ(s.userData->UName, "Fin");
    EXPECT_NE(prefs.store.GetString(kKey).find("\"PlayerName\":\"Fin\""), std::string::npos);

    // The speed scale grows with the level, from 0.6 at level 1 to the full 1.0 at level 30.
    EditDocument(s).Level = 1;
    EXPECT_FLOAT_EQ(s.GetScaleSpeed(), 0.6f);
    EditDocument(s).Level = 30;
    EXPECT_FLOAT_EQ(s.GetScaleSpeed(), 1.0f);

    engine::DebugLog::SetEnabled(true);  // the switch is a debug line
    s.IsWatchingAds(true);
    EXPECT_TRUE(s.IsWatchingAds());
    EXPECT_EQ(log.CountStartingWith("---> set watching ads ::True"), 1);
}
