// The home screen opened by id in the menu scene: what it shows from the saved
// document, which buttons a player can touch, where Play and the other buttons
// lead, and the offline offer.
#include "home_world.h"
#include "app/game_service.h"

#include "engine/animation/rig_renderer.h"
#include "fish/fish_render_texture.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/online_offer_popup.h"
#include "services/leaderboard_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {
bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

TEST(HomeScreen, ShowsTheLevelTheNameAndTheBalancesAndOnlyButtonsThatLeadSomewhere) {
    HomeWorld w;
    w.Data().CurrentIndexProgression = 11;
    w.Data().PlayerName = "Finn";
    w.Data().CoinBalance = 2450;
    w.Data().DiamondBalance = 18;
    // Every rule that would show a button holds, whether or not its screen is built.
    w.Data().IsActiveMapOcean = true;
    w.Data().MapIdSelected = "endless";
    w.Data().listMapPassProgression = {"atlantic"};
    w.coordinator->FirebaseRemoteConfig.AB_PvP2 = true;
    w.Data().xmas.curLevel = 2;
    w.Data().isShowPopupVurozurazOffer = true;
    w.Data().IsUnlockIAP = true;

    ChoseFish* home = w.OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_EQ(home->txtRank->Text(), "12");
    EXPECT_EQ(home->YourNameInput->Text(), "Finn");
    std::vector<std::string> texts;
    for (auto& v : engine::UiSystem::Get(*w.t.engine).VisibleTexts()) texts.push_back(v.text);
    EXPECT_TRUE(Has(texts, "2450") && Has(texts, "18"));

    // Every button a finger can touch leads to a view in the build; the rest hide.
    const std::pair<const char*, int> leads[] = {
        {"MapButton", GUIName::GUI_MapOceanHandler},       {"LeagueButton", GUIName::GUI_LeaderboardHandler},
        {"xmasIcon", GUIName::GUI_XmasEventHandler},
        {"vurozurazBannerButton", GUIName::GUI_VurozurazOfferHandler},
        {"iapShopIcon", GUIName::GUI_ShopHandler},         {"btnShop", GUIName::GUI_ShopHandler},
        {"btnShopFish", GUIName::GUI_ShopHandler},         {"btnShopBlade", GUIName::GUI_ShopHandler},
        // The mega button's rule needs the discount newbie pack, which hides the
        // newbie button: the arrival tests follow it.
        {"iap_NoAds", GUIName::GUI_IAPNoAdsConfirmHandler},
        {"btnCoinPlus", GUIName::GUI_CoinPackOfferHandler}, {"btnDiamondPlus", GUIName::GUI_DiamondPackOfferHandler},
        {"NewbieButtonEffect", GUIName::GUI_WellcomeNewbiePopupHandler},
    };
    std::vector<std::string> tappable = w.Tappable();
    for (auto& [name, view] : leads)
        EXPECT_EQ(Has(tappable, std::string("ChoseFish/") + name), w.gui->Handler(view) != nullptr) << name;
    // The lobby is in the build, but Online waits until a room's match plays.
    EXPECT_EQ(Has(tappable, "ChoseFish/PlayOnlineGO"),
              w.gui->Handler(GUIName::GUI_LobbyHandler) != nullptr && GameService::OnlineMatchReady());
    for (const char* always : {"btnPlay", "btnSetting", "btnNextSkin", "btnPreSkin"})
        EXPECT_TRUE(Has(tappable, std::string("ChoseFish/") + always)) << always;
    EXPECT_FALSE(home->btnPlayTrySkin->ActiveInHierarchy()) << "the selected fish shows first, with Play";
    EXPECT_TRUE(home->noInternetGo && !home->noInternetGo->ActiveSelf());

    // A second showing after a hide keeps them hidden; the view is kept, not destroyed.
    w.gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    w.t.Frames(2);
    EXPECT_TRUE(home->IsAlive());
    EXPECT_FALSE(home->GetObject().ActiveSelf());
    w.OpenHome();
    EXPECT_EQ(w.Home(), home);
    EXPECT_EQ(w.Tappable(), tappable);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeScreen, ShowsTheSelectedFishAliveWithItsBladeAndFollowsShopUpdatesWhileShown) {
    HomeWorld w;
    w.Data().FishIdSelected = "shark";
    w.Data().BladeIdSelected = "katana";
    w.Data().TrailIdSelected = "bubbles";
    ChoseFish* home = w.OpenHome();
    ASSERT_TRUE(home->FishPreview);
    FishRenderTexture& preview = *home->FishPreview;
    ASSERT_TRUE(preview.fishGo);
    EXPECT_EQ(preview.fishGo->name, "shark");
    EXPECT_TRUE(preview.fishGo->ActiveInHierarchy());
    ASSERT_TRUE(preview.bladeGo);
    EXPECT_EQ(preview.bladeGo->name, "katana");
    // The blade sits in the fish's mouth, in front of its middle.
    EXPECT_GT(preview.bladeGo->WorldPosition().x, preview.fishGo->WorldPosition().x);
    // The home screen is no trail tab: the preview carries no trail.
    EXPECT_FALSE(preview.trailGo);
    EXPECT_FALSE(home->tagRare->ActiveSelf());
    // It swims: its body plays the idle clip.
    auto* rig = preview.fishGo->GetComponentInChildren<engine::RigRenderer>();
    ASSERT_TRUE(rig);
    EXPECT_TRUE(rig->IsPlaying("Idle"));

    // An item equipped elsewhere announces it; the shown home screen follows: the
    // blade at once, the fish where the carousel keeps it.
    w.Data().FishIdSelected = "orca";  // a rare fish, already in the carousel
    w.Data().BladeIdSelected = "steel";
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    w.t.Frames(2);
    ASSERT_TRUE(preview.bladeGo);
    EXPECT_EQ(preview.bladeGo->name, "steel");
    EXPECT_TRUE(preview.bladeGo->IsAlive());
    EXPECT_EQ(preview.fishGo->name, "shark") << "the carousel keeps its place";
    EXPECT_TRUE(home->btnPlayTrySkin->ActiveSelf()) << "the old choice is a try-out now";
    while (home->CurrentCarouselFish() != "orca") home->OnClickNextSkin();
    EXPECT_EQ(preview.fishGo->name, "orca");
    EXPECT_TRUE(home->btnPlay->ActiveSelf());
    EXPECT_TRUE(home->tagRare->ActiveSelf());
    EXPECT_FALSE(home->tagLegend->ActiveSelf());

    // A fish with no record goes first and shows nothing, and its blade went with the last one.
    w.Data().FishIdSelected = "nosuchfish";
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    w.t.Frames(2);
    home->fishIndex = 1;
    home->OnClickPreSkin();
    EXPECT_FALSE(preview.fishGo);
    EXPECT_FALSE(preview.bladeGo);
    EXPECT_FALSE(preview.trailGo);

    // Hidden, it no longer listens.
    w.gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    w.t.Frames(2);
    w.Data().FishIdSelected = "orca";
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    w.t.Frames(2);
    EXPECT_FALSE(preview.fishGo);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeScreen, PlayHandsTheSavedLoadoutToTheCoordinator) {
    HomeWorld w;
    w.Data().FishIdSelected = "nemo";
    w.Data().BladeIdSelected = "katana";
    w.Data().TrailIdSelected = "skull";
    w.Data().MapIdSelected = "atlantic";
    w.Data().PlayerName = "  Finn ";
    w.OpenHome();
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    const SessionData& s = w.coordinator->CurrentSession;
    EXPECT_EQ(s.PlayerName, "Finn");
    EXPECT_EQ(s.FishId, "nemo");
    EXPECT_EQ(s.BladeId, "katana");
    EXPECT_EQ(s.TrailId, "skull");
    EXPECT_EQ(s.MapId, "atlantic");
    EXPECT_EQ(w.Data().FishIdSelected, "nemo") << "the selection is not Play's to change";

    // The blade of the match is taken when the screen is refreshed: one equipped
    // since then waits for the next showing.
    w.Data().BladeIdSelected = "trident";
    w.Home()->YourNameInput->SetText(" ");
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    EXPECT_EQ(s.BladeId, "katana");
    EXPECT_EQ(s.PlayerName, "Player1") << "a blank name never reaches a match";
    EXPECT_FALSE(w.Shown(GUIName::GUI_OnlineOfferPopupHandler));
}

