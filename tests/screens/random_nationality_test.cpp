// The matchmaking screen: every row reveals within its delay, the completion
// comes once after the tenth, rows are reused by a shorter list, an unknown
// country shows the US flag, and the stuck event goes once after 20 real seconds.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/random_nationality.h"
#include "screens/random_player_child.h"

#include <fstream>
#include <sstream>

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// The completion count is never reset between showings, so a test that shows the screen twice
// compares against the running total.
struct MatchingTest : ::testing::Test {
    MatchWorld w;
    int completed = 0;

    RandomNationality* Show(int names) {
        RandomNationality::Data data;
        // Bot 0 gets the country "XX", which has no flag, so row 0 takes the fallback while the
        // other rows find theirs.
        for (int i = 0; i < names; ++i) data.botNames.push_back({"Bot" + std::to_string(i), i == 0 ? "XX" : "JP"});
        data.OnCompleted = {w.coordinator, [this] { ++completed; }};
        w.gui->ShowGUI(GUIName::GUI_RandomNationalityHandler, {data});
        w.t.Frames(1);
        return w.gui->GetGUI<RandomNationality>(GUIName::GUI_RandomNationalityHandler);
    }
    // A row counts only when both it and its name label are active. ActiveSelf ignores parents, so
    // a label alone could still read active inside a hidden row.
    int Revealed(RandomNationality* s) {
        int n = 0;
        for (auto& row : s->playerList)
            if (row->GetObject().ActiveSelf() && row->PlayerNameText->GetObject().ActiveSelf()) ++n;
        return n;
    }
    // Reads the file afresh on each call and counts occurrences of the name, not lines. A file
    // that does not exist yet reads as empty and gives 0.
    int StuckEvents() {
        std::ifstream in(w.dir / "profile" / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        std::string all = text.str();
        int n = 0;
        for (std::size_t at = all.find("matching_stuck"); at != std::string::npos; at = all.find("matching_stuck", at + 1))
            ++n;
        return n;
    }
};

}  // namespace

TEST_F(MatchingTest, TenRowsRevealAndCompleteOnceAShorterListReusesThem) {
    RandomNationality* s = Show(10);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->playerList.size(), 10u);
    EXPECT_EQ(Revealed(s), 0);
    w.Seconds(1.8);
    EXPECT_EQ(Revealed(s), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(s->playerList[0]->FlagImage->SpriteName(), "flags/US") << "a country without a flag";
    EXPECT_EQ(s->playerList[1]->FlagImage->SpriteName(), "flags/JP");
    w.Seconds(2);
    EXPECT_EQ(completed, 1);

    w.gui->HideGUI(GUIName::GUI_RandomNationalityHandler);
    w.t.Frames(2);
    s = Show(8);
    EXPECT_EQ(s->playerList.size(), 10u) << "rows are reused";
    EXPECT_FALSE(s->playerList[8]->GetObject().ActiveSelf());
    EXPECT_FALSE(s->playerList[9]->GetObject().ActiveSelf());
    w.Seconds(2);
    EXPECT_EQ(Revealed(s), 8);
    // The 1 is left from the first showing.
    EXPECT_EQ(completed, 1) << "eight rows never complete the ten";
}

TEST_F(MatchingTest, TheStuckEventGoesOnceOnRealTime) {
    RandomNationality* s = Show(10);
    // With game time frozen only real time advances: 19.5 s stays under the limit, 1 s more makes
    // 20.5 and crosses it, and the last 30 s would expose a repeat.
    w.t->SetTimeScale(0);
    w.Seconds(19.5);
    EXPECT_EQ(StuckEvents(), 0);
    EXPECT_EQ(Revealed(s), 0) << "the rows wait on game time";
    w.Seconds(1);
    w.Seconds(30);
    EXPECT_EQ(StuckEvents(), 1);
    w.t->SetTimeScale(1);
}
