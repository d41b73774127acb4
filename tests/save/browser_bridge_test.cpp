// The browser build's bridge answered locally against the device's store: the
// saved document and the preference table come from it and go back to it; a load
// the page never answers gives up after four requests and then writes nothing
// over the data it never read; the page's requests get their local answers.
#include "save_world.h"

#include "platform/web_communication.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/saved_document_access.h"

using nlohmann::json;
using platform::WebCommunication;
using savetest::GameRun;
using savetest::InstalledStore;

namespace {

// Runs the bridge and the user data service against one preference store and checks what passes
// between them in each direction. The store is installed and filled before the run starts, because
// the load reads whatever is there. BrowserRun joins the bridge to the service, frames are stepped
// by hand until IsInited turns true, and changes made afterwards are looked up again under the
// store's two keys. The last test joins nothing and calls the bridge directly, playing the page's
// part itself.
std::string DocumentWithCoins(int coins) {
    UserData doc;
    doc.CoinBalance = coins;
    doc.PlayerName = "Webfin";
    return doc.ToJSonString();
}

// The base class is built first, so its engine already exists when the bridge member is created
// from it. The constructor hands the bridge over before a test can start the load, so the load
// goes through it.
struct BrowserRun : GameRun {
    WebCommunication* bridge = engine->CreateObject("WebCommunication")->AddComponent<WebCommunication>();
    BrowserRun() { service->UseBrowserBridge(bridge); }
};

}  // namespace

