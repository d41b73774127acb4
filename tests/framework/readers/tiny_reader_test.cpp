// The simple delimited reader: its flag and number rules, aliases and layout.
#include "framework/readers/tiny_reader.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

using testing_support::LogLines;

namespace {

// Checks TinyReader on single values first, then on a whole table loaded into Critter objects, and
// last on key and value lines. ParseField writes into an existing variable and can leave it alone,
// while GetValue builds a new result, so bad input is tried on both. The log is part of the
// contract: tests compare warning texts as well as values.
#define TINT_VALUES(V) V(Red, 0) V(Gold, 3)
GFRAMEWORK_ENUM(Tint, TINT_VALUES)

#define CRITTER_FIELDS(F)             \
    F(std::string, name)              \
    F(int, hp, 10)                    \
    F(float, speed, 1.0f)             \
    F(bool, boss, false)              \
    F(glm::vec3, spawn, glm::vec3(0)) \
    F(Tint, tint, Tint::Red)          \
    F(std::vector<int>, levels)       \
    F(std::vector<std::string>, tags)

struct Critter {
    // The alias ties the field hp to the column title "Hit Points"; the other fields are found
    // under their own names.
    ENGINE_FIELDS(Critter, CRITTER_FIELDS)
    static constexpr TinyName TinyNames[] = {{"hp", "Hit Points"}};
};

}  // namespace

TEST(TinyReader, FlagRules) {
    LogLines log;
    // Where a text should change the flag, start is the opposite of after, so a parser that did
    // nothing would fail. The words "true" and "True" leave the flag as it was and warn; an empty
    // text leaves it without a warning.
    struct Case {
        const char* text;
        bool start, after;
        bool warns;
    } cases[] = {
        {"1", false, true, false}, {"0", true, false, false}, {"x", true, false, false},
        {"true", false, false, true}, {"True", true, true, true}, {"", true, true, false},
    };
    for (auto& c : cases) {
        bool flag = c.start;
        std::size_t before = log.warnings.size();
        TinyReader::ParseField(flag, c.text);
        EXPECT_EQ(flag, c.after) << c.text;
        EXPECT_EQ(log.warnings.size() > before, c.warns) << c.text;
    }
    EXPECT_EQ(TinyReader::GetValue<bool>("1"), true);
    EXPECT_EQ(TinyReader::GetValue<bool>("true"), std::nullopt);
    // GetValue differs from ParseField here: "0" yields no value at all, while an empty text
    // yields false.
    EXPECT_EQ(TinyReader::GetValue<bool>("0"), std::nullopt);
    EXPECT_EQ(TinyReader::GetValue<bool>(""), false);
}

TEST(TinyReader, NumberVectorEnumAndListRules) {
    LogLines log;
    int hp = 10;
    TinyReader::ParseField(hp, "x7");
    EXPECT_EQ(hp, 10);
    EXPECT_EQ(log.warnings.back(), "Parse int fail: val x7");
    float speed = 2;
    TinyReader::ParseField(speed, "fast");
    EXPECT_EQ(speed, 2.0f);
    // Finding the prefix at position 0 makes this a starts-with test; the rest of the message is
    // left open.
    EXPECT_EQ(log.warnings.back().rfind("Unsupported type: ", 0), 0u);

    EXPECT_EQ(TinyReader::GetValue<int>("12"), 12);
    // With no earlier value to keep, a failed number becomes 0, where ParseField above kept 10.
    EXPECT_EQ(TinyReader::GetValue<int>("twelve"), 0);
    EXPECT_EQ(log.warnings.back(), "Parse int fail: val twelve");
    EXPECT_EQ(TinyReader::GetValue<float>("1.5x"), 0.0f);
    EXPECT_EQ(log.warnings.back(), "Parse float fail: val 1.5x");
    EXPECT_EQ(TinyReader::GetValue<std::string>(" as is "), " as is ");
    EXPECT_EQ(TinyReader::GetValue<Tint>("Gold"), Tint::Gold);
    EXPECT_EQ(TinyReader::GetValue<Tint>("gold"), std::nullopt);

    EXPECT_EQ(TinyReader::GetVector3("1, 2.5,-3"), glm::vec3(1, 2.5f, -3));
    // A bad part counts as 0 and the others survive, but a wrong number of parts gives up the
    // whole vector.
    EXPECT_EQ(TinyReader::GetVector3("1,x,3"), glm::vec3(1, 0, 3));
    EXPECT_EQ(TinyReader::GetVector3("1,2"), glm::vec3(0));
    glm::vec3 kept(4, 5, 6);
    TinyReader::ParseField(kept, "1,2,3,4");
    EXPECT_EQ(kept, glm::vec3(4, 5, 6));
}

TEST(TinyReader, LoadMatchesColumnsByNameOrAlias) {
    LogLines log;
    const char* text =
        "name | | Hit Points | speed | boss | spawn | tint | levels | tags | unknown\n"
        " shark | 30 | 1.5 | 1 | 1,2,3 | Gold | 1,x,3 | a,,b | ignored\n"
        "\n"
        "nemo | | 2 | 0 | 1,2 | Blue | | | | extra\n";
    // Only the header drops empty cells. Its nine remaining names match the nine cells of the
    // shark row one to one, while the empty second cell of the nemo row keeps its place and falls
    // to hp. The blank line makes no row.
    auto rows = TinyReader::Load<Critter>(text, '|');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "shark");
    EXPECT_EQ(rows[0].hp, 30);  // the empty header cell was dropped, so cells shift to it
    EXPECT_EQ(rows[0].speed, 1.5f);
    EXPECT_TRUE(rows[0].boss);
    EXPECT_EQ(rows[0].spawn, glm::vec3(1, 2, 3));
    EXPECT_EQ(rows[0].tint, Tint::Gold);
    EXPECT_EQ(rows[0].levels, (std::vector<int>{1, 3}));
    EXPECT_EQ(rows[0].tags, (std::vector<std::string>{"a", "b"}));

    EXPECT_EQ(rows[1].name, "nemo");
    EXPECT_EQ(rows[1].hp, 10);   // empty: untouched
    EXPECT_EQ(rows[1].speed, 2.0f);
    EXPECT_FALSE(rows[1].boss);
    EXPECT_EQ(rows[1].spawn, glm::vec3(0));  // two parts: untouched
    EXPECT_EQ(rows[1].tint, Tint::Red);      // no such value
    // The nemo row has ten cells for nine names, so just "extra" is out of range.
    EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(), "Songthing wrong, value out of attribute range"), 1);
    ASSERT_FALSE(log.infos.empty());
    // The log line shows the column title, not the field name hp.
    EXPECT_EQ(log.infos[0].rfind("line[1]: name: shark - Hit Points: 30 - ", 0), 0u);

    EXPECT_TRUE(TinyReader::Load<Critter>("", ',').empty());
    EXPECT_TRUE(TinyReader::Load<Critter>("name,hp", ',').empty());
}

TEST(TinyReader, HorizontalData) {
    auto pairs = TinyReader::GetHorizontalData(" title = Bladefin \nurl=a=b\n\nalone\n", '=');
    // Text after the first separator is split again and joined without it, so "a=b" becomes "ab".
    // A line with no separator keeps its key with an empty value.
    std::vector<std::pair<std::string, std::string>> expect = {{"title", "Bladefin"}, {"url", "ab"}, {"alone", ""}};
    EXPECT_EQ(pairs, expect);
}
