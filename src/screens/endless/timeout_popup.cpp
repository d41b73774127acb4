/*
 * Offers a timed continue that ends in a rewarded video or a skip. Show takes the caller's
 * callbacks before the countdown starts, and a countdown that runs out takes the same path as a
 * click on skip. Skip and a successful video each run their callback, if one was given, and then
 * close the handler; a failed video leaves the popup open.
 */
#include "screens/endless/timeout_popup.h"

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_name.h"
#include "screens/endless/endless_view_close.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void Timeout::Bind(engine::Binder& bind) {
    BindCountdown(bind);
    bind.Action("OnClickRevive", &Timeout::OnClickRevive);
    bind.Action("OnClickSkip", &Timeout::OnClickSkip);
}

bool Timeout::Show(const GUIParams& parameters) {
    // A showing that brings no Data keeps the callbacks of the one before.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    BeginShowing();
    BeginCountdown();
    return GUIBase::Show(parameters);
}

void Timeout::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    isActiveSkip = false;
    tCountdown.Kill();
}

bool Timeout::SkipDue() const { return curCountdown > CountdownSkip; }

void Timeout::OnCountdownEnd() {
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
    OnClickSkip();
}

void Timeout::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    SkipOrHurry();
}

void Timeout::OnClickSkip() {
    if (!Answer()) return;
    if (data && data->OnSkip) data->OnSkip();
    EndlessViews::Close(GUIName::GUI_TimeoutHandler);
}

void Timeout::OnClickRevive() {
    if (!CanAskForVideo()) return;
    if (auto analytics = AnalyticService::Instance()) analytics->OnTimeoutClick();
    AskForVideo("Timeout");
}

void Timeout::OnVideoAnswered(bool success) {
    if (!success) {
        // The offer stays, its countdown paused; skip still works.
        AdsManager::ShowNoAdWarning();
        return;
    }
    Answer();
    if (data && data->OnRevive) {
        // Copied out and cleared before the call, so the same revive cannot run twice and new data
        // set by the callback is not wiped afterwards.
        engine::Callback<> revive = data->OnRevive;
        data->OnRevive.Reset();
        revive();
    }
    EndlessViews::Close(GUIName::GUI_TimeoutHandler);
}
