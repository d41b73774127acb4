// What a peer may say in a room: every event is judged by its shape and by who
// the server says sent it, before any handler sees it.
#include "online/room_event_codes.h"
#include "online/room_event_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace platform;
using namespace RoomEventCode;

// Builds room events by hand and passes them to RoomEventGuard::Accept with a context that tells
// who sent them, who belongs to the room and whether the match is loading. The table test gives
// each event a fresh guard, so no row depends on another. The start and end test keeps one guard
// through all its calls, because what it accepted earlier decides what it accepts next. The id
// inside an event is set separately from its sender, so a row can have one player speak for
// another.
const std::string kJson = R"({"PlayerID":"u2"})";
const std::string kMaster = "u1";
const std::string kPeer = "u2";

// The event carries only the actor number and the master flag. The sender's user id comes from
// Ctx, so both helpers must be given the same fromMaster or the event and its context disagree.
RoomEvent Ev(std::uint8_t code, bool fromMaster, RoomValues content) {
    RoomEvent e;
    e.code = code;
    e.senderActor = fromMaster ? 1 : 2;
    e.senderWasMaster = fromMaster;
    e.content = std::move(content);
    return e;
}

// Only u1 and u2 are members here. The stranger u9 and the bot id 17 are not, yet the master's
// move for bot 17 is accepted, so a bot's id needs no membership.
RoomEventGuard::Context Ctx(bool fromMaster, bool loading = false) {
    RoomEventGuard::Context c;
    c.senderUserId = fromMaster ? kMaster : kPeer;
    c.isMember = [](const std::string& id) { return id == kMaster || id == kPeer; };
    c.loading = loading;
    return c;
}

// Seven values in the order of a move message, used for players and bots alike. The last one, the
// clock, is a double, unlike the floats before it.
RoomValues Move(const std::string& id) {
    return {id, RoomVec2{1, 0}, 0.0f, RoomVec2{3, 4}, 90.0f, 5.0f, 12.5};
}

// The sender is not a field of its own, as the event already holds the master flag.
struct Case {
    const char* what;
    RoomEvent event;
    bool accepted;
};

