// The event roads: the start-up loader with no events and with a shipped road (the
// game's own Christmas road among them), an event without a road, skipping taken nodes, passing and moving, the end of a
// road, a changed road resource and a loop with every node taken.
#include "progression/progression_map_event_manager.h"
#include "engine/core/debug_log.h"

#include "road_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace roadtest;

namespace {

const std::string kTestFolder = std::string(BLADEFIN_SOURCE_DIR) + "/tests/progression";

int CountOf(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

struct EventWorld : RoadWorld {
    bool completed = false;
    EventWorld() {
        events->contentFolder = kTestFolder;
        for (auto id : {"nemo", "turtle"}) AddFish(id);
        AddBlade("katana");
        AddMap("xmas");
    }
    void Load(std::vector<MapEvent> list) {
        events->Start(&ProgressionMapEventManager::Init, std::move(list), engine::Callback<>(events, [this] { completed = true; }));
    }
    ProgressionUserInfo Position(MapEvent e) { return User().ListCurrentProgressionData.GetData(e); }
    void Fill(MapEvent e) {
        ProgressionUserInfo info = Position(e);
        info.CurrentFragmentProgression = info.TargetFragmentProgression;
        User().ListCurrentProgressionData.SetData(e, info);
    }
};

}  // namespace

TEST(ProgressionMapEventManager, AnEmptyListOnlyResetsTheEventAndCompletes) {
    EventWorld w;
    w.events->_CurrentMapEvent = MapEvent::Christmax;
    w.Load({});
    EXPECT_TRUE(w.completed);
    EXPECT_EQ(w.events->CurrentMapEvent(), MapEvent::Default);
    EXPECT_TRUE(w.events->ListProgressionActive.empty());
    EXPECT_TRUE(w.events->isMapActive(MapEvent::Default));
    EXPECT_FALSE(w.events->isMapActive(MapEvent::Christmax));
    EXPECT_FALSE(w.events->isMapActive(MapEvent::Hidden));
    w.service->UnlockMap("xmas");
    EXPECT_TRUE(w.events->isMapActive(MapEvent::Christmax));
    EXPECT_FALSE(w.events->isMapActive(MapEvent::Hidden));
}

TEST(ProgressionMapEventManager, AnEventWithoutARoadIsFinishedAtItsFirstRefresh) {
    EventWorld w;
    w.Load({MapEvent::Hidden});  // no resource for it
    EXPECT_EQ(CountOf(w.log.errors, "Unable to found file, load default"), 1);
    EXPECT_FALSE(w.completed);
    w.Frames(2);
    EXPECT_TRUE(w.completed);
    EXPECT_FALSE(w.events->isMapActive(MapEvent::Hidden));
    EXPECT_TRUE(w.events->IsFinished(MapEvent::Hidden));

    // A match on the Christmas map, whose road is not shipped here.
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    ASSERT_TRUE(w.User().ListCurrentProgressionData.ContainsKey(MapEvent::Christmax));
    ProgressionUserInfo info = w.Position(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIndexProgression, 0);
    EXPECT_TRUE(info.CurrentIDProgression.empty());
    EXPECT_TRUE(w.events->IsFinished(MapEvent::Christmax));
    EXPECT_EQ(w.events->CurrentMapEvent(), MapEvent::Christmax);
}

TEST(ProgressionMapEventManager, ALoadedRoadSkipsTakenNodesPassesAndEnds) {
    engine::DebugLog::SetEnabled(true);  // the road notes each look-up as a debug line
    EventWorld w;
    w.service->UnlockFish("nemo", true);
    w.service->PassProgressFish("turtle");
    w.Load({MapEvent::Christmax});
    w.Frames(2);
    ASSERT_TRUE(w.completed);
    EXPECT_EQ(w.events->CurrentMapEvent(), MapEvent::Default);
    const ProgressionMap& road = w.events->ListProgressionActive.at(MapEvent::Christmax);
    ASSERT_EQ(road.ListProgressUnlockInOrder.size(), 5u);
    EXPECT_EQ(road.ListProgressUnlockInOrder[0].id, "nemo");  // keys read whatever their case
    EXPECT_EQ(road.FragmentRequirePlusForCollected, 5);
    EXPECT_TRUE(road.ListProgressLoop.empty());
    EXPECT_EQ(CountOf(w.log.infos, "Call IsItemCollected"), 2);

    ProgressionUserInfo info = w.Position(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIndexProgression, 2);
    EXPECT_EQ(info.CurrentIDProgression, "katana");
    EXPECT_EQ(info.CurrentTypeProgression, "blade");
    EXPECT_EQ(info.TargetFragmentProgression, 5);
    EXPECT_EQ(info.CurrentCoinPlusProgression, 20);

    // The feed passes the full node; the bar moves on.
    w.Fill(MapEvent::Christmax);
    w.events->RefreshProgressStatus(false, MapEvent::Christmax);
    EXPECT_TRUE(w.service->IsBladePassProgression("katana"));
    EXPECT_EQ(w.Position(MapEvent::Christmax).CurrentIndexProgression, 2);
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_EQ(w.Position(MapEvent::Christmax).CurrentIDProgression, "xmas");

    w.Fill(MapEvent::Christmax);
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(w.service->IsMapUnlocked("xmas"));
    EXPECT_TRUE(w.service->IsMapPassProgression("xmas"));
    EXPECT_TRUE(w.User().IsActiveMapOcean);
    EXPECT_TRUE(w.reports.lines.empty());  // no analytics on an event road
    // A coin node is not supported here: the old reward stays at the new index.
    info = w.Position(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIndexProgression, 4);
    EXPECT_EQ(info.CurrentIDProgression, "xmas");
    EXPECT_EQ(info.CurrentFragmentProgression, 0);

    w.Fill(MapEvent::Christmax);
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(w.events->IsFinished(MapEvent::Christmax));
    EXPECT_EQ(w.Position(MapEvent::Christmax).CurrentIndexProgression, 5);
    // Finished with no new content: a later move stays put.
    w.service->PassProgressFish("nemo");
    w.Fill(MapEvent::Christmax);
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_EQ(CountOf(w.log.errors, "Out of new content"), 1);
    EXPECT_EQ(w.Position(MapEvent::Christmax).CurrentIndexProgression, 5);
}

TEST(ProgressionMapEventManager, AChangedRoadResourceRealignsTheStoredNode) {
    EventWorld w;
    ProgressionUserInfo stored;
    stored.CurrentIDProgression = "oldfish";
    stored.CurrentTypeProgression = "fish";
    stored.TargetFragmentProgression = 9;
    stored.CurrentFragmentProgression = 4;
    w.User().ListCurrentProgressionData.SetData(MapEvent::Christmax, stored);
    w.Load({MapEvent::Christmax});
    w.Frames(2);
    EXPECT_EQ(CountOf(w.log.errors, "reverse to match progression oldfish == nemo"), 1);
    ProgressionUserInfo info = w.Position(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIDProgression, "nemo");
    EXPECT_EQ(info.TargetFragmentProgression, 3);
    EXPECT_EQ(info.CurrentFragmentProgression, 0);
}

TEST(ProgressionMapEventManager, ALoopWithEveryNodeTakenEndsTheRoad) {
    engine::DebugLog::SetEnabled(true);  // the road notes each look-up as a debug line
    EventWorld w;
    ProgressionMap road;
    road.ListProgressLoop = {ProgressUnlockItem{"", "nemo", "fish", 3, 0, 0}, ProgressUnlockItem{"", "xmas", "map", 3, 0, 0}};
    w.events->ListProgressionActive[MapEvent::Christmax] = road;
    w.service->UnlockFish("nemo", true);
    w.service->UnlockMap("xmas");
    w.events->RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(w.events->IsFinished(MapEvent::Christmax));
    EXPECT_EQ(CountOf(w.log.infos, "Call IsItemCollected"), 2);
}

// The shipped Christmas road, as the start-up loads it in its season: every node
// names an item of that event in the shipped content, and the first refresh puts
// the player on its first node.
TEST(ProgressionMapEventManager, TheShippedChristmasRoadHoldsTheEventsItems) {
    const std::string content = BLADEFIN_CONTENT_DIR;
    std::ifstream file(content + "/tables/fish_data_config.json");
    nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(table.is_object());
    auto eventOf = [&](const char* list, const std::string& id) {
        for (const auto& row : table[list])
            if (row.value("Id", "") == id) return row["ShopData"].value("MapEvent", -1);
        return -1;
    };

    EventWorld w;
    w.events->contentFolder = content;
    w.AddFish("christmaself");
    w.AddBlade("candycane");
    w.AddBlade("winterfrost");
    w.AddTrail("snowflake");
    w.Load({MapEvent::Christmax});
    w.Frames(2);
    ASSERT_TRUE(w.completed);
    const ProgressionMap& road = w.events->ListProgressionActive.at(MapEvent::Christmax);
    ASSERT_EQ(road.ListProgressUnlockInOrder.size(), 4u);
    for (const ProgressUnlockItem& node : road.ListProgressUnlockInOrder) {
        const char* list = node.type == "fish" ? "FishDatas" : node.type == "blade" ? "BladeDatas" : "TrailDatas";
        EXPECT_EQ(eventOf(list, node.id), static_cast<int>(MapEvent::Christmax)) << node.id;
        EXPECT_GE(node.fragmentRequire, 1) << node.id;
    }
    EXPECT_EQ(w.Position(MapEvent::Christmax).CurrentIDProgression, "christmaself");
}
