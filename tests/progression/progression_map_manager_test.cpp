// The main road: building it, node 0, passing and moving as separate calls,
// substitutes, the coin bonus, coin and map nodes, the catch-up, the end of the
// road, and the shipped road over the shipped content.
#include "progression/progression_map_manager.h"

#include "data/firebase_config.h"

#include "road_world.h"

#include "../data/data_fixture.h"

#include <gtest/gtest.h>
#include "../support/saved_document_access.h"

using namespace roadtest;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// The match is on the whole message, not a part of it, so the expected texts must repeat its odd
// spacing exactly.
bool Logged(const std::vector<std::string>& lines, const std::string& text) { return Has(lines, text); }

// fish nemo, blade katana, fish turtle, trail sparkle: each in the content.
void FourItems(RoadWorld& w) {
    // The items must be in the content before Init runs, since Init drops a fish or blade row
    // whose item it can't find. Call this first, then Init.
    for (auto id : {"nemo", "turtle"}) w.AddFish(id);
    w.AddBlade("katana");
    w.AddTrail("sparkle");
    w.Rows() = {MakeRow("nemo", "fish", 3), MakeRow("katana", "blade", 4, 12), MakeRow("turtle", "fish", 5),
                MakeRow("sparkle", "trail", 6)};
}

}  // namespace

TEST(ProgressionMapManager, InitBuildsTheRoadAndPlacesANewPlayerOnNodeZero) {
    RoadWorld w;
    w.AddFish("nemo");
    // "default" is known as a map but has no row, while the row "nowhere" names a map that was
    // never added. That pair shows that a map row is kept without a look-up by id.
    w.AddMap("default");
    w.Rows() = {MakeRow("ghost", "fish", 2), MakeRow("nemo", "fish", 3, 15), MakeRow("hat", "hat", 2),
                MakeRow("nowhere", "map", 4), MakeRow("coins", "coin", 5, 0, 200)};
    w.road->Init();

    EXPECT_TRUE(Logged(w.log.errors, "ProgressionMapManager:  not found:: type:: fish ::id:: ghost"));
    EXPECT_TRUE(Logged(w.log.errors, "ProgressionMapManager:  not found:: type:: hat ::id:: hat"));
    // Map rows stay even for an unknown id; the dropped rows move later nodes forward.
    ASSERT_EQ(w.road->Road()->ListProgressUnlockInOrder.size(), 3u);
    // The answer is a level counted from 1, not an index: with ghost and hat dropped, "nowhere"
    // stands at index 1 and so is level 2. The type must match as well as the id, or the result is
    // -1.
    EXPECT_EQ(w.road->GetLevelUnlockItem("nowhere", "map"), 2);
    EXPECT_EQ(w.road->GetLevelUnlockItem("nemo", "blade"), -1);
    EXPECT_EQ(w.road->Road()->ListProgressLoop.size(), 2u);  // the table's default loop rows

    UserData& u = w.User();
    EXPECT_EQ(u.CurrentIndexProgression, 0);
    EXPECT_EQ(u.CurrentIDProgression, "nemo");
    EXPECT_EQ(u.CurrentTypeProgression, "fish");
    EXPECT_EQ(u.TargetFragmentProgression, 3);
    EXPECT_EQ(u.CurrentCoinPlusProgression, 15);
    EXPECT_FALSE(u.IsFillterProgression);
    EXPECT_TRUE(w.reports.lines.empty());
}

