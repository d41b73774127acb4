// The endless run's saved level as a launch finds it: a level outside the run's
// range (a damaged or hand-edited document) is brought back in and the match
// still starts with a clock of the right length; a level within it is kept.
#include "driver_fixture.h"
#include "../support/saved_document_access.h"

#include "data/game_play_config.h"
#include "match/match_clocks.h"

namespace {

class EndlessRunTest : public testing_match::DriverFixture {
protected:
    UserData& Doc() { return EditDocument(*users); }
};

}  // namespace

TEST_F(EndlessRunTest, ASavedLevelOutOfRangeIsClampedAndTheRunGoesOn) {
    Seconds(0.1);
    int cap = config->GamePlayConfig->EndlessCapLevel;
    struct Case {
        int saved;
        int level;      // after the launch's check
        bool newRun;    // the check closed the run and began a new one
    };
    for (Case c : {Case{-4, 0, false}, Case{-2147483647, 0, false}, Case{4, 4, false}, Case{cap - 1, cap - 1, false},
                   Case{cap, 0, true}, Case{cap + 50, 0, true}}) {
        SCOPED_TRACE(c.saved);
        Doc().levelEndless = c.saved;
        Doc().isFinishEndless = false;
        Doc().listEndlessMiniFish = {"robotfish"};
        users->CheckEndlessData();
        EXPECT_EQ(Doc().levelEndless, c.level);
        EXPECT_EQ(Doc().listEndlessMiniFish.empty(), c.newRun);
        float clock = MatchClocks::Get().Endless(Doc().levelEndless);
        EXPECT_GE(clock, 20);
        EXPECT_LE(clock, 60.0f * static_cast<float>(cap) - 150);
    }
}
