// Record JSON: the written form, the zeroed field-by-field reading of saved
// documents and the reading over defaults of configuration, with its
// all-or-nothing failures.
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace engine::serial;

namespace {

// Declares sample records through field lists and checks how they are written to JSON and read
// back in two ways. ReadZeroed starts from zero values, skips whatever does not read and lists it
// in faults. ReadOver starts from the record's present values and refuses the whole text on a
// fault, leaving the record alone. Gadget mixes plain values, an enum, a nested record, lists and
// an optional, with defaults such as 5 and "gadget" that tell a kept default from a zeroed field.
enum class Tint : int { Red = 0, Blue = 7 };

// Each entry gives a type, a name and a default, which ENGINE_FIELDS turns into members. The order
// of entries is also the order in which ToJson writes them.
#define PART_FIELDS(F) F(int, size, 3) F(std::string, label, "part")
struct Part {
    ENGINE_FIELDS(Part, PART_FIELDS)
};

// A blank default leaves the type's own: main starts as size 3 and "part", parts as an empty list.
// Braces do not shield commas from the preprocessor, so the default of tags reaches F as two
// arguments and F has to accept a variable number.
#define GADGET_FIELDS(F)                                                   \
    F(bool, on, true)                                                      \
    F(int, count, 5)                                                       \
    F(std::int64_t, stamp, 0)                                              \
    F(float, speed, 1.5f)                                                  \
    F(std::string, name, "gadget")                                         \
    F(Tint, tint, Tint::Blue)                                              \
    F(Part, main, )                                                        \
    F(std::vector<std::string>, tags, {"a", "b"})                          \
    F(std::vector<Part>, parts, )                                          \
    F(std::optional<Part>, spare, Part{})
struct Gadget {
    ENGINE_FIELDS(Gadget, GADGET_FIELDS)
};

}  // namespace

TEST(RecordJson, WritesCompactTextInDeclarationOrder) {
    Gadget g;
    // Too large for 32 bits, so a stamp narrowed to int on the way out would show.
    g.stamp = 63839664000;
    g.speed = 0.1f;
    g.parts = {Part{1, "x"}};
    // An empty optional is written as null; its key is not left out.
    g.spare.reset();
    EXPECT_EQ(ToJson(g),
              "{\"on\":true,\"count\":5,\"stamp\":63839664000,\"speed\":0.1,\"name\":\"gadget\",\"tint\":7,"
              "\"main\":{\"size\":3,\"label\":\"part\"},\"tags\":[\"a\",\"b\"],"
              "\"parts\":[{\"size\":1,\"label\":\"x\"}],\"spare\":null}");
}

TEST(RecordJson, RoundTripKeepsEveryValue) {
    Gadget g;
    g.on = false;
    // Spelt as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    g.count = -2147483647 - 1;
    g.stamp = INT64_MAX;
    g.speed = 3.14159f;
    g.name = "\xE3\x81\x95\xE3\x81\x8B\xE3\x81\xAA \"quoted\"\n";
    g.tint = static_cast<Tint>(42);  // numbers without a name survive too
    g.tags = {"x", "x", ""};         // repeats kept
    g.parts = {Part{1, "p"}, Part{2, "q"}};
    Gadget back;
    ASSERT_TRUE(ReadZeroed(ToJson(g), back));
    EXPECT_EQ(ToJson(back), ToJson(g));
    // Checked directly as well, since a loss in writing could give the same text on both sides of
    // the comparison above.
    EXPECT_EQ(back.speed, 3.14159f);
    EXPECT_EQ(back.stamp, INT64_MAX);
}

TEST(RecordJson, ZeroedReadingIgnoresConstructorValues) {
    Gadget g;
    // The text gives only count and parts, so a surviving constructor value such as speed 1.5 or
    // tint Blue would be caught below. The unknown key is skipped together with its nested
    // content.
    ASSERT_TRUE(ReadZeroed(R"({"count":9,"parts":[{"label":"only"}],"unknown":{"deep":[1]}})", g));
    EXPECT_EQ(g.count, 9);
    EXPECT_FALSE(g.on);
    EXPECT_EQ(g.speed, 0.0f);
    EXPECT_EQ(g.name, "");
    EXPECT_EQ(g.tint, Tint::Red);
    EXPECT_EQ(g.main.size, 0);
    EXPECT_EQ(g.main.label, "");
    EXPECT_TRUE(g.tags.empty());
    EXPECT_FALSE(g.spare.has_value());
    ASSERT_EQ(g.parts.size(), 1u);
    EXPECT_EQ(g.parts[0].size, 0);  // list elements are zeroed too
    EXPECT_EQ(g.parts[0].label, "only");
}

TEST(RecordJson, ReadingOverDefaultsReplacesWholeAndTellsNullFromAbsent) {
    Gadget g;
    // An integer is accepted for the float speed. Null empties a text or an optional here, but for
    // a bool it is a fault, as the next test shows.
    ASSERT_TRUE(ReadOver(R"({"count":1,"tags":["z"],"main":{"label":"m"},"name":null,"spare":null,"speed":2})", g));
    EXPECT_EQ(g.count, 1);
    EXPECT_TRUE(g.on);  // absent: default kept
    EXPECT_EQ(g.speed, 2.0f);
    EXPECT_EQ(g.tags, std::vector<std::string>{"z"});  // replaced, not merged
    EXPECT_EQ(g.main.label, "m");
    EXPECT_EQ(g.main.size, 3);  // a replaced record starts from its own defaults
    EXPECT_EQ(g.name, "");      // null: nothing
    EXPECT_FALSE(g.spare.has_value());

    Gadget h;
    // The value 99 separates the possible outcomes: merging would leave 99, zeroing would give 0
    // and starting from Part's defaults gives 3.
    h.main.size = 99;
    ASSERT_TRUE(ReadOver(R"({"main":{"label":"n"},"parts":[{}]})", h));
    EXPECT_EQ(h.main.size, 3);  // not merged with what was there
    ASSERT_EQ(h.parts.size(), 1u);
    EXPECT_EQ(h.parts[0].label, "part");
}

