// The room match's wire records and its rules without a scene.
#include "data/fish_data_config.h"
#include "online/fish_move_message.h"
#include "online/online_match_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace OnlineMatchRules;

// Calls the match rules directly with small numbers and ids: the bot count, the handover of the
// master role, the choice of the best ping and the speed a copy adds to catch up. The message
// tests turn a record into a list of room values and parse it back, then damage the list to see it
// refused. The player record makes the same trip through JSON text and is then resolved against a
// content table.
TEST(OnlineMatchRules, TenFishAlwaysTheMembersFirst) {
    EXPECT_EQ(BotRequestNumber(8), 2);
    EXPECT_EQ(BotRequestNumber(2), 8);
    EXPECT_EQ(BotRequestNumber(3), 7);
    EXPECT_EQ(BotRequestNumber(1), 9);
    EXPECT_EQ(BotRequestNumber(12), 0);
    EXPECT_EQ(BotRequestNumber(0), 10);
}

TEST(OnlineMatchRules, TheMasterHandsOverOnlyForAClearlyBetterConnection) {
    struct Row {
        int own, best;
        bool moves;
    };
    // The gap has to be more than 30: 101 against 71 stays and 102 against 71 moves. A wide gap is
    // not enough by itself, since 65 against 20 is 45 apart and still stays.
    for (Row r : {Row{120, 80, true}, Row{95, 70, false}, Row{101, 71, false}, Row{65, 20, false}, Row{102, 71, true}})
        EXPECT_EQ(ShouldHandOver(r.own, r.best, false), r.moves) << r.own << " against " << r.best;
    // The gap of 290 would be wide enough, so the flag alone decides this one.
    EXPECT_FALSE(ShouldHandOver(300, 10, true)) << "the best member is the master itself";
}

TEST(OnlineMatchRules, TheBestPingIsTheLowestAndTheEarlierMemberWinsATie) {
    std::map<std::string, int> pings{{"a", 90}, {"b", 40}, {"c", 40}, {"d", 10}};
    auto pingOf = [&](const std::string& id) -> std::optional<int> {
        // Its 10 is the lowest number in the map, so d would win if a missing ping were not
        // skipped.
        if (id == "d") return std::nullopt;  // no fish of its own in the match
        return pings.at(id);
    };
    EXPECT_EQ(FindBestPingPlayer({"a", "b", "c", "d"}, pingOf, {}), "b");
    // With b and c both at 40, swapping them in the list changes the winner, so the list's order
    // decides and not the id's.
    EXPECT_EQ(FindBestPingPlayer({"a", "c", "b", "d"}, pingOf, {}), "c");
    // The third argument leaves members out. With the only candidate left out, the next call gives
    // no player.
    EXPECT_EQ(FindBestPingPlayer({"a", "b", "c"}, pingOf, {"b"}), "c");
    EXPECT_EQ(FindBestPingPlayer({"a"}, pingOf, {"a"}), std::nullopt);
}

TEST(FishMoveMessage, TravelsAsSevenValuesAndBack) {
    FishMoveMessage m{"u1", {0.6f, 0.8f}, 53.1f, {4, -2}, 50, 7.5f, 1234.5};
    platform::RoomValues data = m.ToData();
    ASSERT_EQ(data.size(), 7u);
    auto back = FishMoveMessage::ParseData(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userId, "u1");
    EXPECT_EQ(back->curPosition, glm::vec2(4, -2));
    EXPECT_EQ(back->serverTime, 1234.5);
    // The value still equals a valid time, but the parser goes by the stored type.
    data[6] = 1.0f;  // a float where the clock's double belongs
    EXPECT_FALSE(FishMoveMessage::ParseData(data));
    // Drops the float as well, leaving six values, so this refusal comes from the count.
    data.pop_back();
    EXPECT_FALSE(FishMoveMessage::ParseData(data));
    auto rush = FishRushMessage::ParseData(FishRushMessage{"u2", true, 9}.ToData());
    ASSERT_TRUE(rush);
    EXPECT_TRUE(rush->isActive);
}

TEST(FishMoveMessage, ACopyCatchesUpAlongTheSendersDirectionOnly) {
    // The sender was at the origin, heading +x, standing still: the copy 2 units
    // behind speeds up by 2, 2 ahead slows by 2, 2 to the side does nothing.
    FishMoveMessage m{"u1", {1, 0}, 0, {0, 0}, 0, 0, 10};
    // The clock argument equals the message's own time, 10, so no travel is added and only the
    // offset counts.
    EXPECT_FLOAT_EQ(CatchUpSpeed(m, 10, {-2, 0}), 2);
    EXPECT_FLOAT_EQ(CatchUpSpeed(m, 10, {2, 0}), -2);
    EXPECT_FLOAT_EQ(CatchUpSpeed(m, 10, {0, 2}), 0);
    // Moving at 4 a second, half a second ago: it is now at x = 2.
    m.curSpeed = 4;
    EXPECT_FLOAT_EQ(CatchUpSpeed(m, 10.5, {0, 0}), 2);
}

TEST(FishBaseMultiplayer, ItsJsonKeepsTheFieldNamesInOrderAndUnknownContentGivesTheDefault) {
    FishBaseMultiplayer fish;
    fish.PlayerID = "u1";
    fish.PlayerName = "<color=#ff0000>Ana</color>";
    fish.FishID = "no-such-fish";
    fish.BladeID = "no-such-blade";
    fish.pingValue = 42;
    fish.CacheLocalPosition.x = 3;
    std::string text = FishBaseMultiplayerToText(fish);
    const char* keys[] = {"PlayerID", "PlayerName", "FishID", "BladeID", "CountryCode", "IsBoss", "Point", "pingValue", "CacheLocalPosition"};
    std::size_t at = 0;
    for (const char* k : keys) {
        std::size_t found = text.find(std::string("\"") + k + "\"");
        ASSERT_NE(found, std::string::npos) << k;
        // Each search starts at the beginning of the text, and the + 1 lets the first key pass
        // even at position 0.
        EXPECT_GT(found + 1, at) << k << " out of order in " << text;
        at = found;
    }
    auto back = FishBaseMultiplayerFromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PlayerName, fish.PlayerName);
    EXPECT_EQ(back->pingValue, 42);
    // A cut-off text gives no record at all, not a half-filled one.
    EXPECT_FALSE(FishBaseMultiplayerFromText("{\"PlayerID\": 5"));

    FishDataConfig content;
    content.FishDatas.emplace_back().Id = "shark";
    content.BladeDatas.emplace_back().Id = "steel";
    FishBase base = GetFishBase(*back, content);
    // The id is the player's, while the fish and blade fall back to the only entries in the
    // content.
    EXPECT_EQ(base.Id, "u1");
    EXPECT_EQ(base.FishData.Id, "shark");
    EXPECT_EQ(base.BladeData.Id, "steel");
}

}  // namespace
