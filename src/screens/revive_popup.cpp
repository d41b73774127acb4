/*
 * Runs the revive offer on top of the countdown, skip timing and video request of CountdownOffer.
 * Show picks the layout for the player and starts the countdown; after that the offer ends through
 * a rewarded video, through diamonds or through a skip. Both revive paths go through Revive, which
 * hands the match its callback, and the skip has its own callback. Answer and Answered guard these
 * paths so that one showing gives one answer.
 */
#include "screens/revive_popup.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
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
    BindCountdown(bind);
    bind.Field("ReviveText", ReviveText).Field("vs", vs);
    bind.Field("diamondForReviveText", diamondForReviveText).Field("skipText", skipText);
    bind.Action("OnClickRevive", &RevivePopup::OnClickRevive);
    bind.Action("OnClickReviveForPayUser", &RevivePopup::OnClickReviveForPayUser);
    bind.Action("OnClickSkip", &RevivePopup::OnClickSkip);
    // Remembers the label as the view file wrote it, by key or else by plain text, because
    // UpdateSkip may replace it and Show has to put it back.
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
    BeginShowing();
    // Kept for OnBackKeyAndroid, which ignores a back press in the very frame the popup opened,
    // such as the press that led to it.
    shownFrame_ = GetEngine().Time().frameCount;
    if (skipText && !templateSkipText_.empty()) skipText->SetKey(templateSkipText_);
    if (IsPayUser()) {
        // The price is read afresh on each showing and then stays fixed, so the label, the skip
        // rule and the charge all use the same number.
        diamondForRevive = HudMatch::Current().DiamondPriceForRevive();
        if (diamondForReviveText) diamondForReviveText->SetArguments({std::to_string(diamondForRevive)});
        // A balance equal to the price is enough: at a price of 50, 49 diamonds give state 2 and
        // 50 give state 0. SkipDue and OnClickReviveForPayUser compare the same way and must
        // change together with this.
        if (DiamondBalance() < diamondForRevive) {
            if (vs) vs->SetState(2);
        } else {
            if (vs) vs->SetState(0);
            if (btnRevive) btnRevive->SetActive(false);
        }
    }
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

// The banner belongs to the time the popup is up: it comes once the showing has ended and goes
// again in Hide.
void RevivePopup::OnEndShowing() { AdsManager::Instance()->ShowBannerAds(); }

void RevivePopup::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    isActiveSkip = false;
    tCountdown.Kill();
    AdsManager::Instance()->HideBannerAds();
}

// At the end of the countdown only the bar empties.
void RevivePopup::OnCountdownEnd() {
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
}

bool RevivePopup::SkipDue() const {
    // A paying player who cannot afford the diamond revive may skip at once.
    return curCountdown >= CountdownSkip || (IsPayUser() && DiamondBalance() < diamondForRevive);
}

// Only ever turns the button on. The new label is for paying players outside the endless map;
// others keep the one from the view file.
void RevivePopup::UpdateSkip() {
    if (!btnSkip) return;
    bool show = SkipDue();
    if (show && IsPayUser() && skipText && MapId() != "endless") skipText->SetKey("ID_GUI_MINIGAME_SKIP");
    if (show && !btnSkip->ActiveSelf()) btnSkip->SetActive(true);
}

void RevivePopup::OnBackKeyAndroid() {
    if (GetEngine().Time().frameCount == shownFrame_) return;
    GUIBase::OnBackKeyAndroid();
    SkipOrHurry();
}

void RevivePopup::OnClickRevive() {
    if (!CanAskForVideo()) return;
    if (auto analytics = AnalyticService::Instance()) analytics->OnReviveClick();
    AskForVideo("Revive");
}

void RevivePopup::OnVideoAnswered(bool success) {
    // A failed video gives the match no answer and leaves the popup open.
    if (!success) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    Revive();
    HidePopup();
}

void RevivePopup::OnClickReviveForPayUser() {
    // Checked before anything is spent, so a second press, or one after a video or skip has
    // answered, costs no diamonds.
    if (Answered() || DiamondBalance() < diamondForRevive) return;
    Revive();
    auto service = UserDataService::Instance();
    service->MinusDiamondBalance(diamondForRevive);
    // Sent after the deduction, so listeners that read the balance get the reduced one.
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    HidePopup();
    if (auto analytics = AnalyticService::Instance()) analytics->OnClickReviveByDiamond();
}

void RevivePopup::OnClickSkip() {
    // Answer tells whether this press is the first answer; a skip after a revive stops here.
    if (!Answer()) return;
    if (data && data->OnSkip) data->OnSkip();
    HidePopup();
}

void RevivePopup::Revive() {
    // The result is not needed here, but the call marks the offer as answered, so a later skip
    // does nothing.
    Answer();
    if (!data) return;
    // The callback is taken out of data before it runs, so it cannot run twice, and data it
    // replaces by showing the popup again keeps its own callback.
    engine::Callback<> revive = data->OnRevive;
    data->OnRevive.Reset();
    if (revive) revive();
}

void RevivePopup::HidePopup() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ReviveHandler);
}
