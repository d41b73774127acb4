// The relic message and its legend blade cells as a player meets them: which blade
// each cell shows with which button, the look of the message, the random trial for a
// video, a cell's trial, Use, Buy through the store, the play buttons and what the
// relic record keeps after the matches; and the legend-weapon offer of the tutorial.
#include "../home_world.h"

#include "data/firebase_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_shop_config.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "offers/iap_manager.h"
#include "screens/end_game_v2.h"
#include "offers/store_sheet.h"
#include "screens/ocean/item_blade_relic.h"
#include "screens/ocean/map_relic_message.h"
#include "screens/ocean/offer_legend_weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using GFramework::GUI::GUIName;

namespace {

// The order is part of the expectation, since tests index into it and the message's own list must
// match it. The first four (frostbite, enginesword, riven, plasma) are the draw of the random
// trial, and index 4 is the blade whose product id is spelled out below. A change in content order
// has to be followed here.
const std::vector<std::string> kLegend = {"frostbite", "enginesword", "riven",  "plasma", "dragonblade",
                                          "enchanted", "cinder",      "demon", "mjolnir", "moonsickle"};

// Returned by value so that a test can alter its own copy, as the test of a video that does not
// play does with the folder and the ads. The strings matter because tests compare whole texts such
// as "Trial matches left: 2".
testing_support::GameViewsWorld::Setup RelicSetup() {
    testing_support::GameViewsWorld::Setup s;
    s.folder = "bladefin_relic";
    s.strings = true;
    s.adsAndAnalytics = true;
    s.settings.ads = "fill";
    s.settings.store = "accept";
    return s;
}

// The pictures come first in the base list, so they are constructed before the views world and
// destroyed after it.
struct RelicWorld : testing_home::InstalledPictures, testing_support::GameViewsWorld {
    IAPManager* iap = nullptr;

    RelicWorld() : GameViewsWorld(RelicSetup()) {
        iap = t->CreateObject("IAPManager")->AddComponent<IAPManager>();
        t->CreateObject("StoreSheetOverlay")->AddComponent<StoreSheetOverlay>();
        iap->Init(FirebaseConfig{});
        // The common starting state: the relic tutorial is done and relic is the saved map. Tests
        // change the save after this and before Open, as the cells are worked out when the message
        // is shown.
        Data().Relic.isFinishTutorial = true;
        Data().MapIdSelected = "relic";
        t.Frames(2);
    }
    MapRelicMessage* Open() {
        gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
        t.Frames(30);
        return gui->GetGUI<MapRelicMessage>(GUIName::GUI_MapRelicMessageHandler);
    }
    MapRelicMessage* Message() { return gui->GetGUI<MapRelicMessage>(GUIName::GUI_MapRelicMessageHandler); }
    ItemBladeRelic* Cell(int i) { return Message()->cells.at(static_cast<std::size_t>(i)).Get(); }
    // Each cell's blade and button, "blade:button".
    std::vector<std::string> Cells() {
        std::vector<std::string> out;
        for (auto& c : Message()->cells) out.push_back(c->id + ":" + c->ShownButton());
        return out;
    }
    int Count(const std::string& button) {
        auto cells = Cells();
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [&](const std::string& c) {
            return c.substr(c.find(':') + 1) == button;
        }));
    }
    // Press and release fall in separate frames, so the UI gets to see the button go down and come
    // up. The button is passed as a member pointer, for example btnUse, and is looked up on the
    // cell at the time of the tap.
    void TapCell(int i, engine::Ref<engine::Object> ItemBladeRelic::*button) {
        engine::Object& b = *(Cell(i)->*button);
        glm::vec2 at = b.GetComponent<engine::RectTransform>()->WindowCenter();
        t->Input().Press(0, at);
        t.Frames(1);
        t->Input().Release(0);
        t.Frames(1);
    }
    // The played match's session: what the play buttons asked for.
    const SessionData& Played() { return coordinator->CurrentSession; }
    std::string LabelText() { return Message()->localizedText->Text(); }
    // The rewarded video's answer, as the ad facade gives it.
    void VideoAnswers(bool success) {
        // Keeps an empty callback from being called. A failed ASSERT leaves just this helper, not
        // the test that called it, so the test runs on to its own checks.
        ASSERT_TRUE(ads->FinishVideoAdsRewardCallback) << "a video was asked for";
        ads->HideLoading();
        ads->FinishVideoAdsRewardCallback(success, success ? "" : "no fill");
        t.Frames(2);
    }
};

}  // namespace

