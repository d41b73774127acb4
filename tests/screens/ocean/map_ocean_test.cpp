// The ocean map as a player meets it: which maps are open, locked and chosen, what
// tapping a card opens, Play, and the back key.
#include "ocean_world.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_ocean::OceanWorld;
using Placement = OceanTutorial::Placement;

// The save lists one open map, so four cards cover the cases: atlantic is listed and chosen, relic
// is on the road but locked, midautumn is locked and off the road, and default is open without
// being listed. Save data and tutorial progress are set before OpenOcean, because the test expects
// the cards to take their look when the chart is shown.
TEST(OceanMap, MarksTheChosenMapAndLocksTheMapsNotYetOpenWithTheirRoadLevel) {
    OceanWorld w;
    w.Data().listMapUnlocked = {"atlantic"};
    w.Data().MapIdSelected = "atlantic";
    w.FinishTutorialOf("atlantic");
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->OceanChilds.size(), 11u);
    EXPECT_FALSE(ocean->tutorial->IsShown());

    // Checks the mark on the whole set of cards, so a second marked card fails as surely as a
    // missing mark; the streamed map id names the card at fault.
    for (auto& child : ocean->OceanChilds)
        EXPECT_EQ(child->selectedGo->ActiveSelf(), child->mapId == "atlantic") << child->mapId;

    OceanChild* atlantic = w.Card("atlantic");
    EXPECT_TRUE(atlantic->OceanButton->ActiveSelf());
    EXPECT_FALSE(atlantic->LockGo->ActiveSelf());
    EXPECT_FLOAT_EQ(atlantic->OceanIconImage->color.r, 1.0f);
    // The road's fourth step opens the Atlantic, and the label says so.
    EXPECT_EQ(atlantic->LevelUnlock->Text(), "Level 4");

    OceanChild* relic = w.Card("relic");
    EXPECT_FALSE(relic->OceanButton->ActiveSelf());
    EXPECT_TRUE(relic->LockGo->ActiveSelf());
    // A locked card is dimmed to half brightness, 0.5 against the 1.0 read on the open atlantic
    // card. One colour channel is sampled on the icon and another on the name.
    EXPECT_FLOAT_EQ(relic->OceanIconImage->color.r, 0.5f);
    EXPECT_FLOAT_EQ(relic->OceanNameText->color.g, 0.5f);
    // The relic is the road's sixteenth step.
    EXPECT_TRUE(relic->LevelUnlock->GetObject().ActiveSelf());
    EXPECT_EQ(relic->LevelUnlock->Text(), "Level 16");
    OceanChild* pass = w.Card("midautumn");
    EXPECT_TRUE(pass->LockGo->ActiveSelf());
    EXPECT_FALSE(pass->LevelUnlock->GetObject().ActiveSelf()) << "a map off the road shows no level";

    // The starting map is never locked, though no list names it.
    OceanChild* start = w.Card("default");
    EXPECT_FALSE(start->IsCheckUnlock);
    EXPECT_TRUE(start->OceanButton->ActiveSelf());

    // A map unlocked since is open at the next showing.
    w.gui->HideGUI(GUIName::GUI_MapOceanHandler);
    w.t.Frames(2);
    // The save changes while the chart is hidden, and the card is read again through the pointer
    // taken before. The test therefore needs the chart to keep its card objects across a hide and
    // a show, and to refresh them on showing.
    w.Data().listMapUnlocked.push_back("relic");
    w.FinishTutorialOf("relic");
    w.OpenOcean(Placement::Home);
    EXPECT_TRUE(relic->OceanButton->ActiveSelf());
    EXPECT_FALSE(relic->LockGo->ActiveSelf());
}

TEST(OceanMap, EachModeOpensItsOwnChoicePopupAndTheRelicMapQueuesItsMessage) {
    OceanWorld w;
    w.Data().listMapUnlocked = {"atlantic", "halloween", "dreamtowers", "ruins", "relic"};
    w.FinishTutorialOf("relic");
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    struct Case {
        const char* map;
        // A pointer to member lets the table name a popup slot without a chart object; the loop
        // binds it to the open chart. A wrong popup opening for a mode then fails on the pointer
        // comparison.
        engine::Ref<ChoseOceanPopup> MapOcean::*popup;
        const char* title;
    };
    const Case cases[] = {{"atlantic", &MapOcean::choseMapPopup, "Atlantic"},
                          {"halloween", &MapOcean::choseGoldenFishMapPopup, nullptr},
                          {"dreamtowers", &MapOcean::choseDreamMapPopup, nullptr},
                          {"ruins", &MapOcean::choseRuinsMapPopup, nullptr}};
    for (const Case& c : cases) {
        ocean->OnOceanChildClicked(w.Card(c.map));
        w.t.Frames(1);
        ChoseOceanPopup* popup = (ocean->*c.popup).Get();
        EXPECT_EQ(ocean->CurChoseMapPopup(), popup) << c.map;
        EXPECT_TRUE(popup->IsShown()) << c.map;
        EXPECT_EQ(popup->mapId, c.map);
        if (c.title) EXPECT_EQ(popup->titleText->Text(), c.title);
        popup->Hide();
    }
    // The relic map shows no popup: its message comes through the queue.
    ocean->OnOceanChildClicked(w.Card("relic"));
    // The popups above are checked after one frame; the queued message gets thirty to come up.
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    EXPECT_FALSE(ocean->choseRelicMapPopup->IsShown());
    ASSERT_TRUE(w.Tap("MapRelicMessage", "OnClickClose"));
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    EXPECT_TRUE(w.gui->popupQueueShowed.empty()) << "the message leaves the queue when it closes";
}

