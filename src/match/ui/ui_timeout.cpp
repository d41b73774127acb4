/*
 * Shows a panel, counts it down in Update and passes a yes or no to the stored callback. The flag
 * startCount guards the whole exchange: the buttons and the clock act only while it is set.
 */
#include "match/ui/ui_timeout.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

#include <string>

void UITimeout::Bind(engine::Binder& bind) {
    bind.Field("timeCounterText", timeCounterText).Field("noGo", noGo);
    bind.Action("OnNoClicked", &UITimeout::OnNoClicked);
    bind.Action("OnBuyClicked", &UITimeout::OnBuyClicked);
}

void UITimeout::Show(engine::Callback<bool> onContinueAction) {
    onContinueCallback = std::move(onContinueAction);
    if (noGo) noGo->SetActive(false);
    curTime = StartSeconds;
    if (timeCounterText) timeCounterText->SetText("6");
    startCount = true;
    GetObject().SetActive(true);
}

void UITimeout::Answer(bool accepted) {
    // Cleared before the callback runs, so a button press or a tick during it cannot answer again.
    startCount = false;
    if (onContinueCallback) onContinueCallback(accepted);
    GetObject().SetActive(false);
}

void UITimeout::OnNoClicked() {
    // One answer per showing: a decline after the answer was given does nothing.
    if (startCount) Answer(false);
}

void UITimeout::OnBuyClicked() {
    if (startCount) Answer(true);
}

void UITimeout::Update() {
    if (!startCount) return;
    curTime -= static_cast<float>(GetEngine().Time().deltaTime);
    if (curTime <= DeclineShownAt && noGo) noGo->SetActive(true);
    if (curTime <= 0) {
        OnNoClicked();
        return;
    }
    // Truncated, so 5.9 seconds left reads 5 and the last second reads 0.
    if (timeCounterText) timeCounterText->SetText(std::to_string(static_cast<int>(curTime)));
}