TEST(RelicMessage, WithoutLegendBladeOrTrialEveryCellOffersItsOwnBladeForSale) {
    RelicWorld w;
    w.Data().Relic.isHasTriedLegendWeapon = true;  // an old ended trial is no longer offered
    MapRelicMessage* m = w.Open();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->cells.size(), 10u);
    EXPECT_EQ(m->ShownState(), MapRelicMessage::NoWeapon);
    EXPECT_EQ(m->listBladeLegend, kLegend) << "the first ten legend blades, in content order";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.Cell(i)->id, kLegend[i]);
        EXPECT_EQ(w.Cell(i)->ShownButton(), "buy") << i;
        EXPECT_EQ(w.Cell(i)->productId, ItemBladeRelic::ProductOf(kLegend[i]));
    }
    // The loop compares the cells with ProductOf, so a wrong entry there would agree with itself;
    // this literal pins one product independently.
    EXPECT_EQ(w.Cell(4)->productId, "com.velmor.dragonbladediscount");
    EXPECT_FALSE(w.Data().Relic.isHasTriedLegendWeapon);
    // The cells sit five to a row.
    EXPECT_EQ(w.Cell(4)->GetObject().Parent(), m->board.Get());
    EXPECT_EQ(w.Cell(5)->GetObject().Parent(), m->boardNext.Get());
    // Close, and the back key, leave the message.
    ASSERT_TRUE(w.Tap("MapRelicMessage", "OnClickClose"));
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    w.Open();
    w.Back();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
}

// The owned list names each blade once however often the saved list repeats it, so
// eight owned blades still leave a Try cell and nine or more leave none.
TEST(RelicMessage, EachOwnedBladeCountsOnceTowardsTheNoTryRule) {
    struct Case {
        int distinct;
        int copies;
        int tryCells;
    };
    // In Case{8, 2, 1} the save holds steel and sixteen legend entries for eight blades: two
    // blades stay unowned, one cell offers Try, seven offer Use and one is chosen. Counting
    // entries instead of blades would give sixteen, past the limit of nine, and lose the Try cell.
    for (const Case c : {Case{8, 1, 1}, Case{8, 2, 1}, Case{5, 3, 1}, Case{9, 1, 0}, Case{9, 2, 0}, Case{10, 1, 0}}) {
        RelicWorld w;
        std::vector<std::string> unlocked = {"steel"};
        // Copies are added in whole rounds, so repeats are not neighbours and comparing adjacent
        // entries would not find them.
        for (int k = 0; k < c.copies; ++k)
            for (int i = 0; i < c.distinct; ++i) unlocked.push_back(kLegend[i]);
        w.Data().listBladeUnlocked = unlocked;
        w.Data().BladeIdSelected = kLegend[0];
        MapRelicMessage* m = w.Open();
        const std::string what = std::to_string(c.distinct) + " blades x" + std::to_string(c.copies);
        EXPECT_EQ(m->listBladeLegendOwned.size(), static_cast<std::size_t>(c.distinct)) << what;
        EXPECT_EQ(m->listBladeLegendNotOwned.size(), static_cast<std::size_t>(10 - c.distinct)) << what;
        EXPECT_EQ(w.Count("try"), c.tryCells) << what;
        EXPECT_EQ(w.Count("use"), c.distinct - 1) << what;
        EXPECT_EQ(w.Count("chosen"), 1) << what;
        // Every blade shows in exactly one cell.
        std::vector<std::string> shown;
        for (auto& cell : m->cells) shown.push_back(cell->id);
        std::sort(shown.begin(), shown.end());
        EXPECT_TRUE(std::adjacent_find(shown.begin(), shown.end()) == shown.end()) << what;
    }
}