TEST(HomeScreen, WithoutANetworkPlayOpensTheOfflineOfferWhichClosesThroughTheQueue) {
    HomeWorld w;
    w.OpenHome();
    w.services->SetReachable(false);
    w.t.Frames(1);
    EXPECT_TRUE(w.Home()->noInternetGo->ActiveSelf()) << "the indicator follows the network within a frame";
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OnlineOfferPopupHandler));
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, "") << "no match";

    // It closes through the popup queue, so a popup queued meanwhile follows it.
    w.gui->popupQueueShowed.push_back(GUIName::GUI_OnlineOfferPopupHandler);
    w.gui->ShowGUIQueue(GUIName::GUI_MessagePopupHandler);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MessagePopupHandler));
    ASSERT_TRUE(w.Tap("OnlineOfferPopup", "btnClose"));
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OnlineOfferPopupHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler));
    EXPECT_TRUE(w.Data().isClosePopupNoAds);
    w.gui->HideGUIQueue(GUIName::GUI_MessagePopupHandler);
    w.t.Frames(30);

    // A player without adverts, or with the switch off, goes on to the match.
    w.Data().IsNoAds = true;
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, w.Data().FishIdSelected);
    w.Data().IsNoAds = false;
    w.coordinator->CurrentSession = SessionData{};
    w.coordinator->FirebaseRemoteConfig.AB_OfflineOffer = false;
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, w.Data().FishIdSelected);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OnlineOfferPopupHandler));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeScreen, SettingsOpenTheSettingsAndTheBackKeyAsksToQuit) {
    HomeWorld w;
    w.OpenHome();
    ASSERT_TRUE(w.Tap("ChoseFish", "btnSetting"));
    w.t.Frames(40);
    EXPECT_TRUE(w.Shown(GUIName::GUI_SettingHandler));
    w.gui->HideGUI(GUIName::GUI_SettingHandler);
    w.t.Frames(40);
    w.t->Input().KeyDown(engine::Key::Escape);
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Escape);
    w.t.Frames(40);
    EXPECT_TRUE(w.Shown(GUIName::GUI_QuitGameHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler)) << "the prompt opens over the home screen";

    // The leaderboard button clears the waiting personal best as it opens.
    LeaderboardManager::instance()->UpdateHighestPoint();
    w.Home()->OnClickLeaderboard();
    EXPECT_FALSE(LeaderboardManager::instance()->isNeedUpPoint);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeScreen, EachMenuTileCarriesItsNameBesideItsBadge) {
    HomeWorld w;
    w.Data().IsActiveMapOcean = true;
    ChoseFish* home = w.OpenHome();
    ASSERT_NE(home, nullptr);
    const std::pair<engine::Ref<engine::Object> ChoseFish::*, const char*> tiles[] = {
        {&ChoseFish::btnShopFish, "ID_GUI_HOME_FISH"},
        {&ChoseFish::btnShopBlade, "ID_GUI_HOME_BLADE"},
        {&ChoseFish::btnShop, "ID_GUI_HOME_SHOP"},
        {&ChoseFish::MapButton, "ID_GUI_HOME_MAP"},
    };
    for (auto& [tile, key] : tiles) {
        engine::Object* name = (home->*tile)->FindDeep("Text");
        ASSERT_NE(name, nullptr) << key;
        EXPECT_EQ(name->GetComponent<engine::Label>()->Key(), key);
        // The badge's count is a label of its own, which the name must not take.
        if (engine::Object* count = (home->*tile)->FindDeep("Count"))
            EXPECT_TRUE(count->GetComponent<engine::Label>()->Key().empty()) << key;
    }
}

