// The result screens' questions to the ocean map get the map's own answers: the
// tutorial of the newest unlocked map (none unlocked: nothing to introduce) and
// the event maps' hints, marked done from either side.
#include "ocean/ocean_world.h"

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

    PlayerPrefsHelper::DeleteAll();
    EXPECT_TRUE(ResultOcean::IsShowTutorialEvent("christmaself"));
    ResultOcean::SetFinishTutorialEvent("christmaself");
    EXPECT_FALSE(MapOcean::IsShowTutorialEvent("christmaself"));
    MapOcean::SetFinishTutorialEvent("snowqueen");
    EXPECT_FALSE(ResultOcean::IsShowTutorialEvent("snowqueen"));
    EXPECT_FALSE(ResultOcean::IsShowTutorialEvent("default")) << "not an event map";
}
