/*
 * Resolves the table entry in the current language and writes it to the label on enabling, on a
 * language change and after SetEntry. The change listener exists only between OnEnabled and
 * OnDisabled.
 */
#include "services/locale/localized_text_event.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"

void LocalizedTextEvent::SetEntry(std::string tableName, std::string entryKey, std::vector<std::string> args) {
    table = std::move(tableName);
    key = std::move(entryKey);
    arguments = std::move(args);
    // A disabled component just stores the fields; OnEnabled resolves them later.
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedTextEvent::UpdateString(const std::string& value) {
    if (!text) text = GetObject().GetComponent<engine::Label>();
    if (text) text->SetText(value);
}

void LocalizedTextEvent::Refresh() {
    // Without a key the label keeps the text it already has.
    if (key.empty()) return;
    auto& loc = engine::Localization::Instance();
    std::string value = loc.Get(table, key);
    UpdateString(arguments.empty() ? value : engine::Localization::Substitute(value, arguments));
}

void LocalizedTextEvent::OnEnabled() {
    changed_ = engine::Localization::Instance().Changed().Add(this, [this](const std::string&) { Refresh(); });
    Refresh();
}

void LocalizedTextEvent::OnDisabled() {
    engine::Localization::Instance().Changed().Remove(changed_);
    changed_ = 0;
}
