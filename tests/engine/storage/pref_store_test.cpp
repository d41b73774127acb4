// The preference store: typed values, the file's number kinds, the crash-safe
// flush and recovery from a damaged file.
#include "engine/core/log.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/pref_codec.h"
#include "engine/storage/pref_store.h"

#include "../../support/no_override.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <functional>
#include <string>
#include <vector>


using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("bladefin-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        fs::remove_all(folder);
    }
    std::string Text(const fs::path& path) {
        std::string out;
        DurableFile::Read(path, out);
        return out;
    }
    void Overwrite(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path folder;
};

}  // namespace

TEST(PrefStoreMemory, TypedValuesKindsAndDeletion) {
    PrefStore store;
    store.SetInt("count", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Fin");
    EXPECT_EQ(store.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("name"), "Fin");
    // A key read as another kind, or missing, gives the default.
    EXPECT_EQ(store.GetInt("volume", -7), -7);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_EQ(store.KindOf("volume"), PrefKind::Float);
    // Setting a key again may change its kind.
    store.SetString("count", "three");
    EXPECT_EQ(store.KindOf("count"), PrefKind::Text);

    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("volume"));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.Flush());  // no folder: nothing to write, not a failure
}

TEST_F(PrefFolder, IntegersAndFloatsKeepTheirKindsThroughTheFile) {
    {
        PrefStore store(folder);
        store.SetInt("b_int", 1);
        store.SetFloat("a_float", 1.0f);
        store.SetFloat("c_tenth", 0.1f);
        store.SetFloat("d_big", 1e20f);
        store.SetInt("e_min", INT32_MIN);
        store.SetString("f_text", "say \"hi\" \xC3\xA9");
        ASSERT_TRUE(store.Flush());
    }
    std::string text = Text(folder / "prefs.json");
    EXPECT_NE(text.find("\"a_float\": 1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"b_int\": 1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"c_tenth\": 0.1,"), std::string::npos) << text;
    EXPECT_LT(text.find("a_float"), text.find("b_int"));  // stable key order

    PrefStore again(folder);
    EXPECT_EQ(again.KindOf("a_float"), PrefKind::Float);
    EXPECT_EQ(again.KindOf("b_int"), PrefKind::Int);
    EXPECT_EQ(again.GetFloat("a_float"), 1.0f);
    EXPECT_EQ(again.GetFloat("c_tenth"), 0.1f);
    EXPECT_EQ(again.GetFloat("d_big"), 1e20f);
    EXPECT_EQ(again.GetInt("e_min"), INT32_MIN);
    EXPECT_EQ(again.GetString("f_text"), "say \"hi\" \xC3\xA9");
}

TEST_F(PrefFolder, FlushKeepsThePreviousGoodFileAsBackup) {
    PrefStore store(folder);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Flush());
    store.SetInt("coins", 20);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 20);
    fs::remove(folder / "prefs.json");
    // With the current file gone (a cut between the two renames) the backup is used.
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 10);
}

TEST_F(PrefFolder, TruncatedFileFallsBackToBackupAndIsKept) {
    {
        PrefStore store(folder);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Flush());
        store.SetInt("coins", 20);
        store.SetString("name", "Fin");
        ASSERT_TRUE(store.Flush());
    }
    std::string whole = Text(folder / "prefs.json");
    std::string cut = whole.substr(0, whole.size() / 2);
    Overwrite(folder / "prefs.json", cut);

    PrefStore store(folder);
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(Text(folder / "prefs.json.unreadable"), cut);

    // The next flush must not push the damaged file over the only good copy.
    store.SetInt("coins", 11);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 11);
    fs::remove(folder / "prefs.json");
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 10);
}

TEST_F(PrefFolder, FirstUnreadableTextIsNeverOverwritten) {
    Overwrite(folder / "prefs.json", "{\"a\": 1");
    { PrefStore store(folder); }
    { PrefStore store(folder); }  // the same damage again is not kept twice
    Overwrite(folder / "prefs.json", "garbage");
    { PrefStore store(folder); }
    EXPECT_EQ(Text(folder / "prefs.json.unreadable"), "{\"a\": 1");
    EXPECT_EQ(Text(folder / "prefs.json.unreadable.last"), "garbage");
}

TEST_F(PrefFolder, CompleteTemporaryFileFromACutFlushIsNewest) {
    {
        PrefStore store(folder);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Flush());
    }
    // A flush cut off after its marker and before its rename: the marker vouches for the text.
    std::string newer = PrefCodec::Encode(PrefValues{{"coins", 30}});
    Overwrite(folder / "prefs.json.tmp", newer);
    Overwrite(folder / "prefs.json.tmp.done", PrefCodec::CompletionMark(newer));
    {
        PrefStore store(folder);
        EXPECT_EQ(store.GetInt("coins"), 30);
        ASSERT_TRUE(store.Flush());  // completes the cut flush
    }
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 30);
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp.done"));
}