TEST(OceanMap, ThePopupShowsTheBossAliveAndKeepsItForTheSameMap) {
    OceanWorld w;
    w.Data().listMapUnlocked = {"atlantic", "laboratory"};
    w.FinishTutorialOf("laboratory");
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    ChoseOceanPopup* popup = ocean->choseMapPopup.Get();
    ocean->OnOceanChildClicked(w.Card("atlantic"));
    ASSERT_TRUE(popup->bossGo);
    engine::Object* boss = popup->bossGo.Get();
    // The raw pointer compares identity, while the Ref tells whether the object still lives: it
    // reads false once the model is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::Object> bossRef = boss;
    EXPECT_EQ(boss->name, "hammerBoss");
    EXPECT_EQ(boss->Parent(), popup->BossParent.Get());
    EXPECT_FLOAT_EQ(popup->BossParent->transform.localScale.x, 70.0f);
    popup->Hide();
    ocean->OnOceanChildClicked(w.Card("atlantic"));
    EXPECT_EQ(popup->bossGo.Get(), boss) << "the same map keeps its model";
    popup->Hide();
    ocean->OnOceanChildClicked(w.Card("laboratory"));
    ASSERT_TRUE(popup->bossGo);
    EXPECT_EQ(popup->bossGo->name, "mechaBoss");
    EXPECT_FLOAT_EQ(popup->bossGo->transform.localScale.x, 0.8f);
    // Gives a frame for the old model to go, so the check also holds when destruction waits for
    // the end of the frame.
    w.t.Frames(1);
    EXPECT_FALSE(bossRef) << "switching maps replaces the model";
}

TEST(OceanMap, PlayOnAChosenMapStartsThereWithTheSavedLoadout) {
    OceanWorld w;
    w.Data().listMapUnlocked = {"atlantic"};
    // Starts on a map other than the one to be played, so the check on the save after Play proves
    // that atlantic was written there.
    w.Data().MapIdSelected = "default";
    w.Data().FishIdSelected = "nemo";
    w.Data().BladeIdSelected = "katana";
    w.FinishTutorialOf("atlantic");
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    w.TapAt(*w.Card("atlantic")->OceanButton);
    ASSERT_TRUE(ocean->choseMapPopup->IsShown());
    ASSERT_TRUE(w.Tap("MapOcean", "playButton"));
    const SessionData& s = w.coordinator->CurrentSession;
    EXPECT_EQ(s.MapId, "atlantic");
    EXPECT_EQ(s.FishId, "nemo");
    EXPECT_EQ(s.BladeId, "katana");
    EXPECT_EQ(w.Data().MapIdSelected, "atlantic") << "the map played is the one chosen from now on";

    // A locked map cannot be tapped at all.
    w.gui->CloseAll();
    w.t.Frames(2);
    w.OpenOcean(Placement::Home);
    w.TapAt(w.Card("relic")->GetObject());
    // The atlantic popup was open when Play was tapped, so null here shows two things: the locked
    // card opened nothing, and the earlier popup was not carried over into the new showing.
    EXPECT_EQ(ocean->CurChoseMapPopup(), nullptr);
}

TEST(OceanMap, TheBackKeyClosesAnOpenPopupFirstThenTheChart) {
    OceanWorld w;
    w.Data().listMapUnlocked = {"halloween"};
    w.FinishTutorialOf("halloween");
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    ocean->OnOceanChildClicked(w.Card("halloween"));
    w.t.Frames(1);
    // One press must remove one layer: the first hides the popup and leaves the chart shown, and
    // the second closes the chart.
    w.Back();
    EXPECT_FALSE(ocean->choseGoldenFishMapPopup->IsShown());
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapOceanHandler));
    w.Back();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapOceanHandler));
}