TEST(RelicMessage, AnOwnedSelectedBladeIsChosenAndPlayStartsTheRelicMatchWithIt) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "plasma", "cinder"};
    w.Data().BladeIdSelected = "cinder";
    MapRelicMessage* m = w.Open();
    EXPECT_EQ(m->ShownState(), MapRelicMessage::Owned);
    // The selected blade takes the first cell even though plasma comes before cinder in both the
    // content and the save.
    EXPECT_EQ(w.Cells()[0], "cinder:chosen");
    EXPECT_EQ(w.Cells()[1], "plasma:use");
    EXPECT_EQ(w.Cells()[2], "frostbite:try") << "the first unowned, untried blade is the try offer";
    EXPECT_EQ(w.Cells()[3], "enginesword:buy");
    // Use on the other owned blade chooses it and selects it for good.
    w.TapCell(1, &ItemBladeRelic::btnUse);
    // The cells keep their blades when Use is tapped; just the buttons change.
    EXPECT_EQ(w.Cells()[0], "cinder:use");
    EXPECT_EQ(w.Cells()[1], "plasma:chosen");
    EXPECT_EQ(w.Data().BladeIdSelected, "plasma");
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnPlay"));
    EXPECT_EQ(w.Played().BladeId, "plasma");
    EXPECT_EQ(w.Played().MapId, "relic");
    EXPECT_EQ(w.Data().Relic.bladeIdPlayInGame, "plasma");
}

TEST(RelicMessage, ARunningTrialLastPlayedIsChosenWithItsMatchesLeftAndTryPlaysIt) {
    RelicWorld w;
    MapRelicData& r = w.Data().Relic;
    r.isTryLegendWeapon = true;
    // The same id in both fields marks the trial blade as the last one played, which makes it the
    // chosen cell over the saved steel. The next test sets the two apart and gets Use instead.
    r.bladeTryId = r.bladeIdPlayInGame = "riven";
    r.TryMatchCount = 2;
    r.listBladeTried = {"riven"};
    MapRelicMessage* m = w.Open();
    EXPECT_EQ(m->ShownState(), MapRelicMessage::Trial);
    EXPECT_EQ(w.Cells()[0], "riven:chosen");
    EXPECT_EQ(w.LabelText(), "Trial matches left: 2");
    EXPECT_EQ(w.Cells()[1], "frostbite:try");
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnPlayTrial"));
    EXPECT_EQ(w.Played().BladeId, "riven");
    EXPECT_EQ(w.Data().BladeIdSelected, "steel") << "a trial never changes the saved blade";
}

TEST(RelicMessage, ATrialBladeNotLastPlayedGetsUseAndUseChoosesItWithoutCountingDown) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "plasma"};
    w.Data().BladeIdSelected = "plasma";
    MapRelicData& r = w.Data().Relic;
    r.isTryLegendWeapon = true;
    r.bladeTryId = "demon";
    r.bladeIdPlayInGame = "plasma";
    r.TryMatchCount = 1;
    MapRelicMessage* m = w.Open();
    EXPECT_EQ(w.Cells()[0], "plasma:chosen");
    EXPECT_EQ(w.Cells()[1], "demon:use") << "the running trial takes the first free cell";
    w.TapCell(1, &ItemBladeRelic::btnUse);
    EXPECT_EQ(m->ShownState(), MapRelicMessage::Trial);
    EXPECT_EQ(w.LabelText(), "Trial matches left: 1");
    EXPECT_EQ(w.Cells()[0], "plasma:use");
    EXPECT_EQ(w.Cells()[1], "demon:chosen");
    // Choosing is not playing, so the count stays at 1. It goes down when a relic match is booked
    // with the trial blade, as the RelicRecord test shows.
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 1);
    EXPECT_EQ(w.Data().BladeIdSelected, "plasma");
}