// A temporary file is taken only with a marker that matches it, never because it
// parses: a stray one holding {} once became the newest save, and one session
// later both prefs.json and its backup were empty.
TEST_F(PrefFolder, TemporaryFileWithoutItsMarkerIsNoSave) {
    struct Case {
        const char* name;
        std::string tmp;
        std::string mark;  // empty: no marker
    };
    const std::string other = PrefCodec::Encode(PrefValues{{"coins", 99}});
    const Case cases[] = {
        {"stray {} without a marker", "{}", ""},
        {"stray {} with another text's marker", "{}", PrefCodec::CompletionMark(other)},
        {"a whole text without a marker", other, ""},
        {"a write cut short under an old marker", other.substr(0, other.size() - 3), PrefCodec::CompletionMark(other)},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            PrefStore store(folder);
            store.SetInt("coins", 10);
            store.SetString("name", "Fin");
            ASSERT_TRUE(store.Flush());
        }
        Overwrite(folder / "prefs.json.tmp", c.tmp);
        if (!c.mark.empty()) Overwrite(folder / "prefs.json.tmp.done", c.mark);
        {
            PrefStore store(folder);
            EXPECT_EQ(store.GetInt("coins"), 10) << c.name;
            EXPECT_EQ(store.GetString("name"), "Fin") << c.name;
            store.SetInt("coins", 11);
            ASSERT_TRUE(store.Flush()) << c.name;
        }
        // A session later the document and its backup are both the player's.
        PrefStore later(folder);
        EXPECT_EQ(later.GetInt("coins"), 11) << c.name;
        EXPECT_EQ(later.GetString("name"), "Fin") << c.name;
        fs::remove(folder / "prefs.json");
        EXPECT_EQ(PrefStore(folder).GetString("name"), "Fin") << c.name;
    }
}

// One key of the wrong type once made the whole file unreadable: now that key
// takes its default (it is absent), is logged, every other key is kept, and the
// whole text is kept beside. The partly bad file never replaces the backup.
TEST_F(PrefFolder, OneBadKeyCostsOnlyItself) {
    {
        PrefStore store(folder);
        store.SetInt("coins", 2);
        ASSERT_TRUE(store.Flush());
        store.SetInt("coins", 3);
        ASSERT_TRUE(store.Flush());  // the backup now holds 2
    }
    const std::string bad = "{\"IsFinishTutorial\": true, \"coins\": 5, \"gone\": null, \"list\": [1], "
                            "\"huge\": 1e300, \"name\": \"Fin\", \"volume\": 0.5}";
    Overwrite(folder / "prefs.json", bad);
    std::vector<std::string> errors;
    Log::SetListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    PrefStore store(folder);
    Log::SetListener(nullptr);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "Fin");
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store.HasKey("IsFinishTutorial"));
    EXPECT_EQ(store.GetInt("IsFinishTutorial", 0), 0);
    EXPECT_EQ(store.Keys().size(), 3u);
    EXPECT_EQ(Text(folder / "prefs.json.unreadable"), bad);
    for (const char* key : {"IsFinishTutorial", "gone", "list", "huge"}) {
        bool named = false;
        for (const std::string& e : errors) named = named || e.find(std::string("\"") + key + "\"") != std::string::npos;
        EXPECT_TRUE(named) << key;
    }

    store.SetInt("coins", 6);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 6);
    EXPECT_EQ(PrefStore(folder).GetString("name"), "Fin");
    fs::remove(folder / "prefs.json");
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 2);  // the old whole copy, not the partly bad one
}

// A folder that cannot be written: the flush fails, is counted, and keeps the values
// pending; once the folder can be written again the next flush saves everything.
TEST_F(PrefFolder, UnwritableFolderCountsFailuresAndKeepsTrying) {
    {
        PrefStore store(folder);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Flush());
    }
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    const Case cases[] = {
        {"read-only folder", [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(folder, fs::perms::owner_all); }},
        // The temporary file's writes fail as on a full disk.
        {"full disk", [&] { fs::create_symlink("/dev/full", folder / "prefs.json.tmp"); },
         [&] { fs::remove(folder / "prefs.json.tmp"); }},
    };
    for (const Case& c : cases) {
        PrefStore store(folder);
        store.SetInt("coins", 20);
        c.breakIt();
        {
            NoOverride asAPlayer;
            EXPECT_FALSE(store.Flush()) << c.name;
            EXPECT_EQ(store.FlushFailures(), 1) << c.name;
            // A failed try leaves no marker behind that could vouch for a save.
            EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp.done")) << c.name;
        }
        c.mendIt();
        EXPECT_EQ(PrefStore(folder).GetInt("coins"), 10) << c.name;  // the last good file is untouched
        EXPECT_TRUE(store.Flush()) << c.name;
        EXPECT_EQ(store.FlushFailures(), 0) << c.name;
        EXPECT_EQ(PrefStore(folder).GetInt("coins"), 20) << c.name;
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Flush());
    }
}

TEST(PrefCodec, TakesOnlyAnObjectAndDropsTheKeysThatDoNotRead) {
    for (const char* text : {"{\"a\": 1", "[1]", "\"a\"", ""}) {
        PrefValues values{{"kept", 1}};
        std::string error;
        EXPECT_FALSE(PrefCodec::Decode(text, values, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(values.size(), 1u) << text;  // untouched on failure
    }
    const char* bad[] = {"true", "null", "[1]", "{\"b\": 1}", "2147483648", "-2147483649", "1e300"};
    for (const char* value : bad) {
        std::string text = std::string("{\"a\": ") + value + ", \"b\": 2}";
        PrefValues values;
        std::string error;
        std::vector<std::string> dropped;
        ASSERT_TRUE(PrefCodec::Decode(text, values, error, &dropped)) << text;
        EXPECT_EQ(values.size(), 1u) << text;
        EXPECT_EQ(std::get<std::int32_t>(values.at("b")), 2) << text;
        ASSERT_EQ(dropped.size(), 1u) << text;
        EXPECT_EQ(dropped[0].rfind("\"a\" ", 0), 0u) << dropped[0];
    }
}