TEST(ProgressionMapManager, AFullNodeIsPassedByTheFeedAndLeftOnlyWhenTheBarMovesOn) {
    RoadWorld w;
    FourItems(w);
    w.road->Init();
    UserData& u = w.User();
    // Set apart from zero so that the level report below can be seen to carry it before the move
    // resets it.
    u.GameCountBetweenLevelProgress = 3;

    // A match start on a full node passes nothing.
    u.CurrentFragmentProgression = 3;
    w.road->RefreshProgressStatus(true, false);
    EXPECT_FALSE(w.service->IsFishPassProgresison("nemo"));

    // With the first argument false the full node's item is marked as passed, but the index stays
    // and nothing is reported. Level reports belong to the move.
    w.road->RefreshProgressStatus(false, true);
    EXPECT_TRUE(w.service->IsFishPassProgresison("nemo"));
    EXPECT_EQ(u.CurrentIndexProgression, 0);
    EXPECT_TRUE(w.reports.lines.empty());

    // The move takes the next row's values, 4 fragments and 12 coins, and starts the bar again at
    // 0. The level reported is the one left behind, index 0 and so level 1.
    w.road->RefreshProgressStatus(true, true);
    EXPECT_EQ(u.CurrentIndexProgression, 1);
    EXPECT_EQ(u.CurrentIDProgression, "katana");
    EXPECT_EQ(u.CurrentTypeProgression, "blade");
    EXPECT_EQ(u.TargetFragmentProgression, 4);
    EXPECT_EQ(u.CurrentCoinPlusProgression, 12);
    EXPECT_EQ(u.CurrentFragmentProgression, 0);
    EXPECT_EQ(u.GameCountBetweenLevelProgress, 0);
    EXPECT_EQ(w.reports.lines,
              (std::vector<std::string>{
                  "progress_level_up @2 level_id=1 reward_source=Unlock_Fish game_count_last_level_up=3",
                  "appsflyer new_level_1", "d0_level 1", "pass_level 1"}));
    // This stored flag carries the level's number and outlives the move.
    EXPECT_EQ(w.prefs.store.GetInt("progress_level_up_1", 0), 1);

    // A level is reported once: a second look at the same full node reports nothing.
    w.reports.lines.clear();
    // The index is put back by hand while the stored target is still katana's 4, so filling up to
    // the target makes a full bar whatever row the index names.
    u.CurrentIndexProgression = 0;
    u.CurrentFragmentProgression = u.TargetFragmentProgression;
    w.road->RefreshProgressStatus(true, true);
    EXPECT_TRUE(w.reports.lines.empty());
}

