// String tables per locale, the selected locale, missing keys, arguments, and
// labels that follow a locale change.
#include "engine/localization/localization.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "../ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes small string tables to a temporary folder, loads them into the one shared Localization
// and checks lookups, fallbacks and labels against them. Since that instance outlives a test, it
// is cleared both before and after. Logged errors are gathered in `errors`, which tests empty just
// before the step whose reports they count. Files added later take effect only with another
// LoadFolder.
struct LocalizationTest : ::testing::Test {
    uitest::TempContent content;
    Localization& loc = Localization::Instance();
    std::vector<std::string> errors;
    void SetUp() override {
        loc.Clear();
        // ID_ONLY_EN is left out of the other locales on purpose, to give the fallback something
        // to find.
        content.Write("strings/en.json", R"({"ID_GUI_OK": "OK", "ID_COINS": "{0} coins of {1}", "ID_ONLY_EN": "English"})");
        content.Write("strings/ja.json", R"({"ID_GUI_OK": "はい", "ID_COINS": "コイン {0} / {1}"})");
        content.Write("strings/ko.json", R"({"ID_GUI_OK": "확인", "ID_COINS": "{0}/{1} 코인"})");
        content.Write("strings/vi.json", R"({"ID_GUI_OK": "Đồng ý", "ID_COINS": "{0} xu / {1}"})");
        // The listener holds `this`, so TearDown has to take it away before the fixture is gone.
        Log::SetListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        // Quiet does not keep messages from the listener, so errors are still gathered.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Log::SetQuiet(false);
        loc.Clear();
    }
};

}  // namespace

TEST_F(LocalizationTest, ReadsEveryLocaleAndSwitches) {
    ASSERT_TRUE(loc.LoadFolder(content.Dir() + "/strings"));
    EXPECT_EQ(loc.Locales(), (std::vector<std::string>{"en", "ja", "ko", "vi"}));
    // English is selected by the load itself, with no SetLocale call.
    EXPECT_EQ(loc.Locale(), "en");
    EXPECT_EQ(loc.Get("ID_GUI_OK"), "OK");
    EXPECT_EQ(loc.Get(Localization::TableName, "ID_GUI_OK"), "OK");

    std::vector<std::string> changes;
    CallbackId listener = loc.Changed().Add(nullptr, [&](const std::string& l) { changes.push_back(l); });
    EXPECT_TRUE(loc.SetLocale("KO")) << "saved ids are upper case";
    EXPECT_EQ(loc.Get("ID_GUI_OK"), "확인");
    // Choosing the current locale again succeeds but notifies nobody. An unknown one returns false
    // and leaves the selection alone.
    EXPECT_TRUE(loc.SetLocale("ko"));
    EXPECT_FALSE(loc.SetLocale("fr"));
    EXPECT_EQ(loc.Locale(), "ko");
    EXPECT_EQ(changes, std::vector<std::string>{"ko"}) << "once, on a real change";
    EXPECT_EQ(loc.Format("ID_COINS", {"3", "10"}), "3/10 코인");
    // The callback refers to the local `changes`, so it must go before the test returns; TearDown
    // runs later than that.
    loc.Changed().Remove(listener);
}

TEST_F(LocalizationTest, MissingKeysAreLoggedOnceAndFallBack) {
    loc.LoadFolder(content.Dir() + "/strings");
    loc.SetLocale("ja");
    errors.clear();
    EXPECT_EQ(loc.Get("ID_ONLY_EN"), "English") << "falls back to English";
    EXPECT_EQ(loc.Get("ID_ONLY_EN"), "English");
    EXPECT_EQ(loc.Get("ID_NOWHERE"), "ID_NOWHERE") << "then to the key";
    ASSERT_EQ(errors.size(), 2u) << "once per key and locale";
    EXPECT_NE(errors[0].find("ID_ONLY_EN"), std::string::npos);
    // The message names the locale that lacks the key, not the one that supplied the text.
    EXPECT_NE(errors[0].find("ja"), std::string::npos);
    EXPECT_EQ(loc.LocalesMissing("ID_ONLY_EN"), (std::vector<std::string>{"ja", "ko", "vi"}));
    EXPECT_EQ(loc.Get("Other", "ID_GUI_OK"), "ID_GUI_OK") << "only one table exists";

    // A number where a string is expected makes the whole load report failure.
    content.Write("strings/xx.json", R"({"ID_GUI_OK": 5})");
    errors.clear();
    EXPECT_FALSE(loc.LoadFolder(content.Dir() + "/strings"));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("xx.json"), std::string::npos);
}

TEST_F(LocalizationTest, ArgumentsReplaceOnlyNumberedBraces) {
    EXPECT_EQ(Localization::Substitute("{0} of {1}", {"a", "b"}), "a of b");
    EXPECT_EQ(Localization::Substitute("{1}{0}{1}", {"a", "b"}), "bab");
    // With one argument, {2} is out of range, {x} and {} hold no number and the last brace is not
    // closed, so all of them stay as written.
    EXPECT_EQ(Localization::Substitute("{2} {x} {} {0", {"a"}), "{2} {x} {} {0");
}

TEST_F(LocalizationTest, LabelsBoundToAKeyFollowTheLocale) {
    loc.LoadFolder(content.Dir() + "/strings");
    Engine engine;
    Object* o = engine.CreateObject("label");
    auto* label = o->AddComponent<Label>();
    label->SetKey("ID_COINS", {"5", "9"});
    EXPECT_EQ(label->Text(), "5 coins of 9");
    loc.SetLocale("vi");
    // The label changes its text within SetLocale; no frame is run in this test.
    EXPECT_EQ(label->Text(), "5 xu / 9");
    // New arguments keep the key and the current locale.
    label->SetArguments({"6", "9"});
    EXPECT_EQ(label->Text(), "6 xu / 9");
    label->SetText("plain");
    loc.SetLocale("ja");
    EXPECT_EQ(label->Text(), "plain") << "plain text is not looked up";
    EXPECT_FALSE(label->Localized());
}

TEST_F(LocalizationTest, PartFilesJoinTheirLocaleAndMayNotRedefineAKey) {
    content.Write("strings/items.en.json", R"({"ID_FISH_NAME_shark": "Shark"})");
    content.Write("strings/items.ja.json", R"({"ID_FISH_NAME_shark": "サメ"})");
    ASSERT_TRUE(loc.LoadFolder(content.Dir() + "/strings"));
    // The locale is the part of the name just before .json, so items.en.json adds to "en" and the
    // list stays the same.
    EXPECT_EQ(loc.Locales(), (std::vector<std::string>{"en", "ja", "ko", "vi"}));
    EXPECT_EQ(loc.Get("ID_GUI_OK"), "OK");
    EXPECT_EQ(loc.Get("ID_FISH_NAME_shark"), "Shark");
    loc.SetLocale("ja");
    EXPECT_EQ(loc.Get("ID_FISH_NAME_shark"), "サメ");

    content.Write("strings/items.ko.json", R"({"ID_GUI_OK": "네"})");
    errors.clear();
    EXPECT_FALSE(loc.LoadFolder(content.Dir() + "/strings"));
    // The folder is read for a second time here. A single error shows that keys from the first
    // load do not count as redefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("items.ko.json"), std::string::npos);
    loc.SetLocale("ko");
    EXPECT_EQ(loc.Get("ID_GUI_OK"), "확인");  // the first file of the locale keeps it
}
