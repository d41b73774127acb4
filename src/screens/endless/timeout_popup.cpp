#include "screens/endless/timeout_popup.h"

#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_name.h"
#include "screens/endless/endless_view_close.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <string>

using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void Timeout::Bind(engine::Binder& bind) {
    bind.Field("txtCountdown", txtCountdown).Field("btnRevive", btnRevive).Field("btnSkip", btnSkip);
    bind.Field("sliderCountdown", sliderCountdown);
    engine::Ref<engine::HoldButton> hold;
    bind.Field("holdSkip1s", hold);
    bind.Action("OnClickRevive", &Timeout::OnClickRevive);
    bind.Action("OnClickSkip", &Timeout::OnClickSkip);
    if (hold) {
        hold->onDown.Add(this, [this] { OnClickSkip1s(); });
        hold->onUp.Add(this, [this] { OnReleaseSkip1s(); });
    }
}

bool Timeout::Show(const GUIParams& parameters) {
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    ++showing_;
    answered_ = false;
    videoPending_ = false;
    isActiveSkip = false;
    if (btnRevive) btnRevive->SetActive(true);
    if (btnSkip) btnSkip->SetActive(false);
    if (auto config = GameConfigManager::Instance(); config && config->GamePlayConfig) {
        Countdown = config->GamePlayConfig->TimeoutRevive;
        CountdownSkip = config->GamePlayConfig->TimetoSkipRevive;
    }
    CountdownSkip1s = 100;
    BeginCountdown();
    return GUIBase::Show(parameters);
}

void Timeout::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    isActiveSkip = false;
    tCountdown.Kill();
}

void Timeout::BeginCountdown() {
    curCountdown = 0;
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1);
    tCountdown.Kill();
    StepUpdate();
    RunCountdownFrom(0);
}

void Timeout::RunCountdownFrom(float from) {
    tCountdown = GetEngine()
                     .Tweens()
                     .Float(this, from, Countdown, Countdown - from,
                            [this](float v) {
                                curCountdown = v;
                                StepUpdate();
                            })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(this, [this] { OnCountdownEnd(); });
}

void Timeout::StepUpdate() {
    if (sliderCountdown && Countdown > 0) sliderCountdown->SetValueWithoutNotify(1 - curCountdown / Countdown);
    // The label counts down from 5 whatever the countdown's length.
    if (txtCountdown) txtCountdown->SetText(std::to_string(5 - static_cast<int>(curCountdown)));
    if (btnSkip && curCountdown > CountdownSkip && !btnSkip->ActiveSelf()) btnSkip->SetActive(true);
}

void Timeout::OnCountdownEnd() {
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
    OnClickSkip();
}

void Timeout::Update() {
    GUIBase::Update();
    CountdownSkip1s += static_cast<float>(GetEngine().Time().deltaTime);
    if (CountdownSkip1s > 1 && isActiveSkip && !answered_) {
        CountdownSkip1s = 0;
        tCountdown.Kill();
        curCountdown += 1;
        if (curCountdown >= Countdown) {
            StepUpdate();
            OnCountdownEnd();
        } else {
            RunCountdownFrom(curCountdown);
        }
    }
}

void Timeout::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    if (btnSkip && btnSkip->ActiveSelf())
        OnClickSkip();
    else
        isActiveSkip = true;
}

void Timeout::OnClickSkip1s() { isActiveSkip = true; }
void Timeout::OnReleaseSkip1s() { isActiveSkip = false; }

void Timeout::OnClickSkip() {
    if (answered_) return;
    answered_ = true;
    tCountdown.Kill();
    if (data && data->OnSkip) data->OnSkip();
    EndlessViews::Close(GUIName::GUI_TimeoutHandler);
}

void Timeout::OnClickRevive() {
    if (answered_ || videoPending_) return;
    if (btnSkip) btnSkip->SetActive(true);
    tCountdown.Kill();
    videoPending_ = true;
    if (auto analytics = AnalyticService::Instance()) analytics->OnTimeoutClick();
    std::uint64_t showing = showing_;
    AdsManager::Instance()->ShowRewardVideoAds(
        "Timeout", {this, [this, showing](bool success, const std::string&) { OnVideoAnswer(showing, success); }});
}

void Timeout::OnVideoAnswer(std::uint64_t showing, bool success) {
    if (showing != showing_ || answered_) return;
    videoPending_ = false;
    if (!success) {
        // The offer stays, its countdown paused; skip still works.
        AdsManager::ShowNoAdWarning();
        return;
    }
    answered_ = true;
    if (data && data->OnRevive) {
        engine::Callback<> revive = data->OnRevive;
        data->OnRevive.Reset();
        revive();
    }
    EndlessViews::Close(GUIName::GUI_TimeoutHandler);
}