TEST(ProgressionMapManager, ATakenItemGivesTheLowestUnpassedRoadItemInstead) {
    // The preparation runs after Init, so the road is built for a new player and only the
    // SetupNextProgress call meets the taken items.
    struct Case {
        const char* name;
        std::function<void(RoadWorld&)> prepare;
        int index;
        std::string id, type;
        int target;
    };
    const std::vector<Case> cases = {
        // Owned, not passed: the owned fish itself is the lowest unpassed item, at the surcharge.
        {"owned fish", [](RoadWorld& w) { w.service->UnlockFish("nemo", true); }, 0, "nemo", "fish", 3 + 5},
        {"passed fish",
         [](RoadWorld& w) {
             w.service->PassProgressFish("nemo");
             w.service->PassProgressBlade("katana");
         },
         0, "turtle", "fish", 3 + 5},
        {"loop row without id",
         [](RoadWorld& w) {
             // The four ordered rows fill indexes 0 to 3, so index 4 is the first loop row. With
             // both fish passed, katana comes before sparkle in road order and is taken.
             for (auto id : {"nemo", "turtle"}) w.service->PassProgressFish(id);
         },
         4, "katana", "blade", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one case's passed items out of the next one's search.
        RoadWorld w;
        FourItems(w);
        w.road->Init();
        c.prepare(w);
        w.road->SetupNextProgress(c.index);
        UserData& u = w.User();
        EXPECT_EQ(u.CurrentIndexProgression, c.index);
        EXPECT_EQ(u.CurrentIDProgression, c.id);
        EXPECT_EQ(u.CurrentTypeProgression, c.type);
        EXPECT_EQ(u.TargetFragmentProgression, c.target);
        // The flag is set even when the substitute is the very item the row names, as with the
        // owned fish.
        EXPECT_TRUE(u.IsFillterProgression);
    }
}

TEST(ProgressionMapManager, LevelsNineFourteenAndOnPayTheLoopCoinBonus) {
    RoadWorld w;
    w.AddFish("nemo");
    // Twelve ordered rows fill indexes 0 to 11, so index 12 is the first to fall in the loop,
    // whose single row then serves every later index.
    for (int i = 0; i < 12; ++i) w.Rows().push_back(MakeRow("nemo", "fish", 3, 10));
    w.Loop() = {MakeRow("", "fish", 30, 7)};
    w.road->Init();
    // Only the stored index is changed before the look-up, so the bonus is seen without any node
    // being filled or passed. The look-ups go in rising order, because level 13 has to read the
    // loop row's 7 before level 14 puts 100 into it.
    auto bonusAt = [&](int index) {
        w.User().CurrentIndexProgression = index;
        return w.road->CurrentProgressItem()->coinPlus;
    };
    EXPECT_EQ(bonusAt(3), 10);   // level 4 keeps its row's value
    EXPECT_EQ(bonusAt(8), 100);  // level 9
    EXPECT_EQ(bonusAt(9), 10);
    EXPECT_EQ(bonusAt(12), 7);    // level 13, the loop row
    EXPECT_EQ(bonusAt(13), 100);  // level 14, the same loop row, which keeps it
    EXPECT_EQ(bonusAt(14), 100);
}

TEST(ProgressionMapManager, ACoinNodeStoresItsLevelWithoutTheItemReports) {
    RoadWorld w;
    w.AddFish("nemo");
    w.Rows() = {MakeRow("coins_small", "coin", 5, 40, 200), MakeRow("nemo", "fish", 3)};
    w.road->Init();
    UserData& u = w.User();
    EXPECT_EQ(u.CurrentTypeProgression, "coin");
    EXPECT_EQ(u.CurrentCoinProgression, 200);
    // The row's own bonus of 40 is not taken over for a coin node: its 200 coins are stored as the
    // reward and the bonus becomes 0.
    EXPECT_EQ(u.CurrentCoinPlusProgression, 0);
    EXPECT_EQ(u.TargetFragmentProgression, 5);

    w.CompleteNode();
    EXPECT_EQ(w.reports.lines, (std::vector<std::string>{"d0_level 1", "pass_level 1"}));
    // The flag for the level is written although the progress_level_up line itself was not sent.
    EXPECT_EQ(w.prefs.store.GetInt("progress_level_up_1", 0), 1);
    EXPECT_EQ(u.CurrentIDProgression, "nemo");
    EXPECT_EQ(u.CurrentCoinProgression, 200);  // kept until the next coin node
}

TEST(ProgressionMapManager, ReachingMapsAndMiniGames) {
    RoadWorld w;
    w.AddMap("default");
    // Atlantic is the one map here added as PvP. Relic, without a mode of its own, shows what a
    // plain map leaves untouched.
    w.AddMap("atlantic", MapMode::PvP);
    w.AddMap("relic");
    w.AddMiniGame("Minigame5_2", 2);
    w.Rows() = {MakeRow("relic", "map", 3), MakeRow("atlantic", "map", 4), MakeRow("Minigame5_2", "minigame", 2),
                MakeRow("default", "map", 2)};
    w.road->Init();
    UserData& u = w.User();

    w.CompleteNode();  // relic: a plain map
    EXPECT_TRUE(u.IsActiveMapOcean);
    EXPECT_TRUE(w.service->IsMapUnlocked("relic"));
    EXPECT_TRUE(w.service->IsMapPassProgression("relic"));
    EXPECT_FALSE(u.IsActiveOnline);
    EXPECT_FALSE(w.iap->IsPackActived(IAPManager::offer1000goldPack));

    // The saved data is removed first, so finding the key again below proves that reaching
    // atlantic wrote it, not an earlier node.
    w.prefs.store.DeleteKey("USER_DATA_PREF");
    // The node is filled without moving on, which shows that online play, the offer and the save
    // come with passing the map. The index moves only at the refresh further down.
    w.FillNode();  // atlantic: online play and the one-day coin offer start
    EXPECT_TRUE(u.IsActiveOnline);
    EXPECT_TRUE(w.iap->IsPackActived(IAPManager::offer1000goldPack));
    EXPECT_TRUE(w.prefs.store.HasKey("IAP_Expire_com.velmor.offer1000gold"));
    // One day is 24 * 3600 = 86400 seconds; the tolerance of 1 leaves room for time that passes
    // between the start and this look.
    EXPECT_NEAR(w.iap->GetTimeLeftPack(IAPManager::offer1000goldPack), 86400, 1);
    EXPECT_TRUE(w.prefs.store.HasKey("USER_DATA_PREF"));  // saved at once
    EXPECT_EQ(w.reports.Count("unlock_map "), 2);
    w.road->RefreshProgressStatus(true, true);
    // Leaving an item's node adds four lines, with this one first, so it stands fourth from the
    // end. Atlantic is at index 1, which makes it level 2.
    EXPECT_EQ(w.reports.lines[w.reports.lines.size() - 4],
              "progress_level_up @2 level_id=2 reward_source=Unlock_Ocean game_count_last_level_up=0");

    w.CompleteNode();  // the mini game becomes the pending one
    EXPECT_EQ(u.CurMiniGame, "Minigame5_2");
    EXPECT_EQ(u.CurrMiniGameLevel, 2);
    EXPECT_TRUE(w.service->IsMiniGamePassProgression("Minigame5_2"));
}

TEST(ProgressionMapManager, TheCatchUpPassesEarlierNodesOnceWithoutTheirSideEffects) {
    RoadWorld w;
    w.AddFish("nemo");
    w.AddMap("atlantic", MapMode::PvP);
    w.AddMiniGame("Minigame1", 1);
    w.AddBlade("katana");
    w.Rows() = {MakeRow("nemo", "fish", 3), MakeRow("atlantic", "map", 3), MakeRow("Minigame1", "minigame", 3),
                MakeRow("coins", "coin", 3, 0, 50), MakeRow("katana", "blade", 3)};
    UserData& u = w.User();
    // Id, type and index all name the fifth row before Init sees them, while the four rows before
    // it have never been passed. That gap is what sets off the catch-up.
    u.CurrentIDProgression = "katana";
    u.CurrentTypeProgression = "blade";
    u.CurrentIndexProgression = 4;
    u.TargetFragmentProgression = 3;
    w.road->Init();

    EXPECT_TRUE(w.road->isCatchUp);
    EXPECT_TRUE(w.service->IsFishPassProgresison("nemo"));
    EXPECT_TRUE(w.service->IsMapPassProgression("atlantic"));
    EXPECT_TRUE(w.service->IsMapUnlocked("atlantic"));
    EXPECT_TRUE(u.IsActiveMapOcean);
    EXPECT_TRUE(w.service->IsMiniGamePassProgression("Minigame1"));
    // The catch-up stops short of the node the player stands on; katana still has to be earned.
    EXPECT_FALSE(w.service->IsBladePassProgression("katana"));
    // No pack window, online play or pending mini game from the catch-up.
    EXPECT_FALSE(w.iap->IsPackActived(IAPManager::offer1000goldPack));
    EXPECT_FALSE(u.IsActiveOnline);
    EXPECT_TRUE(u.CurMiniGame.empty());
    // The map's unlock is the only report. None of the four earlier levels is reported as reached.
    EXPECT_EQ(w.reports.lines, (std::vector<std::string>{"unlock_map atlantic"}));
    EXPECT_EQ(u.CurrentIndexProgression, 4);
}

TEST(ProgressionMapManager, TheLastOrderedNodeLeadsToTheLoopAndTheRoadFinishes) {
    RoadWorld w;
    w.AddFish("nemo");
    w.AddFish("turtle");
    w.Rows() = {MakeRow("nemo", "fish", 3), MakeRow("turtle", "fish", 4)};
    w.road->Init();
    UserData& u = w.User();
    w.CompleteNode();
    w.CompleteNode();
    // On the first loop node, whose substitute search finds nothing left.
    EXPECT_EQ(u.CurrentIndexProgression, 2);
    // Both fish are passed by now, so no substitute is left for index 2. The index has moved on,
    // but the stored reward and its target of 4 are still turtle's.
    EXPECT_TRUE(w.road->isFinishProgressMap);
    EXPECT_EQ(u.CurrentIDProgression, "turtle");
    EXPECT_EQ(u.TargetFragmentProgression, 4);

    // Cleared so that the checks below see only what completing the finished node adds.
    w.log.infos.clear();
    w.reports.lines.clear();
    u.GameCountBetweenLevelProgress = 2;
    w.CompleteNode();
    EXPECT_EQ(u.CurrentIndexProgression, 2);
    EXPECT_TRUE(Logged(w.log.infos, "Out of new content"));
    // The finished node still counts once as level 3, index 2 plus 1, and resets the game count
    // although the index cannot move. Completing it again reports nothing.
    EXPECT_EQ(w.reports.Count("pass_level 3"), 1);
    EXPECT_EQ(u.GameCountBetweenLevelProgress, 0);

    w.reports.lines.clear();
    w.CompleteNode();
    EXPECT_TRUE(w.reports.lines.empty());
    EXPECT_EQ(u.CurrentIndexProgression, 2);

    // New content from an update moves a finished road on again.
    w.AddFish("piranha");
    w.Rows().push_back(MakeRow("piranha", "fish", 6));
    // A second component builds its road from the longer table but shares the stored player, so it
    // starts from index 2 with no finished flag of its own.
    ProgressionMapManager* next = w.engine->CreateObject("Restarted")->AddComponent<ProgressionMapManager>();
    next->Init();
    EXPECT_FALSE(next->isFinishProgressMap);
    w.FillNode();
    next->RefreshProgressStatus(true, true);
    EXPECT_EQ(u.CurrentIndexProgression, 3);
    // Piranha's own row is at index 2. With three ordered rows index 3 is already the first loop
    // row, so piranha is here as its substitute.
    EXPECT_EQ(u.CurrentIDProgression, "piranha");
}

TEST(ProgressionMapManager, AnEmptyLoopListEndsTheRoadOnTheFilledNode) {
    RoadWorld w;
    w.AddFish("nemo");
    w.AddFish("shark");  // still unpassed, so the road keeps looking for a next node
    w.Rows() = {MakeRow("nemo", "fish", 3)};
    // The table brings loop rows by default, so they have to be removed before Init copies them
    // into the road.
    w.Loop().clear();
    w.road->Init();
    w.CompleteNode();
    EXPECT_TRUE(w.road->isFinishProgressMap);
    EXPECT_EQ(w.User().CurrentIndexProgression, 0);
    // A finished road still has a current item, the last node, so callers that show it get no
    // null. Completing it again must not push the index past the end either.
    EXPECT_NE(w.road->CurrentProgressItem(), nullptr);
    w.CompleteNode();
    EXPECT_EQ(w.User().CurrentIndexProgression, 0);
}

TEST(ProgressionMapManager, TheStretchAfterAMap) {
    RoadWorld w;
    for (auto id : {"nemo", "turtle", "piranha"}) w.AddFish(id);
    for (auto id : {"atlantic", "relic"}) w.AddMap(id);
    w.Rows() = {MakeRow("nemo", "fish", 3), MakeRow("atlantic", "map", 3), MakeRow("turtle", "fish", 3),
                MakeRow("relic", "map", 3), MakeRow("piranha", "fish", 3)};
    w.road->Init();
    auto ids = [&](const std::string& map) {
        std::vector<std::string> out;
        for (const auto& node : w.road->GetAllItemInMap(map)) out.push_back(node.id);
        return out;
    };
    // A stretch runs from just after the named map to the next map or the end of the road, and
    // leaves out the map nodes themselves. An unknown map gives the nodes before the first map.
    EXPECT_EQ(ids("atlantic"), (std::vector<std::string>{"turtle"}));
    EXPECT_EQ(ids("relic"), (std::vector<std::string>{"piranha"}));
    EXPECT_EQ(ids("unknown"), (std::vector<std::string>{"nemo"}));
}

// The start-up's three steps over the shipped tables, as the coordinator runs them.
TEST(ProgressionMapManager, TheShippedRoadBuildsWholeOverTheShippedContent) {
    testing_support::LogLines log;
    savetest::InstalledStore prefs;
    testing_data::TablesFixture f;
    auto* service = f.t->CreateObject("UserDataService")->AddComponent<UserDataService>();
    // A new, empty document makes this a first start, which is why the player is expected on the
    // first row below.
    ReplaceDocument(*service, std::make_unique<UserData>());
    auto* road = f.t->CreateObject("ProgressionMapManager")->AddComponent<ProgressionMapManager>();
    auto* events = f.t->CreateObject("ProgressionMapEventManager")->AddComponent<ProgressionMapEventManager>();
    auto* iap = f.t->CreateObject("IAPManager")->AddComponent<IAPManager>();
    road->Init();
    bool eventsDone = false;
    events->Start(&ProgressionMapEventManager::Init, std::vector<MapEvent>{}, engine::Callback<>(events, [&] { eventsDone = true; }));
    // Checked before any frame has run: with no events to load, the loader must complete within
    // Start itself.
    EXPECT_TRUE(eventsDone);
    iap->Init(FirebaseConfig{});
    f.t.Frames(2);
    EXPECT_TRUE(iap->isInited);
    // The first error is read only when the check fails, and then the list is not empty.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(engine::Faults::Count(), 0);
    const auto& rows = f.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder;
    // Equal sizes mean that Init dropped no row, so each fish, blade and trail on the road exists
    // in the content.
    EXPECT_EQ(road->Road()->ListProgressUnlockInOrder.size(), rows.size());
    EXPECT_EQ(service->userData->CurrentIDProgression, rows.front().id);
    // Checking a position that already fits the road must find nothing to log as an error.
    road->RecheckProgressionID();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}