TEST(RoomEventGuard, OnlyTheMasterSpeaksForTheMatchAndPeersOnlyForThemselves) {
    // The kill and body swap rows come in pairs with the same content and a different sender, so
    // only the sender can change the answer. The shape rows come from the master or carry the
    // peer's own id, which leaves the shape as the reason to refuse. An owner report may name
    // someone other than its sender, as long as that id is a member.
    const Case cases[] = {
        // The master's own word for the match.
        {"kill from the master", Ev(FishKilledEventCode, true, {kPeer, kJson, kJson}), true},
        {"kill from a peer", Ev(FishKilledEventCode, false, {kPeer, kJson, kJson}), false},
        {"points from a peer", Ev(FishUpdatePointEventCode, false, {kPeer, kJson, 50}), false},
        {"bot move from a peer", Ev(BotDirectionEventCode, false, Move("17")), false},
        {"bot move from the master", Ev(BotDirectionEventCode, true, Move("17")), true},
        {"bot rush from a peer", Ev(BotRushEventCode, false, {std::string("17"), true, 1.0}), false},
        {"player set-up from a peer", Ev(InitPlayerRendererEventCode, false, {kPeer, kJson}), false},
        {"bot set-up from a peer", Ev(InitBotRendererEventCode, false, {std::string("17"), kJson, kJson}), false},
        {"ping from a peer", Ev(FinishPlayerPing, false, {}), false},
        {"passive skill from a peer", Ev(FishPassiveSkill, false, {kPeer}), false},
        {"equip check from a peer", Ev(FishPassiveSkillEquip, false, {kPeer, false}), false},
        {"per-kill check from a peer", Ev(FishPassiveSkillPerKill, false, {kPeer, kJson}), false},
        {"skill object from a peer", Ev(FishPassiveSkillSpawnObject, false, {kPeer, 5, RoomVec3{}, RoomVec3{}}), false},
        {"body swap from a peer", Ev(FishPassiveSkillSwapBody, false, {kPeer, std::string("shark")}), false},
        {"body swap from the master", Ev(FishPassiveSkillSwapBody, true, {kPeer, std::string("shark")}), true},
        {"kick from a peer", Ev(HostForceLeaveEventCode, false, {kMaster}), false},
        // A peer speaks for its own fish only.
        {"own move", Ev(FishDirectionEventCode, false, Move(kPeer)), true},
        {"another's move", Ev(FishDirectionEventCode, false, Move(kMaster)), false},
        {"another's rush", Ev(FishRushEventCode, false, {kMaster, true, 1.0}), false},
        {"a forged pong", Ev(FinishPlayerPong, false, {kMaster, 1}), false},
        {"own pong", Ev(FinishPlayerPong, false, {kPeer, 40}), true},
        {"a bot count for another", Ev(FinishBotInitCountEventCode, false, {kMaster}), false},
        // The membership test of the owner reports.
        {"owner report for a member", Ev(FinishTransferOwnerEventCode, false, {kMaster}), true},
        {"owner report for a stranger", Ev(FinishRendererOwnerEventCode, false, {std::string("u9")}), false},
        // Shapes.
        {"an unknown code", Ev(99, true, {}), false},
        {"a move one value short", Ev(FishDirectionEventCode, false, {kPeer, RoomVec2{}, 0.0f, RoomVec2{}, 0.0f, 0.0f}), false},
        {"a move with a text for a number", Ev(FishDirectionEventCode, false, {kPeer, RoomVec2{}, std::string("x"), RoomVec2{}, 0.0f, 0.0f, 0.0}), false},
        {"a kill that is not JSON", Ev(FishKilledEventCode, true, {kPeer, kJson, std::string("{not json")}), false},
        {"a kill with a bare JSON number", Ev(FishKilledEventCode, true, {kPeer, kJson, std::string("42")}), false},
        {"an empty id", Ev(FishPassiveSkill, true, {std::string()}), false},
        {"a huge id", Ev(FishPassiveSkill, true, {std::string(200, 'a')}), false},
        {"a non-finite position", Ev(FishPassiveSkillSpawnObject, true, {kPeer, 5, RoomVec3{std::numeric_limits<float>::infinity(), 0, 0}, RoomVec3{}}), false},
        {"a non-finite clock", Ev(FishRushEventCode, false, {kPeer, true, std::nan("")}), false},
    };
    for (const Case& c : cases) {
        // A new guard for each row, since a guard remembers the start and end of a match.
        RoomEventGuard guard;
        std::string why;
        // Taken from the event, so the context always describes the same sender.
        bool fromMaster = c.event.senderWasMaster;
        EXPECT_EQ(guard.Accept(c.event, Ctx(fromMaster), why), c.accepted) << c.what << ": " << why;
        // A refusal must give its reason. The text starts empty for each row, so one left from an
        // earlier row cannot pass for it.
        if (!c.accepted) EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(RoomEventGuard, TheStartAndItsEndComeOncePerMatchFromTheMaster) {
    RoomEventGuard guard;
    std::string why;
    RoomEvent start = Ev(ShowLoadingGameplayEventCode, true, {std::string("[]")});
    RoomEvent finish = Ev(HideLoadingGameplayEventCode, true, {});
    // The sender and the shape are right here, so only the missing start can refuse it.
    EXPECT_FALSE(guard.Accept(finish, Ctx(true), why)) << "no match is loading";
    // A refused start must leave no mark, or the master's real start on the next line would count
    // as the second.
    EXPECT_FALSE(guard.Accept(Ev(ShowLoadingGameplayEventCode, false, {std::string("[]")}), Ctx(false), why));
    EXPECT_TRUE(guard.Accept(start, Ctx(true), why));
    EXPECT_FALSE(guard.Accept(start, Ctx(true), why)) << "a second start";
    // In the same way, the peer's refused end must not use up the master's.
    EXPECT_FALSE(guard.Accept(Ev(HideLoadingGameplayEventCode, false, {}), Ctx(false), why));
    EXPECT_TRUE(guard.Accept(finish, Ctx(true), why));
    EXPECT_FALSE(guard.Accept(finish, Ctx(true), why)) << "a second end";
    // The same guard goes on to the next match, so its marks have to be cleared before a start can
    // pass again.
    guard.ResetMatch();
    EXPECT_TRUE(guard.Accept(start, Ctx(true), why)) << "the next match";
}

TEST(RoomEventGuard, TheRoomIsAbandonedOnlyWhileTheMatchLoads) {
    RoomEventGuard guard;
    std::string why;
    // Sent by a peer, so being the master is not a condition for this event.
    RoomEvent leave = Ev(HostLeaveEventCode, false, {});
    EXPECT_FALSE(guard.Accept(leave, Ctx(false, false), why)) << "a running match goes on";
    // No start event went through this guard, so the loading flag of the context is enough.
    EXPECT_TRUE(guard.Accept(leave, Ctx(false, true), why)) << "while loading";
    RoomEventGuard::Context saw = Ctx(false, false);
    // Loading is false again here, so this flag alone lets the event through.
    saw.sawLeaveWhileLoading = true;
    EXPECT_TRUE(guard.Accept(leave, saw, why)) << "this client saw the leave itself";
    // The context is the one accepted above, so the extra value is what gets it refused.
    EXPECT_FALSE(guard.Accept(Ev(HostLeaveEventCode, false, {kPeer}), Ctx(false, true), why)) << "carries nothing";
}

}  // namespace