TEST(RelicMessage, TheRandomTrialForAVideoSavesThreeMatchesAndPlaysOneOfTheFirstFourBlades) {
    RelicWorld w;
    w.Open();
    // A video closed early answers nothing; the button still asks again.
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnWatchVideo"));
    w.ads->HideLoading();
    // Drops the pending callback without calling it, which stands for a video closed early.
    // VideoAnswers then finds a callback only if the second tap asked for a new video.
    w.ads->FinishVideoAdsRewardCallback = {};
    w.t.Frames(2);
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 0);
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnWatchVideo"));
    w.VideoAnswers(true);
    const MapRelicData& r = w.Data().Relic;
    ASSERT_EQ(r.TryMatchCount, 3);
    EXPECT_TRUE(r.isTryLegendWeapon);
    // The draw is random, so one of four blades is accepted. The search covers indexes 0 to 3, and
    // the iterator at index 4 is its end, meaning not found.
    EXPECT_NE(std::find(kLegend.begin(), kLegend.begin() + 4, r.bladeTryId), kLegend.begin() + 4) << r.bladeTryId;
    EXPECT_EQ(r.listBladeTried, std::vector<std::string>{r.bladeTryId});
    EXPECT_EQ(r.bladeIdPlayInGame, r.bladeTryId);
    EXPECT_EQ(w.Played().BladeId, r.bladeTryId);
    EXPECT_EQ(w.Played().MapId, "relic");
    EXPECT_EQ(w.Data().BladeIdSelected, "steel");
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    // Reads the saved text back instead of w.Data(), which could show 3 even if nothing had been
    // written.
    auto stored = UserData::FromJSonString(w.store.GetString(UserDataService::USER_DATA_PREF));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Relic.TryMatchCount, 3) << "the trial is on disk before the match";
}

TEST(RelicMessage, AVideoThatDoesNotPlayChangesNothing) {
    testing_support::GameViewsWorld::Setup s = RelicSetup();
    s.folder = "bladefin_relic_noad";
    s.settings.ads = "none";
    // RelicWorld fixes its setup in its constructor, so the world is put together by hand here.
    // The pictures are declared first, which keeps the same order of construction and destruction
    // as in RelicWorld.
    testing_home::InstalledPictures pictures;
    testing_support::GameViewsWorld w(s);
    w.Data().Relic.isFinishTutorial = true;
    w.gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
    w.t.Frames(30);
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnWatchVideo"));
    w.Seconds(10);
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 0);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler)) << "the common warning";
}

TEST(RelicMessage, ACellsTrialReplacesTheRunningOneAndGivesThreeMatches) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "plasma"};
    w.Data().BladeIdSelected = "plasma";
    MapRelicData& r = w.Data().Relic;
    r.isTryLegendWeapon = true;
    r.bladeTryId = "demon";
    r.TryMatchCount = 1;
    MapRelicMessage* m = w.Open();
    ASSERT_EQ(w.Cells()[2], "frostbite:try");
    w.TapCell(2, &ItemBladeRelic::btnTry);
    w.VideoAnswers(true);
    EXPECT_EQ(r.bladeTryId, "frostbite");
    // Set to three, not added to: the demon trial had one match left, and adding would give four.
    // r refers to the live record, so it shows the change.
    EXPECT_EQ(r.TryMatchCount, 3);
    EXPECT_EQ(r.bladeTriedId, "demon");
    EXPECT_TRUE(r.isHasTriedLegendWeapon);
    EXPECT_EQ(w.Cells()[0], "plasma:use");
    EXPECT_EQ(w.Cells()[2], "frostbite:chosen");
    EXPECT_EQ(m->ShownState(), MapRelicMessage::Trial);
    EXPECT_EQ(w.LabelText(), "Trial matches left: 3");
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnPlayTrial"));
    EXPECT_EQ(w.Played().BladeId, "frostbite");
}

