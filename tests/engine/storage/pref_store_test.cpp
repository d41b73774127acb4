// The preference store: typed values, the file's number kinds, the crash-safe
// flush and recovery from a damaged file.
#include "engine/core/log.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/pref_codec.h"
#include "engine/storage/pref_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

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
    PrefValues newer{{"coins", 30}};
    Overwrite(folder / "prefs.json.tmp", PrefCodec::Encode(newer));
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 30);
    // A half-written one is ignored.
    Overwrite(folder / "prefs.json.tmp", "{\"coins\": 4");
    EXPECT_EQ(PrefStore(folder).GetInt("coins"), 10);
}

TEST(PrefCodec, RejectsAnythingButAFlatObjectOfNumbersAndTexts) {
    const char* bad[] = {"{\"a\": 1", "[1]", "{\"a\": true}", "{\"a\": null}", "{\"a\": [1]}",
                         "{\"a\": 2147483648}", "{\"a\": -2147483649}", "{\"a\": 1e300}", ""};
    for (const char* text : bad) {
        PrefValues values{{"kept", 1}};
        std::string error;
        EXPECT_FALSE(PrefCodec::Decode(text, values, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(values.size(), 1u) << text;  // untouched on failure
    }
}
