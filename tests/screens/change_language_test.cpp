// The language popup: rows made once with the saved language ticked; a tap only
// highlights; closing or the back key changes nothing; OK saves the choice and every
// keyed label switches to it.
#include "screens/change_language.h"

#include "screen_fixture.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/language_child.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_support::ScreenFixture;

namespace {

constexpr int kLanguage = GUIName::GUI_ChangeLanguageHandler;

// Goes through the input system at the row's centre on screen, so the tap has to hit the row as a
// finger would. The press and the release each get a frame of their own; without the frame between
// them the game would never run with the finger down.
void TapRow(ScreenFixture& f, LanguageChild* row) {
    glm::vec2 at = row->GetObject().GetComponent<engine::RectTransform>()->WindowCenter();
    f.t->Input().Press(0, at);
    f.t.Frames(1);
    f.t->Input().Release(0);
    f.t.Frames(1);
}

// Follows the order of childList, so comparing the result checks the order of the rows as well as
// their names.
std::vector<std::string> Names(const ChangeLanguage& popup) {
    std::vector<std::string> out;
    for (auto& row : popup.childList) out.push_back(row->languageText->Text());
    return out;
}

}  // namespace

TEST(ChangeLanguage, OnlyOkSavesTheHighlightedLanguageAndLabelsFollow) {
    ScreenFixture f;
    auto* popup = f.Open<ChangeLanguage>(kLanguage);
    ASSERT_NE(popup, nullptr);
    // An assertion that stops the test, because rows 0 and 3 are indexed right below.
    ASSERT_EQ(popup->childList.size(), 4u);
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"English", "日本語", "한국어", "Tiếng Việt"}));
    LanguageChild* english = popup->childList[0].Get();
    LanguageChild* vietnamese = popup->childList[3].Get();
    EXPECT_EQ(popup->childSelected.Get(), english);
    EXPECT_TRUE(english->stickGo->ActiveSelf());
    EXPECT_TRUE(english->borderGo->ActiveSelf());
    EXPECT_FALSE(vietnamese->stickGo->ActiveSelf());

    TapRow(f, vietnamese);
    EXPECT_EQ(popup->childSelected.Get(), vietnamese);
    EXPECT_TRUE(vietnamese->borderGo->ActiveSelf());
    EXPECT_FALSE(english->borderGo->ActiveSelf());
    EXPECT_TRUE(english->stickGo->ActiveSelf()) << "the tick stays on the saved language";
    f.Back();
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kLanguage));
    // The document keeps the locale in upper case and the engine reports it in lower case, so each
    // is compared with its own spelling.
    EXPECT_EQ(f.Doc().LocaleId, "EN");
    EXPECT_EQ(engine::Localization::Instance().Locale(), "en");

    // A keyed label elsewhere, to see it follow.
    auto* title = f.t->CreateObject("Title")->AddComponent<engine::Label>();
    // Set by key and not by text, so the label has something to look up again when the language
    // changes.
    title->SetKey("ID_GUI_SETTING_TITLE");
    EXPECT_EQ(title->Text(), "Settings");

    popup = f.Open<ChangeLanguage>(kLanguage);
    // The pointer was taken at the first opening, so this holds only if the second opening reuses
    // the same row objects.
    EXPECT_EQ(popup->childSelected.Get(), english) << "the saved language is highlighted again";
    TapRow(f, popup->childList[3].Get());
    f.Tap("ChangeLanguage", "OnOkeClicked");
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kLanguage));
    EXPECT_EQ(f.Doc().LocaleId, "VI");
    // Doc is the document in memory and Stored is what was written out. The null check comes first
    // because the next line dereferences it.
    ASSERT_NE(f.Stored(), nullptr);
    EXPECT_EQ(f.Stored()->LocaleId, "VI") << "the choice is stored at once";
    EXPECT_EQ(engine::Localization::Instance().Locale(), "vi");
    EXPECT_EQ(f.locales->CurrentLocale, "VI");
    EXPECT_EQ(title->Text(), "Cài đặt") << "labels follow the new language";
    EXPECT_EQ(popup->childList[0]->languageText->Text(), "English") << "names stay in their own script";

    popup = f.Open<ChangeLanguage>(kLanguage);
    EXPECT_EQ(popup->childList.size(), 4u) << "rows are made on the first opening only";
    std::size_t rows = popup->content->ChildCount();
    // Counted under the content object as well, since rows made twice could leave childList at
    // four and still pile up on screen.
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(popup->childSelected.Get(), popup->childList[3].Get());
    // The tick stayed on English while the choice was only highlighted; now that Vietnamese is
    // saved, the reopened popup has to move it.
    EXPECT_TRUE(popup->childList[3]->stickGo->ActiveSelf());
    EXPECT_FALSE(popup->childList[0]->stickGo->ActiveSelf());
    f.Tap("ChangeLanguage", "OnCloseClicked");
    f.t.Frames(30);
    EXPECT_EQ(f.Doc().LocaleId, "VI");
    EXPECT_EQ(engine::Faults::Count(), 0);
}
