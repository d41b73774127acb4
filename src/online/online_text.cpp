/*
 * Sets label text with markup off and fills in localised messages.
 */
#include "online/online_text.h"

#include "engine/localization/localization.h"
#include "engine/ui/label.h"

void SetPlainText(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->style.richText = false;
    label->SetText(text);
}

std::string OnlineMessage(const std::string& key, const std::string& argument) {
    std::string text = engine::Localization::Instance().Get(engine::Localization::TableName, key);
    // Only the first {0} is replaced; a text without one comes back unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}
