// A journey's `expect`: paths into the dump with selectors, the comparisons, and
// the checks that must fail (a missing field, no match, a wrong type, bad usage).
#include "expectation.h"

#include <gtest/gtest.h>

#include <sstream>

using bladefin::CheckExpectation;

namespace {

// Holds a value for each rule tested: a zero and a false, ids kept as text beside numeric kills, a
// flag to select by, and a name of two words.
const char* kDump = R"({"ok": true, "scene": "GamePlay", "views": ["GUI_EndGameV2Handler"],
  "match": {"state": "Pausing", "clock": 0, "revives": 1,
            "player": {"kills": 3, "dead": false},
            "fish": [{"id": "0", "kills": 3, "boss": false},
                     {"id": "104", "kills": 0, "boss": true, "name": "Boss Reef"}]}})";

// Splits on runs of whitespace, so an empty line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

TEST(Expectation, HoldsOrFailsAsTheDumpShows) {
    // A path with no comparison holds when its value counts as true: clock is 0 and dead is false,
    // so both fail, while the player object passes. Indexes start at 0, so with two fish [1] is id
    // 104 and [2] finds nothing. A selector compares by text, so id=104 matches "104" and
    // boss=true matches the flag. size counts an array's entries or an object's keys.
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {
        {"match.player.kills >= 1", true},
        {"match.player.kills > 3", false},
        {"match.player.kills == 3", true},
        {"match.revives != 0", true},
        {"match.state == Pausing", true},
        {"match.state == End", false},
        {"match.fish[id=0].kills < 4", true},
        {"match.fish[id=104].kills <= 0", true},
        {"match.fish[boss=true]", true},
        {"match.fish[boss=true].name == Boss", false},  // one word of the name is not the name
        {"match.fish[1].id == 104", true},
        {"match.fish[2]", false},
        {"match.fish[id=105]", false},
        {"match.player.dead", false},
        {"match.clock", false},
        {"match.player", true},
        {"views has GUI_EndGameV2Handler", true},
        {"views has GUI_ReviveHandler", false},
        {"match.nothing", false},
        {"scene.deeper", false},
        {"match.state > 1", false},  // text is not ordered
        {"match.revives has 1", false},
        {"match.fish[id=0", false},
        {"match.player.kills >=", false},
        {"match.fish.size == 2", true},
        {"views.size == 1", true},
        {"match.player.size == 2", true},
        {"match.state.size", false},  // text has no size
    };
    for (const Case& c : cases) {
        auto result = CheckExpectation(kDump, Words(c.line));
        EXPECT_EQ(result.ok, c.ok) << c.line << ": " << result.message;
        // A failure without a message would leave a journey's log with nothing to go on.
        if (!result.ok) EXPECT_FALSE(result.message.empty()) << c.line;
    }
}

TEST(Expectation, SaysWhatItFoundWhenItFails) {
    auto result = CheckExpectation(kDump, Words("match.player.kills >= 5"));
    EXPECT_FALSE(result.ok);
    // The expectation itself has no 3 in it, so the digit can only come from the value found in
    // the dump.
    EXPECT_NE(result.message.find("3"), std::string::npos) << result.message;
    // A broken dump and an empty expectation are answered as failures, not thrown.
    EXPECT_FALSE(CheckExpectation("not json", Words("scene")).ok);
    EXPECT_FALSE(CheckExpectation(kDump, {}).ok);
}

TEST(Expectation, ComparesWithKeptNumbers) {
    // A $name is replaced by its kept number, with an optional whole offset. revives is 1, so
    // $coins-999, which is 1000 - 999 = 1, holds, and $coins-1000, which is 0, doesn't.
    const bladefin::KeptNumbers kept{{"kills", 3}, {"coins", 1000}};
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {
        {"match.player.kills == $kills", true},
        {"match.player.kills == $kills+1", false},
        {"match.player.kills > $kills-1", true},
        {"match.revives == $coins-999", true},
        {"match.revives == $coins-1000", false},
        {"match.player.kills == $nothing", false},  // never kept
        {"match.player.kills == $kills+", false},   // no offset
        {"match.player.kills == $kills*2", false},
    };
    for (const Case& c : cases) {
        auto result = CheckExpectation(kDump, Words(c.line), kept);
        EXPECT_EQ(result.ok, c.ok) << c.line << ": " << result.message;
    }
}

TEST(Expectation, KeepsOnlyNumbers) {
    std::string error;
    // The result is a number or nothing, and the reason for nothing goes into error. Text and a
    // missing field both give nothing.
    EXPECT_EQ(bladefin::NumberAt(kDump, "match.fish[id=0].kills", error), 3.0);
    EXPECT_FALSE(bladefin::NumberAt(kDump, "match.state", error));
    EXPECT_NE(error.find("not a number"), std::string::npos) << error;
    EXPECT_FALSE(bladefin::NumberAt(kDump, "match.nothing", error));
}