TEST(RelicMessage, BuyingACellsBladeThroughTheStoreUnlocksSelectsAndChoosesIt) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "plasma"};
    w.Data().BladeIdSelected = "plasma";
    MapRelicMessage* m = w.Open();
    ASSERT_EQ(w.Cells()[2], "enginesword:buy");
    w.TapCell(2, &ItemBladeRelic::btnBuy);
    w.Seconds(3);
    EXPECT_TRUE(w.service->IsBladeUnlocked("enginesword"));
    EXPECT_EQ(w.Data().BladeIdSelected, "enginesword");
    EXPECT_EQ(w.Cells()[0], "plasma:use");
    EXPECT_EQ(w.Cells()[2], "enginesword:chosen");
    EXPECT_EQ(m->ShownState(), MapRelicMessage::Owned);
    // The bought blade goes to the end of the owned list, although enginesword stands before
    // plasma in content order. Its cell stays at index 2 until the message is shown again, when
    // the selected blade moves to index 0.
    EXPECT_EQ(m->listBladeLegendOwned.back(), "enginesword");
    ASSERT_TRUE(w.Tap("MapRelicMessage", "btnPlay"));
    EXPECT_EQ(w.Played().BladeId, "enginesword");
    // The next showing places it among the owned blades, chosen.
    w.gui->CloseAll();
    w.t.Frames(5);
    w.Open();
    EXPECT_EQ(w.Cells()[0], "enginesword:chosen");
    EXPECT_EQ(w.Cells()[1], "plasma:use");
}

TEST(RelicMessage, PlayAnotherMapPlaysTheLastMapOrDefault) {
    struct Case {
        const char* last;
        const char* played;
    };
    for (const Case c : {Case{"", "default"}, Case{"atlantic", "atlantic"}, Case{"default", "default"}}) {
        RelicWorld w;
        w.Data().Relic.lastMapIdSelected = c.last;
        w.Open();
        ASSERT_TRUE(w.Tap("MapRelicMessage", "btnOtherMap0"));
        // RelicWorld saves relic as the selected map, so the map played here has to come from the
        // last-map record: with atlantic recorded, atlantic is played.
        EXPECT_EQ(w.Played().MapId, c.played) << c.last;
        EXPECT_EQ(w.Played().BladeId, "steel");
    }
}

TEST(RelicMessage, OnceEveryUnownedBladeIsTriedTheTryOfferStartsOver) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "frostbite", "enginesword", "riven", "plasma", "dragonblade", "enchanted",
                                  "cinder"};
    w.Data().BladeIdSelected = "frostbite";
    w.Data().Relic.isTryLegendWeapon = true;
    w.Data().Relic.listBladeTried = {"demon"};
    w.Open();
    // Seven owned blades fill cells 0 to 6, so the offer falls in cell 7. Of the three left
    // (demon, mjolnir, moonsickle), demon comes first but is already tried, so mjolnir takes the
    // Try cell and demon drops to cell 8.
    EXPECT_EQ(w.Cells()[7], "mjolnir:try") << "demon was tried already";
    EXPECT_EQ(w.Cells()[8], "demon:buy");
    // With the three unowned blades tried, showing the message empties the list, and the offer
    // goes back to demon, the first of them in content order.
    w.Data().Relic.listBladeTried = {"demon", "mjolnir", "moonsickle"};
    w.gui->CloseAll();
    w.t.Frames(5);
    w.Open();
    EXPECT_TRUE(w.Data().Relic.listBladeTried.empty());
    EXPECT_EQ(w.Cells()[7], "demon:try");
}

TEST(RelicMessage, AnEndedTrialsBladeIsShownOnceAndForSaleOnly) {
    RelicWorld w;
    w.Data().listBladeUnlocked = {"steel", "plasma"};
    w.Data().BladeIdSelected = "plasma";
    MapRelicData& r = w.Data().Relic;
    r.isTryLegendWeapon = true;
    r.isHasTriedLegendWeapon = true;
    r.bladeTriedId = "riven";
    r.listBladeTried = {"riven"};
    w.Open();
    EXPECT_EQ(w.Cells()[1], "frostbite:try") << "the tried blade is not the try offer";
    // Plasma takes cell 0 and the nine unowned blades follow in content order, so riven lands in
    // cell 3 and moonsickle in cell 9. An extra cell for the ended trial would show riven twice
    // and push the last blade out.
    EXPECT_EQ(w.Cells()[3], "riven:buy");
    EXPECT_EQ(w.Cells()[9], "moonsickle:buy");
    EXPECT_EQ(w.Count("try"), 1);
}

