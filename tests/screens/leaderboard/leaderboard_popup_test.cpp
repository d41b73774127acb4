// The weekly leaderboard's popup on the game's own view file: the records read
// ranked with medals and colours for the first three, names drawn as text even
// when they hold tags, the player's own row, the countdown to Monday, and the
// board told unavailable when there is no store to read.
#include "screens/leaderboard/leaderboard_popup.h"

#include "../screen_fixture.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "framework/bus/message_bus.h"
#include "screens/leaderboard/leaderboard_data.h"
#include "services/leaderboard_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using GFramework::GUI::GUIName;
using nlohmann::json;
using testing_support::ScreenFixture;

namespace {

constexpr int kBoard = GUIName::GUI_LeaderboardHandler;

json Record(const std::string& id, const std::string& name, json point) {
    return json{{"user_id", id}, {"username", name}, {"fishid", "shark"}, {"point", point}, {"timestamp", 63900000000}};
}

int Medal(const LeaderboardData& row) {
    int medal = 0;
    for (std::size_t i = 0; i < row.ListIconRank.size(); ++i)
        if (row.ListIconRank[i]->color.a > 0) medal = medal ? -1 : static_cast<int>(i) + 1;
    return medal;
}

bool Visible(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

TEST(LeaderboardPopup, RowsRankTheRecordsReadWithMedalsAndPlainNames) {
    ScreenFixture f;
    MessageBus::instance()->Initialize();
    f.Doc().UID = "me";
    f.Doc().UName = "Me";
    auto board = LeaderboardManager::instance();
    board->Init();  // a new week for this document: its best starts at 0
    f.Doc().pointHighestEndless = 640;
    // What a read of the week's node brings: twelve players, one name with tags,
    // a point stored as text that does not read, and a record without an id.
    json node = json::array();
    for (int i = 0; i < 10; ++i) node.push_back(Record("p" + std::to_string(i), "Fin " + std::to_string(i), 100 * i));
    node.push_back(Record("tagger", "<color=#ff0000>Boss</color>", 5000));
    node.push_back(Record("me", "Me", 640));
    node.push_back(Record("junk", "Junk", "abc"));
    node.push_back(json{{"username", "nobody"}, {"point", 1}});
    ASSERT_TRUE(board->ReadChildren(node.dump()));
    board->LastRead = LeaderboardManager::ReadResult::ok;
    board->timeFetchData = f.t->Time().realtimeSinceStartup;  // a read just made: the popup shows it at once

    auto* popup = f.Open<LeaderboardPopup>(kBoard);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible(popup->LoadingPointGo));
    EXPECT_TRUE(Visible(popup->LeaderboardGo));
    EXPECT_FALSE(popup->ShowsUnavailable());
    ASSERT_EQ(popup->listusers.size(), 13u);
    EXPECT_EQ(popup->listusers.front().UID, "tagger");
    EXPECT_EQ(popup->listusers.back().UID, "junk") << "an unreadable point ranks last";

    std::vector<engine::RecyclingGridItem*> shown = popup->ListGlobal->ShownItems();
    ASSERT_GE(shown.size(), 4u);
    auto row = [&](std::size_t i) { return dynamic_cast<LeaderboardData*>(shown[i]); };
    // The first three: their medal only, no number, the place's colour.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(row(i), nullptr);
        EXPECT_EQ(Medal(*row(i)), static_cast<int>(i) + 1);
        EXPECT_EQ(row(i)->txtRank->Text(), "");
        EXPECT_EQ(row(i)->txtUserName->color, row(i)->ListColorRank.at(i));
    }
    EXPECT_EQ(Medal(*row(3)), 0);
    EXPECT_EQ(row(3)->txtRank->Text(), "4");
    EXPECT_EQ(row(3)->txtUserName->color, glm::vec4(1, 1, 1, 1));
    // The name with tags shows its tags as text.
    EXPECT_EQ(row(0)->txtUserName->Text(), "<color=#ff0000>Boss</color>");
    EXPECT_FALSE(row(0)->txtUserName->style.richText);
    EXPECT_EQ(row(0)->txtPoint->Text(), "5000");

    // Scrolled to the bottom, the eleventh row reads "11" and no medal.
    popup->ListGlobal->MoveToIndex(10);
    f.t.Frames(2);
    auto* eleventh = dynamic_cast<LeaderboardData*>(popup->ListGlobal->ShownItem(10));
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->txtRank->Text(), "11");
    EXPECT_EQ(Medal(*eleventh), 0);

    // The own row: fifth, behind 5000, 900, 800 and 700.
    EXPECT_EQ(popup->MyUserData->txtUserName->Text(), "Me");
    EXPECT_EQ(popup->MyUserData->txtPoint->Text(), "640");
    EXPECT_EQ(popup->MyUserData->txtRank->Text(), "5");
    EXPECT_EQ(Medal(*popup->MyUserData), 0);
}

TEST(LeaderboardPopup, WithNoStoreItLoadsFiveSecondsThenSaysTheBoardIsUnavailable) {
    ScreenFixture f;
    MessageBus::instance()->Initialize();
    f.Doc().UID = "me";
    f.Doc().UName = "Me";
    auto* popup = f.Open<LeaderboardPopup>(kBoard);
    ASSERT_NE(popup, nullptr);
    // No outside services here: the read never comes, so after five seconds the
    // board is unavailable and the own row is unranked.
    EXPECT_TRUE(Visible(popup->LoadingPointGo));
    f.t.Frames(60 * 4);
    EXPECT_TRUE(Visible(popup->LoadingPointGo));
    EXPECT_FALSE(Visible(popup->LeaderboardGo));
    f.t.Frames(60);
    EXPECT_FALSE(Visible(popup->LoadingPointGo));
    EXPECT_TRUE(popup->ShowsUnavailable());
    EXPECT_TRUE(Visible(popup->UnavailableGo));
    EXPECT_FALSE(Visible(popup->EmptyGo));
    EXPECT_EQ(popup->MyUserData->txtRank->Text(), ">1000");
    EXPECT_EQ(Medal(*popup->MyUserData), 0);

    f.Tap("LeaderboardPopup", "OnCloseClick");
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kBoard));
}

TEST(LeaderboardPopup, TheCountdownRunsToMondayAndTicksOneSecondAfterOpening) {
    ScreenFixture f;
    auto* popup = f.Open<LeaderboardPopup>(kBoard);
    ASSERT_NE(popup, nullptr);
    // The text: the localized words, then days, hours, minutes and seconds.
    EXPECT_EQ(LeaderboardPopup::CountdownText(std::chrono::seconds(29)), "Resets in: 0D 0H 0M 29S");
    EXPECT_EQ(LeaderboardPopup::CountdownText(std::chrono::seconds(6 * 86400 + 23 * 3600 + 59 * 60 + 5)),
              "Resets in: 6D 23H 59M 5S");
    const std::string first = popup->timerLeaderboard->Text();
    f.t.Frames(61);
    EXPECT_NE(popup->timerLeaderboard->Text(), first);
}
