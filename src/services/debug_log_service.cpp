/*
 * Puts debug lines on a text element, with the static calls going through Show to the live
 * instance. Lines sent before OnFirstFrame has found a text element are dropped, because isEnable
 * is still false.
 */
#include "services/debug_log_service.h"

#include "engine/ui/label.h"

void DebugLogService::OnFirstFrame() {
    DebugLogService::Instance();  // registers this one when it is the first
    isEnable = static_cast<bool>(contentText);
    contentStr.clear();
    if (isEnable) contentText->SetText("");
}

void DebugLogService::Show(const std::string& str) {
    auto self = GetInstance(false);
    if (self && self->isEnable) self->SetContent(str);
}

void DebugLogService::Log(const std::string& str) { Show(str); }
// The colour is rich-text markup inside the line, so the label has to interpret such tags.
void DebugLogService::LogError(const std::string& str) { Show("<color=red>" + str + "</color>"); }
void DebugLogService::LogWarning(const std::string& str) { Show("<color=yellow>" + str + "</color>"); }

void DebugLogService::SetContent(const std::string& str) {
    contentStr = str + "\n" + contentStr;
    if (contentText) contentText->SetText(contentStr);
}