TEST(RecordJson, WrongTypeOrRangeFailsTheWholeReadOverAndLeavesTheRecord) {
    // The numbers sit past their limits: 2147483648 is one above the largest int, 1e300 overflows
    // a float and 18446744073709551615 exceeds a signed 64-bit integer. An enum takes no 2.0, even
    // though the value is whole. The last three texts fail as documents: a root that is no object,
    // a missing brace and no text at all.
    const char* bad[] = {
        R"({"count":"5"})",        R"({"count":1.5})",         R"({"count":2147483648})",
        R"({"on":1})",             R"({"on":null})",           R"({"name":5})",
        R"({"tags":"a"})",         R"({"tags":[1]})",          R"({"main":[]})",
        R"({"parts":[{"size":true}]})", R"({"speed":"fast"})", R"({"speed":1e300})",
        R"({"tint":2.0})",         R"({"stamp":18446744073709551615})",
        R"([1,2])",                R"({"count":1)",            "",
    };
    for (const char* text : bad) {
        Gadget g;
        // Differs from the default 5, so both a partial write and a reset to defaults would be
        // noticed.
        g.count = 77;
        ReadResult over = ReadOver(text, g);
        EXPECT_FALSE(over) << text;
        EXPECT_FALSE(over.error.empty()) << text;
        EXPECT_EQ(g.count, 77) << text;
        EXPECT_EQ(g.name, "gadget") << text;
    }
    Gadget g;
    ReadResult r = ReadOver(R"({"parts":[{},{"label":3}]})", g);
    EXPECT_EQ(r.error, "parts[1].label: expected a text");
}

// A value that does not read costs only itself: its field stays at zero and is
// named with its path, the other fields are kept, nested records are read field
// by field and a list keeps the elements that read. Only a text that is not an
// object fails, and leaves the record as it was.
TEST(RecordJson, ZeroedReadingSkipsOnlyTheValuesThatDoNotRead) {
    struct Case {
        const char* text;
        int count;
        std::string name;
        std::vector<std::string> tags;
        std::vector<std::string> faults;
    };
    // Faults come in the order the fields are declared, not the order of the text: in the fourth
    // row tags stands before name, yet the fault of name is listed first. A fraction is not
    // rounded, so 400.5 leaves count at 0.
    const Case cases[] = {
        {R"({"count":400.5,"name":"kept","tags":["a"]})", 0, "kept", {"a"}, {"count: expected an integer"}},
        {R"({"count":null,"name":"kept"})", 0, "kept", {}, {"count: expected an integer"}},
        {R"({"count":4,"name":"kept","tags":[1,2]})", 4, "kept", {}, {"tags[0]: expected a text", "tags[1]: expected a text"}},
        {R"({"count":4,"tags":["a",3,"b"],"name":7})", 4, "", {"a", "b"}, {"name: expected a text", "tags[1]: expected a text"}},
        {R"({"count":2147483648,"name":"kept","main":[]})", 0, "kept", {}, {"count: integer out of range", "main: expected an object"}},
        {R"({"count":3,"name":"kept"})", 3, "kept", {}, {}},
    };
    for (const Case& c : cases) {
        Gadget g;
        ReadResult r = ReadZeroed(c.text, g);
        // The result is true even with faults. It tells only that the text was a readable object,
        // so a caller that cares about skipped values has to look at faults.
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(g.count, c.count) << c.text;
        EXPECT_EQ(g.name, c.name) << c.text;
        EXPECT_EQ(g.tags, c.tags) << c.text;
        EXPECT_EQ(r.faults, c.faults) << c.text;
    }

    Gadget g;
    // Fault paths count elements as they stand in the text, so the 5 is parts[1] although
    // {"size":3} takes index 1 in the finished list. A spare with a bad size is still present,
    // with size 0.
    ReadResult r = ReadZeroed(
        R"({"main":{"size":"big","label":"m"},"parts":[{"size":1,"label":2},5,{"size":3}],"spare":{"size":true},"speed":1e300,"on":true})", g);
    ASSERT_TRUE(r);
    EXPECT_TRUE(g.on);
    EXPECT_EQ(g.speed, 0.0f);
    EXPECT_EQ(g.main.size, 0);
    EXPECT_EQ(g.main.label, "m");
    ASSERT_EQ(g.parts.size(), 2u);  // the 5 is no record and is left out
    EXPECT_EQ(g.parts[0].size, 1);
    EXPECT_EQ(g.parts[0].label, "");
    EXPECT_EQ(g.parts[1].size, 3);
    ASSERT_TRUE(g.spare.has_value());
    EXPECT_EQ(g.spare->size, 0);
    EXPECT_EQ(r.faults, (std::vector<std::string>{"speed: number out of range", "main.size: expected an integer",
                                                  "parts[0].label: expected a text", "parts[1]: expected an object",
                                                  "spare.size: expected an integer"}));

    // Zeroing must not reach the caller's record before the text has proved to be an object, or
    // these would lose their 77.
    for (const char* text : {R"([1,2])", R"({"count":1)", ""}) {
        Gadget kept;
        kept.count = 77;
        EXPECT_FALSE(ReadZeroed(text, kept)) << text;
        EXPECT_EQ(kept.count, 77) << text;
        EXPECT_EQ(kept.name, "gadget") << text;
    }
}
