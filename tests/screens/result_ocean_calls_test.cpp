// The result screens' questions to the ocean map get the map's own answers: the
// tutorial of the newest unlocked map (none unlocked: nothing to introduce) and
// the event maps' hints, marked done from either side.
#include "ocean/ocean_world.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "save/player_prefs_helper.h"
#include "screens/ocean/map_ocean.h"
#include "screens/result_ocean_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ResultOcean, ReadsTheOceanMapsOwnTutorialFlags) {
    testing_ocean::OceanWorld w;
    struct Case {
        const char* what;
        std::vector<std::string> unlocked;
        std::vector<std::string> introduced;
        bool done;
    };
    const std::vector<Case> cases = {
        {"no map unlocked", {}, {}, true},
        {"the first map not introduced", {"default"}, {}, false},
        {"an older map introduced, the newest not", {"default", "atlantic"}, {"default"}, false},
        {"the newest map introduced", {"default", "atlantic"}, {"atlantic"}, true},
    };
    for (const Case& c : cases) {
        PlayerPrefsHelper::DeleteAll();
        // Each map is marked as the ocean map marks it, while it is the newest.
        for (const std::string& map : c.introduced) {
            w.Data().listMapUnlocked = {map};
            MapOcean::IsFinishTutorial(true);
        }
        w.Data().listMapUnlocked = c.unlocked;
        EXPECT_EQ(MapOcean::IsFinishTutorial(), c.done) << c.what;
        EXPECT_EQ(ResultOcean::IsFinishTutorial(), c.done) << c.what;
    }

    // Two maps of an event.
    for (MapData& map : GameConfigManager::Instance()->FishDataConfig->MapDatas)
        if (map.Id == "xmas" || map.Id == "halloween") map.ShopData.MapEvent = MapEvent::Christmax;
    PlayerPrefsHelper::DeleteAll();
    EXPECT_TRUE(ResultOcean::IsShowTutorialEvent("xmas"));
    ResultOcean::SetFinishTutorialEvent("xmas");
    EXPECT_FALSE(MapOcean::IsShowTutorialEvent("xmas"));
    EXPECT_TRUE(MapOcean::IsShowTutorialEvent("halloween"));
    MapOcean::SetFinishTutorialEvent("halloween");
    EXPECT_FALSE(ResultOcean::IsShowTutorialEvent("halloween"));
    EXPECT_FALSE(ResultOcean::IsShowTutorialEvent("default")) << "not an event map";
}
