/*
 * Refresh looks up the selected locale's family on enabling and on each language change, and hands
 * it to UpdateAsset, which writes it into the label's style.
 */
#include "services/locale/localized_font_event.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"

void LocalizedFontEvent::UpdateAsset(const LocalizedFont& localizedFont) {
    if (!text) text = GetObject().GetComponent<engine::Label>();
    if (!text) return;
    // The label's own font is captured once, before the first overwrite; captured later, it could
    // be a localized family.
    if (!haveOriginal_) {
        original_ = text->style.font;
        haveOriginal_ = true;
    }
    text->style.font = localizedFont.empty() ? original_ : localizedFont;
}

void LocalizedFontEvent::Refresh() {
    auto it = fonts.find(engine::Localization::Instance().Locale());
    UpdateAsset(it == fonts.end() ? LocalizedFont{} : it->second);
}

void LocalizedFontEvent::OnEnabled() {
    changed_ = engine::Localization::Instance().Changed().Add(this, [this](const std::string&) { Refresh(); });
    Refresh();
}

void LocalizedFontEvent::OnDisabled() {
    engine::Localization::Instance().Changed().Remove(changed_);
    changed_ = 0;
}
