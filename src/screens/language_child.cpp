/*
 * Fills one row of a language choice and switches its two markers independently, while a click
 * only hands the row itself to onChildAction, so whoever set that callback decides what changes.
 */
#include "screens/language_child.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

#include <algorithm>
#include <cctype>

void LanguageChild::Bind(engine::Binder& bind) {
    bind.Field("borderGo", borderGo).Field("stickGo", stickGo).Field("languageText", languageText);
    bind.Action("OnChildClicked", &LanguageChild::OnChildClicked);
}

void LanguageChild::Init(const std::string& localeId) {
    if (borderGo) borderGo->SetActive(false);
    if (stickGo) stickGo->SetActive(false);
    CurrentLocaleId = localeId;
    std::string lower = localeId;
    // Only the label key is lowercased: "en-US" gives ID_CHANGE_LANGUAGE_en-us, while
    // CurrentLocaleId keeps its case.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (languageText) languageText->SetKey("ID_CHANGE_LANGUAGE_" + lower);
}

void LanguageChild::Selected(bool isSelected) {
    if (stickGo) stickGo->SetActive(isSelected);
}

void LanguageChild::Focused(bool isFocused) {
    if (borderGo) borderGo->SetActive(isFocused);
}

void LanguageChild::OnChildClicked() { onChildAction(this); }
