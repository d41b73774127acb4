// The comma-separated reader: cells, headers, field matching and conversion.
#include "framework/readers/csv_util.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

using GFramework::Utils::CsvError;
using GFramework::Utils::CsvUtil;
using testing_support::LogLines;

namespace {

// Exercises CsvUtil from the smallest piece upward: splitting a line into cells, turning a header
// into a name-to-column map, then loading and saving whole RoadRow objects. The field list gives
// RoadRow several convertible kinds with defaults, so a test can tell a filled field from one left
// alone. Most loads go through Read, which wraps text in a stream. A test that inspects warnings
// creates its LogLines before loading, because that object collects only what is logged while it
// lives.
#define STEP_KIND_VALUES(V) V(Fish, 0) V(Blade, 1) V(Coin, 5)
GFRAMEWORK_ENUM(StepKind, STEP_KIND_VALUES)

#define ROAD_ROW_FIELDS(F)           \
    F(std::string, id)               \
    F(std::string, note, "untouched") \
    F(int, level, -1)                \
    F(int, fragmentRequire, 0)       \
    F(float, scale, 1.0f)            \
    F(bool, loop, false)             \
    F(StepKind, kind, StepKind::Fish)

struct RoadRow {
    ENGINE_FIELDS(RoadRow, ROAD_ROW_FIELDS)
};

std::vector<RoadRow> Read(const std::string& text, bool strict = true) {
    std::istringstream in(text);
    return CsvUtil::LoadObjects<RoadRow>(in, strict);
}

}  // namespace

TEST(CsvUtil, CellsFollowTheCellExpression) {
    // Each case pairs a raw line with its exact cells. In the case that starts with a quoted a and
    // has one quote too many, the quoted part ends at the second quote and the leftover quote
    // becomes a cell of its own.
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"a,,c", {"a", "", "c"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",2", {"say \"\"hi\"\"", "2"}},  // doubled quotes stay doubled
        {",b", {"", "b"}},
        {"a,", {"a"}},                                      // no cell after a last comma
        {"", {}},
        {" a , b", {" a ", " b"}},
        {"\"\",x", {"\"\"", "x"}},                          // an empty quoted cell is read as it stands
        {"\"open,x", {"\"open", "x"}},                      // an unclosed quote is plain text
        {"\"a\"\"", {"a", "\""}},
        {"ab\"c,d", {"ab\"c", "d"}},
    };
    for (auto& c : cases) EXPECT_EQ(CsvUtil::EnumerateCsvLine(c.line), c.cells) << c.line;
}

TEST(CsvUtil, HeaderSkipsCommentColumnsAndBlanks) {
    // The numbers are positions in the raw line, so the skipped #note still takes up column 1 and
    // Level stays at 2. Spaces go even from inside a name, but its case is kept; matching to field
    // names ignores case later.
    CsvUtil::Header expect = {{"id", 0}, {"Level", 2}, {"FragmentRequire", 3}};
    EXPECT_EQ(CsvUtil::ParseHeader("id,#note,Level, Fragment Require "), expect);

    LogLines log;
    auto rows = Read("id,#note,Level\nshark,never read,4\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "shark");
    EXPECT_EQ(rows[0].level, 4);         // "Level" filled `level`
    EXPECT_EQ(rows[0].note, "untouched"); // the comment column is never read
}

TEST(CsvUtil, RowsConvertWithInvariantRules) {
    LogLines log;
    // The carriage returns must not spoil the last column, or "blade" would fail to convert. An
    // enum cell may be a name in another case (blade) or a number (5 gives Coin).
    auto rows = Read(
        "ID,level,fragment require,scale,loop,kind\r\n"
        "\"nemo, the second\",+3, 30 ,-1.5e1,TRUE,blade\r\n"
        "x,0,0,.25,false,5\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "nemo, the second");
    EXPECT_EQ(rows[0].level, 3);
    EXPECT_EQ(rows[0].fragmentRequire, 30);
    // Exact comparison is fine here: -1.5e1 is -15, which a float holds exactly, as it does 0.25
    // below.
    EXPECT_EQ(rows[0].scale, -15.0f);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_EQ(rows[0].kind, StepKind::Blade);
    EXPECT_EQ(rows[1].scale, 0.25f);
    EXPECT_FALSE(rows[1].loop);
    EXPECT_EQ(rows[1].kind, StepKind::Coin);
    EXPECT_TRUE(log.warnings.empty());
}

TEST(CsvUtil, MissingCellsWarnInStrictModeAndKeepDefaults) {
    LogLines log;
    auto rows = Read("id,level,scale\nshark\n\n", true);
    ASSERT_EQ(rows.size(), 2u);  // a blank line is a row too
    EXPECT_EQ(rows[0].level, -1);
    EXPECT_EQ(rows[0].scale, 1.0f);
    // One warning for each missing cell: "shark" lacks level and scale (2), and the blank line
    // lacks id, level and scale (3).
    ASSERT_EQ(log.warnings.size(), 5u);
    EXPECT_EQ(log.warnings[0], "CsvUtil: error parsing line 'shark': not enough fields");

    LogLines quiet;
    Read("id,level\nshark\n", false);
    EXPECT_TRUE(quiet.warnings.empty());
    EXPECT_TRUE(Read("").empty());
    EXPECT_TRUE(Read("id,level\n").empty());
}

TEST(CsvUtil, ACellThatCannotConvertEndsTheLoad) {
    LogLines log;
    // An empty cell is not a missing one: in "a,,2" the level cell exists but holds no number, so
    // the load throws instead of keeping -1.
    for (const char* text : {"id,level\na,seven\n", "id,level,scale\na,,2\n", "id,level\na,3.5\n", "loop\nyes\n",
                             "kind\nShark\n"})
        EXPECT_THROW(Read(text), CsvError) << text;
}

TEST(CsvUtil, LoadsFromAFileAndFailsOnAMissingOne) {
    LogLines log;
    // The process id keeps test runs that overlap from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("bladefin_csv_" + std::to_string(::getpid()) + ".csv");
    {
        std::ofstream out(path);
        out << "id,level\nturtle,2\n";
    }
    auto rows = CsvUtil::LoadObjects<RoadRow>(path.string(), true);
    // Removed before the assertions, so a failed one leaves no file behind, and the last load
    // below finds the path missing.
    std::filesystem::remove(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "turtle");
    EXPECT_THROW(CsvUtil::LoadObjects<RoadRow>(path.string(), true), CsvError);
}

TEST(CsvUtil, WritesWhatItReads) {
    LogLines log;
    RoadRow row;
    row.id = "nemo, the second";
    row.level = 7;
    row.scale = 0.5f;
    row.loop = true;
    row.kind = StepKind::Coin;
    std::ostringstream out;
    CsvUtil::SaveObject(row, out);
    // Columns follow the field list's order, only the cell with a comma is quoted, and the enum is
    // written by name.
    EXPECT_EQ(out.str(), "id,note,level,fragmentRequire,scale,loop,kind\n\"nemo, the second\",untouched,7,0,0.5,true,Coin\n");
    std::istringstream in(out.str());
    RoadRow back = CsvUtil::LoadObject<RoadRow>(in, true);
    EXPECT_EQ(back.id, row.id);
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.scale, 0.5f);
    EXPECT_TRUE(back.loop);
    EXPECT_EQ(back.kind, StepKind::Coin);
}
