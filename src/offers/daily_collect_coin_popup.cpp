/*
 * Pays out the idle coins and confirms the payment. The offer reads the plain and the video amount
 * from EventManager once, when it is shown; claiming, closing and a finished video then all lead
 * to AddCoin. That method pays, saves, restarts the idle clock and replaces the offer with the
 * confirmation. Two flags guard it: isWaitingAds holds payment back while a video is pending, and
 * paid_ allows one payment per showing. The confirmation closes on a tap or by itself after two
 * seconds.
 */
#include "offers/daily_collect_coin_popup.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_lookup.h"
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/event_manager.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

void ButtonSound() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}

// Without a config the factor is 1, which leaves an amount unchanged.
int VideoMultiplier() {
    GameConfigManager* config = FindGameConfig();
    return config && config->GamePlayConfig ? config->GamePlayConfig->CoinMultipleSleepingAwardVideoAds : 1;
}

}  // namespace

// The offer.

void DailyCollectCoinPopup::Bind(engine::Binder& bind) {
    bind.Field("CoinTxt", CoinTxt).Optional("VideoTxt", VideoTxt);
    bind.Action("OnClickClaim", &DailyCollectCoinPopup::OnClickClaim);
    bind.Action("OnClickClaimWithAds", &DailyCollectCoinPopup::OnClickClaimWithAds);
    bind.Action("OnClickClose", &DailyCollectCoinPopup::OnClickClose);
}

bool DailyCollectCoinPopup::Show(const GUIParams& parameters) {
    isWaitingAds = false;
    paid_ = false;
    auto events = EventManager::instance();
    // The flag picks the amount: false for the plain one, true for the one with the video. Both
    // are 0 without an event manager.
    shownCoins_ = events ? events->GetCoinSleepingAward(false) : 0;
    shownVideoCoins_ = events ? events->GetCoinSleepingAward(true) : 0;
    if (CoinTxt) CoinTxt->SetText("+" + std::to_string(shownCoins_));
    // Only the multiplier goes into this text, not the multiplied amount.
    if (VideoTxt) VideoTxt->SetArguments({std::to_string(VideoMultiplier())});
    return GUIBase::Show(parameters);
}

void DailyCollectCoinPopup::OnClickClaim() {
    ButtonSound();
    AddCoin(shownCoins_);
}

// Closing, also by the back key, still pays the plain amount; the player loses only the video's
// bonus.
void DailyCollectCoinPopup::OnClickClose() { AddCoin(shownCoins_); }

void DailyCollectCoinPopup::OnClickClaimWithAds() {
    if (isWaitingAds || paid_) return;
    ButtonSound();
    auto ads = AdsManager::instance();
    if (!ads) return;
    isWaitingAds = true;
    // Copied into the callback, so the reward pays the amount offered at the moment of the tap.
    const int coin = shownVideoCoins_;
    // A video closed before its end sends no answer: its close lets the player choose again.
    if (!adsClosed_) adsClosed_ = ads->OnFinishAdsCallback.Add(this, [this] { OnVideoEnded(); });
    ads->ShowRewardVideoAds("dailyReward", AdsManager::RewardedDone(this, [this, coin](bool ok, const std::string&) {
                                // Must be cleared before AddCoin, which returns without paying
                                // while a video is pending.
                                isWaitingAds = false;
                                if (ok) {
                                    AddCoin(coin);
                                    return;
                                }
                                // The common warning over the offer, which stays open.
                                AdsManager::ShowNoAdWarning();
                            }));
}

// During this half second the plain claim stays blocked, so a reward on its way is not beaten by a
// payment of the smaller amount.
void DailyCollectCoinPopup::OnVideoEnded() {
    // The reward, when earned, is answered right after the close; wait a moment for it.
    GetEngine().Delayed().Call(this, 0.5, [this] { isWaitingAds = false; });
}

void DailyCollectCoinPopup::AddCoin(int coin) {
    if (paid_ || isWaitingAds) return;
    // Set before any call to other services, so a second claim arriving during the payment returns
    // at once.
    paid_ = true;
    if (auto ads = AdsManager::instance(); ads && adsClosed_) ads->OnFinishAdsCallback.Remove(adsClosed_);
    // Zero means not subscribed; the first video tap of a later showing subscribes again.
    adsClosed_ = 0;
    auto users = UserDataService::instance();
    if (users && users->userData) {
        users->PlusCoinBalance(coin);
        users->Save(true);
    }
    // Restarts the idle clock. The coins being paid came in as an argument, so they are not
    // affected.
    if (auto events = EventManager::instance()) events->CollectCoinCompleted();
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_DailyCollectCoinHandler);
    CoinCollectSuccessPopup::Data confirm;
    confirm.TotalCoinCollected = coin;
    // No OnClose callback is set in this record, so closing the confirmation reports to nobody
    // here.
    gui->ShowGUI(GUIName::GUI_CoinCollectSuccessHandler, {confirm});
}

// The confirmation.

void CoinCollectSuccessPopup::Bind(engine::Binder& bind) {
    bind.Field("txtCoinCollected", txtCoinCollected);
    bind.Action("OnClose", &CoinCollectSuccessPopup::OnClose);
}

bool CoinCollectSuccessPopup::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        // A first parameter of another type clears the earlier record; a call without parameters
        // keeps it.
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    closed_ = false;
    // A total of 250 reads "+250"; without a record just the plus sign is shown.
    if (txtCoinCollected)
        txtCoinCollected->SetText(data ? engine::Localization::Substitute("+{0}", {std::to_string(data->TotalCoinCollected)})
                                       : std::string("+"));
    if (auto audio = AudioController::instance()) audio->PlaySFX("IncreaseCoin");
    return GUIBase::Show(parameters);
}

void CoinCollectSuccessPopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    // The countdown starts once the popup has finished appearing, so its entrance does not use up
    // the two seconds.
    Start(&CoinCollectSuccessPopup::CloseLater);
}

engine::Routine CoinCollectSuccessPopup::CloseLater() {
    co_await engine::Wait::Seconds(kShownSeconds);
    OnClose();
}

void CoinCollectSuccessPopup::OnClose() {
    // A tap, the back key and the timer can each arrive here in one showing; the first closes the
    // popup, and the rest do nothing until Show resets the flag.
    if (closed_) return;
    closed_ = true;
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_CoinCollectSuccessHandler);
    if (data && data->OnClose) data->OnClose(true);
}
