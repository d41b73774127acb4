// The guided overlay of the ocean map: its steps from the home screen to Play, the
// flag of the newest map, the scroll and bubble of later maps, the relic path, and
// a player with no map unlocked yet.
#include "ocean_world.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>

using GFramework::GUI::GUIName;
using testing_ocean::OceanWorld;
using Placement = OceanTutorial::Placement;

namespace {

bool FinishedFlag(const std::string& mapId) { return PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_" + mapId) == 1; }

}  // namespace

TEST(OceanTutorial, LeadsFromTheHomeMapButtonToTheNewMapsPlayAndMarksItDone) {
    OceanWorld w;
    w.Data().IsActiveMapOcean = true;
    w.Data().listMapUnlocked = {"atlantic"};
    ChoseFish* home = w.OpenHome();
    ASSERT_FALSE(MapOcean::IsFinishTutorial());
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    OceanTutorial* tutorial = ocean->tutorial.Get();
    ASSERT_TRUE(tutorial->IsShown());
    EXPECT_EQ(tutorial->curMapId, "atlantic");
    EXPECT_TRUE(tutorial->step1_home->ActiveSelf());
    EXPECT_FALSE(ocean->control->ActiveSelf()) << "step 1 shows the home screen beneath";

    // Step 1: a copy of the home map button stands where the button is; the button itself is hidden.
    ASSERT_TRUE(tutorial->cloneButton);
    EXPECT_EQ(tutorial->cloneButton->Parent(), tutorial->step1_home.Get());
    EXPECT_EQ(tutorial->originButton.Get(), home->MapButton.Get());
    EXPECT_FALSE(home->MapButton->GetComponent<engine::Button>()->interactable);
    glm::vec2 copyAt = tutorial->cloneButton->GetComponent<engine::RectTransform>()->WindowCenter();
    glm::vec2 realAt = home->MapButton->GetComponent<engine::RectTransform>()->WindowCenter();
    EXPECT_NEAR(copyAt.x, realAt.x, 1.0f);
    EXPECT_NEAR(copyAt.y, realAt.y, 1.0f);

    // The back key does nothing while the tutorial runs.
    w.Back();
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapOceanHandler));

    ASSERT_TRUE(w.Tap("MapOcean", "MapButton"));
    EXPECT_TRUE(tutorial->step2->ActiveSelf());
    EXPECT_FALSE(tutorial->step1_home->ActiveSelf());
    EXPECT_TRUE(ocean->control->ActiveSelf());
    EXPECT_TRUE(home->MapButton->GetComponent<engine::Button>()->interactable) << "the original comes back";
    EXPECT_EQ(tutorial->step2MessageText->Key(), "ID_GUI_TUTORIAL_MAP_2");

    // Step 2's button leads to step 3: a copy of the new map's card.
    ASSERT_TRUE(w.Tap("MapOcean", "btnNext"));
    EXPECT_TRUE(tutorial->step3->ActiveSelf());
    EXPECT_EQ(tutorial->step3MessageText->Text(), "Tap Atlantic to take a look.");
    ASSERT_TRUE(tutorial->cloneButton);
    EXPECT_EQ(tutorial->cloneButton->Parent(), tutorial->step3.Get());
    w.t.Frames(1);
    // Only the copy can be touched: the card itself is under the overlay.
    auto tappable = engine::UiSystem::Get(*w.t.engine).TappableControls();
    int cards = 0;
    for (auto& c : tappable)
        if (c.name == "OceanButton") ++cards;
    EXPECT_EQ(cards, 1);
    ASSERT_TRUE(w.Tap("MapOcean", "OceanButton"));

    // The copy did the card's own action (its popup), then step 4 copies its Play.
    ASSERT_TRUE(ocean->choseMapPopup->IsShown());
    EXPECT_TRUE(tutorial->step4->ActiveSelf());
    ASSERT_TRUE(tutorial->cloneButton);
    EXPECT_EQ(tutorial->cloneButton->name, "playButton");
    EXPECT_FALSE(FinishedFlag("atlantic"));
    ASSERT_TRUE(w.Tap("MapOcean", "playButton"));
    EXPECT_EQ(w.coordinator->CurrentSession.MapId, "atlantic");
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_TRUE(FinishedFlag("atlantic"));
    EXPECT_TRUE(MapOcean::IsFinishTutorial());

    // The next map unlocked makes the tutorial due again.
    w.Data().listMapUnlocked.push_back("relic");
    EXPECT_EQ(MapOcean::LastMapIdUnlocked(), "relic");
    EXPECT_FALSE(MapOcean::IsFinishTutorial());
}

TEST(OceanTutorial, WithNoMapUnlockedThereIsNothingToIntroduce) {
    // A mini game ahead of the first map leaves the list empty.
    OceanWorld w;
    w.Data().IsActiveMapOcean = true;
    w.Data().listMapUnlocked.clear();
    EXPECT_TRUE(MapOcean::IsFinishTutorial());
    MapOcean::IsFinishTutorial(false);
    EXPECT_TRUE(MapOcean::IsFinishTutorial()) << "there is no key to write";
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("MapOceanTutorialFinished_"));
    MapOcean* ocean = w.OpenOcean(Placement::EndGame);
    EXPECT_FALSE(ocean->tutorial->IsShown());
    EXPECT_TRUE(ocean->control->ActiveSelf());
    w.Back();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapOceanHandler)) << "the back key works at once";
}