// The match end's bookkeeping: three relic matches with the trial blade end the
// trial; a relic match with another blade counts nothing down.
TEST(RelicRecord, ThreeTrialMatchesEndTheTrialAndOtherBladesDoNotCount) {
    RelicWorld w;
    w.Data().Relic.SessionTutorialCount = 0;
    w.service->GrantRelicTrial("plasma");
    // A match counts down when both map and blade fit the trial. This one has the right map and
    // another blade, the next has the right blade and another map, and both leave the count at 3.
    w.service->BookRelicMatch("relic", "cinder");
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 3);
    w.service->BookRelicMatch("atlantic", "plasma");
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 3);
    EXPECT_EQ(w.Data().Relic.lastMapIdSelected, "atlantic");
    // The count goes from 3 to 2 to 1 with the trial still running. The third match, booked after
    // the loop, reaches 0, empties the trial id and records plasma as the tried blade.
    for (int left : {2, 1}) {
        w.service->BookRelicMatch("relic", "plasma");
        EXPECT_EQ(w.Data().Relic.TryMatchCount, left);
        EXPECT_EQ(w.Data().Relic.bladeTryId, "plasma");
    }
    w.service->BookRelicMatch("relic", "plasma");
    const MapRelicData& r = w.Data().Relic;
    EXPECT_EQ(r.TryMatchCount, 0);
    EXPECT_EQ(r.bladeTryId, "");
    EXPECT_EQ(r.bladeTriedId, "plasma");
    EXPECT_TRUE(r.isHasTriedLegendWeapon);
    // The record held atlantic before the trial matches. After them it reads default, not relic,
    // so playing another map does not lead back to the relic map.
    EXPECT_EQ(r.lastMapIdSelected, "default");
    w.service->BookRelicMatch("relic", "plasma");
    EXPECT_EQ(w.Data().Relic.TryMatchCount, 0) << "never below 0";
    EXPECT_EQ(w.Data().Relic.bladeTriedId, "plasma");
}

// The home screen queues the legend-weapon offer itself while the relic map's
// tutorial runs.
static void OpenHomeWithTheOffer(RelicWorld& w) {
    // Undoes the finished tutorial that RelicWorld sets. This and the popup flag are set before
    // the home screen is shown, since that screen queues the offer.
    w.Data().Relic.isFinishTutorial = false;
    PopupManager::Instance()->isShowNewbiePopup = true;
    w.gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    w.t.Frames(40);
}

TEST(LegendWeaponOffer, OverTheHomeScreenPlayThenABladeStartsAFreeRelicMatch) {
    RelicWorld w;
    OpenHomeWithTheOffer(w);
    auto* offer = w.gui->GetGUI<OfferLegendWeapon>(GUIName::GUI_OfferLegendWeaponHandler);
    ASSERT_TRUE(offer && w.Shown(GUIName::GUI_OfferLegendWeaponHandler));
    // The offer has two stages, the mermaid with a play button and then the blade choice. The play
    // button depends on the screen beneath: btnPlayHome over the home screen, btnPlayEndGame over
    // the result screen.
    EXPECT_TRUE(offer->mermaid->ActiveSelf());
    EXPECT_FALSE(offer->chooseBlade->ActiveSelf());
    EXPECT_TRUE(offer->btnPlayHome->ActiveSelf());
    EXPECT_FALSE(offer->btnPlayEndGame->ActiveSelf());
    ASSERT_TRUE(w.Tap("OfferLegendWeapon", "btnPlayHome"));
    EXPECT_TRUE(offer->chooseBlade->ActiveSelf());
    ASSERT_TRUE(w.Tap("OfferLegendWeapon", "btnEquip2"));
    EXPECT_EQ(w.Played().BladeId, "plasma");
    EXPECT_EQ(w.Played().MapId, "relic");
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferLegendWeaponHandler));
    EXPECT_EQ(std::count(w.gui->popupQueueShowed.begin(), w.gui->popupQueueShowed.end(),
                         static_cast<int>(GUIName::GUI_OfferLegendWeaponHandler)), 0)
        << "the offer leaves the popup queue";
}

