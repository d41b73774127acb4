#include "screens/revive_popup.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/ui/hud_match.h"  // layering: the match's interface for what it shows after a match
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

const UserData* Document() {
    auto service = UserDataService::Instance();
    return service ? service->userData.get() : nullptr;
}

std::string MapId() {
    GameService* game = FindService<GameService>();
    return game ? game->CurrentSession.MapId : std::string();
}

}  // namespace

void RevivePopup::Bind(engine::Binder& bind) {
    bind.Field("txtCountdown", txtCountdown).Field("btnRevive", btnRevive).Field("btnSkip", btnSkip);
    bind.Field("ReviveText", ReviveText).Field("sliderCountdown", sliderCountdown).Field("vs", vs);
    bind.Field("diamondForReviveText", diamondForReviveText).Field("skipText", skipText);
    engine::Ref<engine::HoldButton> hold;
    bind.Field("holdSkip1s", hold);
    bind.Action("OnClickRevive", &RevivePopup::OnClickRevive);
    bind.Action("OnClickReviveForPayUser", &RevivePopup::OnClickReviveForPayUser);
    bind.Action("OnClickSkip", &RevivePopup::OnClickSkip);
    if (hold) {
        hold->onDown.Add(this, [this] { OnClickSkip1s(); });
        hold->onUp.Add(this, [this] { OnReleaseSkip1s(); });
    }
    if (skipText) templateSkipText_ = skipText->Key().empty() ? skipText->Text() : skipText->Key();
}

bool RevivePopup::IsPayUser() const {
    const UserData* d = Document();
    return d && d->isPayUser;
}

int RevivePopup::DiamondBalance() const {
    const UserData* d = Document();
    return d ? d->DiamondBalance : 0;
}

bool RevivePopup::Show(const GUIParams& parameters) {
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    // A new showing: nothing answered, no fast-forward held over from the last one,
    // and video answers meant for an earlier showing no longer count.
    ++showing_;
    answered_ = false;
    videoPending_ = false;
    isActiveSkip = false;
    shownFrame_ = GetEngine().Time().frameCount;

    if (btnRevive) btnRevive->SetActive(true);
    if (btnSkip) btnSkip->SetActive(false);
    if (skipText && !templateSkipText_.empty()) skipText->SetKey(templateSkipText_);
    if (IsPayUser()) {
        diamondForRevive = HudMatch::Current().DiamondPriceForRevive();
        if (diamondForReviveText) diamondForReviveText->SetArguments({std::to_string(diamondForRevive)});
        if (DiamondBalance() < diamondForRevive) {
            if (vs) vs->SetState(2);
        } else {
            if (vs) vs->SetState(0);
            if (btnRevive) btnRevive->SetActive(false);
        }
    }
    auto config = GameConfigManager::Instance();
    if (config && config->GamePlayConfig) {
        Countdown = config->GamePlayConfig->TimeoutRevive;
        CountdownSkip = config->GamePlayConfig->TimetoSkipRevive;
    }
    CountdownSkip1s = 100;

    if (ReviveText) {
        int left = data ? data->NumberOfReviveLeft : 0;
        if (left > 0)
            ReviveText->SetText(fmt::format("{0} x{1}", engine::Localization::Instance().Get("ID_GUI_REVIVE"), left));
        else
            ReviveText->SetKey("ID_GUI_REVIVE");
    }
    BeginCountdown();
    return GUIBase::Show(parameters);
}

void RevivePopup::OnEndShowing() { AdsManager::Instance()->ShowBannerAds(); }

void RevivePopup::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    isActiveSkip = false;
    tCountdown.Kill();
    AdsManager::Instance()->HideBannerAds();
}

void RevivePopup::BeginCountdown() {
    curCountdown = 0;
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1);
    tCountdown.Kill();
    StepUpdate();
    RunCountdownFrom(0);
}