TEST(OceanTutorial, LaterMapsAreScrolledIntoViewAndSomeMoveTheBubble) {
    struct Case {
        const char* map;
        float scrollX;  // where the list goes; NAN: where it was
        bool movesBubble;
    };
    const Case cases[] = {{"atlantic", NAN, false}, {"ruins", -2080, false}, {"xmas", -753, true},
                          {"dreamtowers", -753, false}, {"laboratory", -1817, true}, {"halloween", -1817, true}};
    for (const Case& c : cases) {
        OceanWorld w;
        w.Data().IsActiveMapOcean = true;
        w.Data().listMapUnlocked = {"atlantic", c.map};
        MapOcean* ocean = w.OpenOcean(Placement::EndGame);
        OceanTutorial* tutorial = ocean->tutorial.Get();
        auto* content = ocean->content->GetComponent<engine::RectTransform>();
        float before = content->anchoredPosition.x;
        glm::vec3 bubbleBefore = tutorial->step3_dialog->WorldPosition();
        tutorial->Step2();
        tutorial->Step3();
        w.t.Frames(2);
        if (std::isnan(c.scrollX)) EXPECT_FLOAT_EQ(content->anchoredPosition.x, before) << c.map;
        else EXPECT_FLOAT_EQ(content->anchoredPosition.x, c.scrollX) << c.map;
        glm::vec3 bubbleAt = tutorial->step3_dialog->WorldPosition();
        EXPECT_EQ(bubbleAt != bubbleBefore, c.movesBubble) << c.map;
        // The copy of the card stands over the card, wherever the scroll took it.
        OceanChild* card = w.Card(c.map);
        ASSERT_TRUE(tutorial->cloneButton) << c.map;
        glm::vec2 copyAt = tutorial->cloneButton->GetComponent<engine::RectTransform>()->WindowCenter();
        glm::vec2 cardAt = card->OceanButton->GetComponent<engine::RectTransform>()->WindowCenter();
        EXPECT_NEAR(copyAt.x, cardAt.x, 1.0f) << c.map;
        EXPECT_NEAR(copyAt.y, cardAt.y, 1.0f) << c.map;
        w.TapAt(*tutorial->cloneButton);
        EXPECT_TRUE(tutorial->step4->ActiveSelf()) << c.map;
        glm::vec3 back = tutorial->step3_dialog->WorldPosition();
        EXPECT_NEAR(back.x, bubbleBefore.x, 0.5f) << c.map << ": step 4 puts the bubble back";
        EXPECT_NEAR(back.y, bubbleBefore.y, 0.5f) << c.map;
    }
}

TEST(OceanTutorial, TheRelicPathChoosesATrialBladeAndPlaysTheRelicMapWithIt) {
    OceanWorld w;
    w.Data().IsActiveMapOcean = true;
    w.Data().listMapUnlocked = {"atlantic", "relic"};
    w.Data().BladeIdSelected = "katana";
    MapOcean* ocean = w.OpenOcean(Placement::Home);
    OceanTutorial* tutorial = ocean->tutorial.Get();
    tutorial->Step2();
    ASSERT_TRUE(w.Tap("MapOcean", "btnNext"));
    ASSERT_TRUE(w.Tap("MapOcean", "OceanButton"));
    // The card queued the relic message; the tutorial takes it back off the queue.
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
    EXPECT_TRUE(tutorial->step4_relic->ActiveSelf());
    EXPECT_EQ(tutorial->step4RelicText->Key(), "ID_GUI_TUTORIAL_MAP_RELIC_STEP4");
    ASSERT_TRUE(w.Tap("MapOcean", "NextStepMapRelic"));
    EXPECT_EQ(tutorial->step4RelicText->Key(), "ID_GUI_TUTORIAL_MAP_RELIC_STEP4_1");
    EXPECT_TRUE(tutorial->step4_relic->ActiveSelf());
    ASSERT_TRUE(w.Tap("MapOcean", "NextStepMapRelic"));
    EXPECT_TRUE(tutorial->step5_relic->ActiveSelf());
    engine::Object* choice = tutorial->step5_relic->FindDeep("enginesword");
    ASSERT_NE(choice, nullptr);
    w.TapAt(*choice->Find("btnChoseBlade"));
    EXPECT_EQ(w.Data().Relic.IDBladeTryInTutorial, "enginesword");
    EXPECT_EQ(w.Data().Relic.SessionTutorialCount, 2);
    EXPECT_TRUE(tutorial->step6_relic->ActiveSelf());
    ASSERT_TRUE(w.Tap("MapOcean", "PlayGameRelic"));
    EXPECT_EQ(w.coordinator->CurrentSession.MapId, "relic");
    EXPECT_EQ(w.coordinator->CurrentSession.BladeId, "enginesword");
    EXPECT_TRUE(FinishedFlag("relic"));
    EXPECT_FALSE(tutorial->IsShown());
}

TEST(OceanTutorial, TheEventHintIsDueOncePerEventMap) {
    OceanWorld w;
    auto& maps = GameConfigManager::Instance()->FishDataConfig->MapDatas;
    for (auto& m : maps)
        if (m.Id == "xmas" || m.Id == "halloween") m.ShopData.MapEvent = MapEvent::Christmax;
    EXPECT_FALSE(MapOcean::IsShowTutorialEvent("atlantic")) << "a map of the main road has no hint";
    EXPECT_TRUE(MapOcean::IsShowTutorialEvent("xmas"));
    MapOcean::SetFinishTutorialEvent("xmas");
    EXPECT_FALSE(MapOcean::IsShowTutorialEvent("xmas"));
    EXPECT_TRUE(MapOcean::IsShowTutorialEvent("halloween"));
}
