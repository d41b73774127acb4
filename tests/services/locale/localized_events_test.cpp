// Labels that follow the language: the text of a table entry and a font per language.
#include "../../framework/test_engine.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "services/locale/localized_font_event.h"
#include "services/locale/localized_text_event.h"

#include <gtest/gtest.h>

TEST(LocalizedEvents, TextAndFontFollowTheLanguageWhileEnabled) {
    testing_support::TestEngine t;
    auto& loc = engine::Localization::Instance();
    loc.Clear();
    loc.SetTable("en", {{"ID_GUI_PLAY", "Play {0}"}});
    loc.SetTable("ja", {{"ID_GUI_PLAY", "プレイ {0}"}});
    loc.SetLocale("en");
    engine::Object* o = t->CreateObject("label");
    auto* label = o->AddComponent<engine::Label>();
    label->style.font = "body";
    auto* text = o->AddComponent<LocalizedTextEvent>();
    text->SetEntry("Localizatiion", "ID_GUI_PLAY", {"now"});
    auto* font = o->AddComponent<LocalizedFontEvent>();
    font->fonts["ja"] = "heading";
    EXPECT_EQ(label->Text(), "Play now");
    EXPECT_EQ(label->style.font, "body");

    loc.SetLocale("ja");
    EXPECT_EQ(label->Text(), "プレイ now");
    EXPECT_EQ(label->style.font, "heading");

    o->SetActive(false);  // a disabled label no longer listens
    loc.SetLocale("en");
    EXPECT_EQ(label->Text(), "プレイ now");
    o->SetActive(true);  // and catches up when shown again
    EXPECT_EQ(label->Text(), "Play now");
    EXPECT_EQ(label->style.font, "body");
    loc.Clear();
}