// Linear over the seconds left, in game time; at its end only the bar empties.
void RevivePopup::RunCountdownFrom(float from) {
    tCountdown = GetEngine()
                     .Tweens()
                     .Float(this, from, Countdown, Countdown - from,
                            [this](float v) {
                                curCountdown = v;
                                StepUpdate();
                            })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(this, [this] {
                         if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
                     });
}

void RevivePopup::StepUpdate() {
    if (sliderCountdown && Countdown > 0) sliderCountdown->SetValueWithoutNotify(1 - curCountdown / Countdown);
    // The label counts from 5 whatever the countdown's length.
    if (txtCountdown) txtCountdown->SetText(std::to_string(std::max(0, 5 - static_cast<int>(curCountdown))));
    if (!btnSkip) return;
    bool show = curCountdown >= CountdownSkip;
    if (IsPayUser()) {
        if (DiamondBalance() < diamondForRevive) show = true;
        if (show && skipText && MapId() != "endless") skipText->SetKey("ID_GUI_MINIGAME_SKIP");
    }
    if (show && !btnSkip->ActiveSelf()) btnSkip->SetActive(true);
}

void RevivePopup::Update() {
    GUIBase::Update();
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    CountdownSkip1s += dt;
    if (CountdownSkip1s > 1 && isActiveSkip && !answered_) {
        // Held: one second at once, then one more each second, on top of the run.
        CountdownSkip1s = 0;
        tCountdown.Kill();
        curCountdown += 1;
        if (curCountdown >= Countdown) {
            StepUpdate();
            if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
        } else {
            RunCountdownFrom(curCountdown);
        }
    }
}

void RevivePopup::OnBackKeyAndroid() {
    if (GetEngine().Time().frameCount == shownFrame_) return;
    GUIBase::OnBackKeyAndroid();
    if (btnSkip && btnSkip->ActiveSelf())
        OnClickSkip();
    else
        isActiveSkip = true;
}

void RevivePopup::OnClickSkip1s() { isActiveSkip = true; }
void RevivePopup::OnReleaseSkip1s() { isActiveSkip = false; }

void RevivePopup::OnClickRevive() {
    if (answered_ || videoPending_) return;
    if (btnSkip) btnSkip->SetActive(true);
    tCountdown.Kill();
    videoPending_ = true;
    if (auto analytics = AnalyticService::Instance()) analytics->OnReviveClick();
    auto ads = AdsManager::Instance();
    // A video closed early never answers: the revive may be asked for again.
    if (!adClosedHandler_ || !ads->OnFinishAdsCallback.Contains(adClosedHandler_))
        adClosedHandler_ = ads->OnFinishAdsCallback.Add(this, [this] { videoPending_ = false; });
    std::uint64_t showing = showing_;
    ads->ShowRewardVideoAds("Revive", {this, [this, showing](bool success, const std::string&) {
                                           OnVideoAnswer(showing, success);
                                       }});
}

void RevivePopup::OnVideoAnswer(std::uint64_t showing, bool success) {
    if (showing != showing_ || answered_) return;
    videoPending_ = false;
    if (!success) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    Revive();
    HidePopup();
}

void RevivePopup::OnClickReviveForPayUser() {
    if (answered_ || DiamondBalance() < diamondForRevive) return;
    tCountdown.Kill();
    Revive();
    auto service = UserDataService::Instance();
    service->MinusDiamondBalance(diamondForRevive);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    HidePopup();
    if (auto analytics = AnalyticService::Instance()) analytics->OnClickReviveByDiamond();
}

void RevivePopup::OnClickSkip() {
    if (answered_) return;
    answered_ = true;
    tCountdown.Kill();
    if (data && data->OnSkip) data->OnSkip();
    HidePopup();
}

void RevivePopup::Revive() {
    answered_ = true;
    if (!data) return;
    engine::Callback<> revive = data->OnRevive;
    data->OnRevive.Reset();
    if (revive) revive();
}

void RevivePopup::HidePopup() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ReviveHandler);
}