TEST(BrowserBridge, TheDocumentAndTableComeFromTheStoreAndGoBackThroughTheBridge) {
    InstalledStore s;
    // Every value in the table is a text, numbers too, and the typed getters parse on reading:
    // "12" reads as 12, while "abc" asked for as an int gives the caller's default, 3.
    s.store.SetString(WebCommunication::StringCacheKey, R"({"volume": "0.5", "runs": "12", "name": "abc"})");
    s.store.SetString(WebCommunication::UserDataKey, DocumentWithCoins(77));
    BrowserRun run;
    run.Init();
    run.Frames(2);
    ASSERT_TRUE(run.service->IsInited);
    EXPECT_EQ(run.bridge->Requests(), 1) << "the local answer comes at once";
    EXPECT_EQ(run.service->userData->CoinBalance, 77);
    EXPECT_EQ(run.service->userData->PlayerName, "Webfin");
    EXPECT_FLOAT_EQ(run.bridge->GetPlayerPrefFloat("volume", 1), 0.5f);
    EXPECT_EQ(run.bridge->GetPlayerPrefInt("runs", 0), 12);
    EXPECT_EQ(run.bridge->GetPlayerPrefInt("name", 3), 3) << "text that is no number reads as the default";
    EXPECT_EQ(run.bridge->GetPlayerPrefString("missing", "d"), "d");

    // A grant is on the store's disk through the bridge before it returns.
    run.bridge->SetPlayerPrefInt("runs", 13);
    run.service->PlusCoinBalance(10);
    auto stored = UserData::FromJSonString(s.store.GetString(WebCommunication::UserDataKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CoinBalance, 87);
    // The int set above is kept as a text, so the comparison is with "13" and not with the number.
    EXPECT_EQ(json::parse(s.store.GetString(WebCommunication::StringCacheKey))["runs"], "13");
    // Shows that the values were flushed and not merely set in the store's memory.
    EXPECT_FALSE(s.store.HasUnsavedChanges());
}

TEST(BrowserBridge, ATableThatIsNotAnObjectOfTextsAddsNothing) {
    // The fourth text shows that a table is taken whole or not at all: "b" holds a number, so even
    // the well-formed "a" is left out.
    for (const char* text : {"", "[1, 2]", "not json", R"({"a": "1", "b": 2})", R"("just text")"}) {
        InstalledStore s;
        s.store.SetString(WebCommunication::StringCacheKey, text);
        BrowserRun run;
        run.Init();
        run.Frames(2);
        EXPECT_TRUE(run.bridge->playerPrefs.empty()) << text;
        // An unusable table must not hold up the start of the game.
        EXPECT_TRUE(run.service->IsInited) << text;
    }
}

TEST(BrowserBridge, ALoadThePageNeverAnswersGivesUpAndWritesNothingOverTheRealData) {
    InstalledStore s;
    const std::string real = DocumentWithCoins(500);
    s.store.SetString(WebCommunication::UserDataKey, real);
    s.store.SetString(WebCommunication::StringCacheKey, R"({"runs": "40"})");
    BrowserRun run;
    // Switched off before the load starts, so that already the first request goes unanswered.
    run.bridge->pageAnswers = false;
    run.service->Start(&UserDataService::Init);
    // At 60 frames a second this is 19 seconds, just inside the 4 x 5 = 20 seconds of waiting; the
    // two seconds added below pass that limit.
    run.Frames(60 * 19);
    EXPECT_FALSE(run.service->IsInited) << "still waiting: four requests of five seconds";
    run.Frames(60 * 2);
    ASSERT_TRUE(run.service->IsInited);
    EXPECT_EQ(run.bridge->Requests(), 4);
    // Being ready and having read the data are separate: IsInited is true here while the bridge
    // still reports that nothing was loaded.
    EXPECT_FALSE(run.bridge->DataLoaded());
    // The game goes on with a fresh document, but its saves never reach the store.
    EXPECT_EQ(run.service->userData->CoinBalance, UserData().CoinBalance);
    // Tries three ways of writing: a grant, a change to the table and an explicit save of
    // everything. Neither key may change through any of them.
    run.service->PlusCoinBalance(5);
    run.bridge->SetPlayerPrefInt("runs", 1);
    run.bridge->SaveAllData();
    EXPECT_EQ(s.store.GetString(WebCommunication::UserDataKey), real);
    EXPECT_EQ(s.store.GetString(WebCommunication::StringCacheKey), R"({"runs": "40"})");
}

TEST(BrowserBridge, ThePagesRequestsAreAnsweredLocallyAndEachCallbackRunsOnce) {
    InstalledStore s;
    GameRun run;
    auto* bridge = run.engine->CreateObject("WebCommunication")->AddComponent<WebCommunication>();
    int shortcuts = 0;
    bridge->CreateShortcut(engine::Callback<>(bridge, [&] { ++shortcuts; }));
    EXPECT_EQ(shortcuts, 1);
    bridge->OnShortcutCreated();
    EXPECT_EQ(shortcuts, 1) << "called once, then cleared";

    // The answers are collected in lists, so the checks cover how often a callback ran as well as
    // what it was given.
    std::vector<bool> invites, interstitials, videos;
    bridge->InviteFriend(engine::Callback<bool>(bridge, [&](bool ok) { invites.push_back(ok); }));
    EXPECT_EQ(invites, std::vector<bool>{false});
    bridge->ShowFacebookInstantInterstitial(engine::Callback<bool>(bridge, [&](bool ok) { interstitials.push_back(ok); }));
    bridge->ShowFacebookInstantRewardedVideo(engine::Callback<bool>(bridge, [&](bool ok) { videos.push_back(ok); }));
    EXPECT_TRUE(interstitials.empty() && videos.empty()) << "only the page answers these";
    // Each advert gets two opposite answers, in a different order for the two kinds. The first one
    // counts and the second finds no callback left, so the lists hold one true and one false.
    bridge->OnFacebookInstantInterstitialAdsWatched();
    bridge->OnFacebookInstantInterstitialAdsFail();
    bridge->OnFacebookInstantRewardVideoFail();
    bridge->OnFacebookInstantRewardVideoWatched();
    EXPECT_EQ(interstitials, std::vector<bool>{true});
    EXPECT_EQ(videos, std::vector<bool>{false});

    EXPECT_FALSE(bridge->CanCreateShortcut() || bridge->CanInviteFriend() || bridge->IsMobile());
    EXPECT_EQ(bridge->GetFacebookName(), "FbInst Editor");

    // This key is not one of the bridge's own, so its absence at the end shows that ClearAllData
    // empties the whole store.
    s.store.SetString("kept", "x");
    bridge->AddPlayerPref("a", "1");
    bridge->SetUserData("{}");
    bridge->ClearAllData();
    EXPECT_TRUE(bridge->playerPrefs.empty());
    EXPECT_EQ(bridge->GetUserData(), "");
    EXPECT_FALSE(s.store.HasKey("kept"));
}