TEST(LegendWeaponOffer, TheBackKeyLeavesWithoutAMatchAndGivesTheHomeScreenItsPlayButtonBack) {
    RelicWorld w;
    OpenHomeWithTheOffer(w);
    ChoseFish* home = w.gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    auto* group = home->btnPlayGroup->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The hiding is read from the group's alpha here, whereas the result screen's button is
    // switched off as an object. Leaving the offer has to bring the alpha back to 1, or the home
    // screen would be left without a visible Play.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the offer's own Play stands in for the home screen's";
    w.Back();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferLegendWeaponHandler));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(w.Tap("ChoseFish", "btnPlay"));
    EXPECT_EQ(w.Played().MapId, "relic");
}

// The relic rules stand on the content: one map plays by them, and each legend
// blade a cell can show is sold by a pack that holds it.
TEST(RelicContent, TheRelicSeaIsTheOnlyRelicMapAndEachCellsBladeHasItsPack) {
    RelicWorld w;
    auto config = GameConfigManager::instance();
    ASSERT_TRUE(config && config->FishDataConfig && config->GameShopConfig);
    std::vector<std::string> relicMaps;
    for (const MapData& map : config->FishDataConfig->MapDatas)
        if (map.MapMode == MapMode::Relic) relicMaps.push_back(map.Id);
    EXPECT_EQ(relicMaps, std::vector<std::string>{"relic"});
    MapRelicMessage* m = w.Open();
    ASSERT_GE(m->listBladeLegend.size(), 4u) << "the random trial draws from the first four";
    // Follows the chain a purchase depends on: blade to product id, product id to pack, pack to
    // the blades it holds. The ASSERTs stop at a broken link, so a null pack is not read.
    for (const std::string& blade : m->listBladeLegend) {
        const std::string product = ItemBladeRelic::ProductOf(blade);
        ASSERT_FALSE(product.empty()) << blade;
        const PackageIAP* pack = config->GameShopConfig->GetPackageIAP(product);
        ASSERT_NE(pack, nullptr) << product;
        EXPECT_NE(std::find(pack->ListBladeIDItem.begin(), pack->ListBladeIDItem.end(), blade), pack->ListBladeIDItem.end())
            << product << " does not hold " << blade;
    }
}

TEST(LegendWeaponOffer, OverTheResultScreenItsPlayStandsInForPlayAgain) {
    RelicWorld w;
    w.Data().Relic.isFinishTutorial = false;
    EndGameV2::Data data;
    // Empty handlers tied to the coordinator: the result screen's callbacks then start nothing
    // themselves, so the match seen at the end comes from the offer.
    data.OnHome = {w.coordinator, [] {}};
    data.OnRetry = {w.coordinator, [] {}};
    w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {data});
    w.t.Frames(2);
    EndGameV2* result = w.gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(result, nullptr);
    w.gui->ShowGUI(GUIName::GUI_OfferLegendWeaponHandler);
    w.t.Frames(30);
    auto* offer = w.gui->GetGUI<OfferLegendWeapon>(GUIName::GUI_OfferLegendWeaponHandler);
    ASSERT_TRUE(offer && w.Shown(GUIName::GUI_OfferLegendWeaponHandler));
    EXPECT_FALSE(result->btnPlay->ActiveSelf()) << "the result screen's Play again is hidden";
    EXPECT_TRUE(offer->btnPlayEndGame->ActiveSelf());
    EXPECT_FALSE(offer->btnPlayHome->ActiveSelf());
    // The hidden button still has its rectangle, so the two centres can be compared. They may
    // differ by up to 1 on each axis, which allows for rounding in the layout.
    const glm::vec2 spot = offer->btnPlayEndGame->GetComponent<engine::RectTransform>()->WindowCenter();
    const glm::vec2 own = result->btnPlay->GetComponent<engine::RectTransform>()->WindowCenter();
    EXPECT_NEAR(spot.x, own.x, 1.0f);
    EXPECT_NEAR(spot.y, own.y, 1.0f);
    ASSERT_TRUE(w.Tap("OfferLegendWeapon", "btnPlayEndGame"));
    ASSERT_TRUE(w.Tap("OfferLegendWeapon", "btnEquip2"));
    EXPECT_EQ(w.Played().BladeId, "plasma");
    EXPECT_EQ(w.Played().MapId, "relic");
}