// The name beside the level: the pencil puts it in editing, Enter stores the
// trimmed name at once, a blank name puts the stored one back, and Escape while
// typing neither changes the name nor asks to quit.
TEST(HomeScreen, TheNameIsEditedInPlaceAndStoredTrimmed) {
    HomeWorld w;
    w.Data().PlayerName = "Finn";
    ChoseFish* home = w.OpenHome();
    engine::InputField& field = *home->YourNameInput;
    auto stored = [&] { return UserData::FromJSonString(w.store.GetString(UserDataService::USER_DATA_PREF)); };
    auto key = [&](engine::Key k) {
        w.t->Input().KeyDown(k);
        w.t.Frames(1);
        w.t->Input().KeyUp(k);
        w.t.Frames(1);
    };
    auto type = [&](const std::string& text) {
        w.t->Input().TextInput(text);
        w.t.Frames(1);
    };

    ASSERT_TRUE(w.Tap("ChoseFish", "btnEditName"));
    ASSERT_TRUE(field.IsFocused());
    for (int i = 0; i < 4; ++i) key(engine::Key::Backspace);
    type("  Dory the Brave Wanderer ");
    EXPECT_EQ(field.Text(), "  Dory the Bra") << "fourteen characters at most";
    key(engine::Key::Enter);
    EXPECT_EQ(w.Data().PlayerName, "Dory the Bra");
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->PlayerName, "Dory the Bra") << "stored at once";

    // A blank name gives the stored one back, in the field too.
    ASSERT_TRUE(w.Tap("ChoseFish", "YourNameInput"));
    for (int i = 0; i < 14; ++i) key(engine::Key::Backspace);
    type("   ");
    ASSERT_TRUE(w.Tap("ChoseFish", "btnSetting")) << "a press elsewhere ends the edit";
    EXPECT_EQ(w.Data().PlayerName, "Dory the Bra");
    EXPECT_EQ(field.Text(), "Dory the Bra");
    w.gui->HideGUI(GUIName::GUI_SettingHandler);
    w.t.Frames(30);

    // Escape while typing puts the name back and is not the home's back key.
    ASSERT_TRUE(w.Tap("ChoseFish", "btnEditName"));
    type("xyz");
    w.Back();
    EXPECT_EQ(field.Text(), "Dory the Bra");
    EXPECT_FALSE(w.Shown(GUIName::GUI_QuitGameHandler));
    w.Back();
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_QuitGameHandler)) << "the next back key asks to quit";
    EXPECT_EQ(engine::Faults::Count(), 0);
}
