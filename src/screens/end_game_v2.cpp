#include "screens/end_game_v2.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/sound_name.h"
#include "match/ui/hud_match.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

int TutorialSession() {
    GameService* game = FindService<GameService>();
    return game ? game->TutorialSession() : -1;
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Lock(engine::CanvasGroup* group) {
    if (!group) return;
    group->GetEngine().Tweens().Kill(group);
    group->alpha = 0;
    group->interactable = false;
}

}  // namespace

void EndGameV2::Bind(engine::Binder& bind) {
    bind.Field("UserInputCanvas", UserInputCanvas).Field("retryTxt", retryTxt).Field("iap_NoAds", iap_NoAds);
    bind.Field("btnPlay", btnPlay).Field("homeGo", homeGo).Field("shopGo", shopGo);
    bind.Field("winGo", winGo).Field("gameoverGo", gameoverGo).Field("NewbieButtonEffect", NewbieButtonEffect);
    bind.Field("reviveButton", reviveButton).Field("InstanceBuyGo", InstanceBuyGo).Field("NativeAdGo", NativeAdGo);
    bind.Field("itemClone", itemClone).Field("FishHeadContent", FishHeadContent).Field("rankText", rankText);
    bind.Field("playerFishImg", playerFishImg);
    bind.Action("OnClickHome", &EndGameV2::OnClickHome);
    bind.Action("OnClickPlayAgain", &EndGameV2::OnClickPlayAgain);
    bind.Action("OnClickShop", &EndGameV2::OnClickShop);
    bind.Action("OnClickNoAds", &EndGameV2::OnClickNoAds);
}

bool EndGameV2::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    retried_ = false;
    auto gui = GUIManagerBase::instance();
    if (data) {
        if (gui) gui->HideGUI(GUIName::GUI_PauseGameHandler);
        SetShown(winGo, data->IsWin);
        SetShown(gameoverGo, !data->IsWin);
        if (retryTxt && retryTxt->Localized())
            retryTxt->SetKey(data->IsWin ? "ID_GUI_ENDGAME_NEW_GAME" : "ID_GUI_ENDGAME_RETRY");
    }
    SetShown(itemClone, false);
    SetShown(btnPlay, true);
    int session = TutorialSession();
    // Offers of the later screen stay hidden until their views exist.
    SetShown(NewbieButtonEffect, false);
    SetShown(reviveButton, false);
    SetShown(InstanceBuyGo, false);
    SetShown(NativeAdGo, false);
    SetShown(homeGo, session <= 0);
    SetShown(shopGo, session < 0);
    // No road bar yet: its head block stays hidden and the queue runs at once.
    SetShown(FishHeadContent, false);
    CheckShowIAPPopup();
    Lock(UserInputCanvas.Get());
    if (shopGo) Lock(shopGo->GetComponent<engine::CanvasGroup>());
    // Shown while no-ads is not bought, once its confirmation view is in the build.
    auto users = UserDataService::Instance();
    bool noAdsView = gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler);
    SetShown(iap_NoAds, noAdsView && !(users && users->userData && users->userData->IsNoAds));
    ShowResultNumbers();
    bool shown = GUIBase::Show(parameters);
    Stop(intro_);
    intro_ = Start(&EndGameV2::PlayIntro);
    return shown;
}

void EndGameV2::ShowResultNumbers() {
    if (playerFishImg) {
        GameService* game = FindService<GameService>();
        auto* config = FindService<GameConfigManager>();
        std::optional<FishData> fish;
        if (game && config && config->FishDataConfig && !game->CurrentSession.FishId.empty())
            fish = config->FishDataConfig->GetFishById(game->CurrentSession.FishId);
        bool shown = fish && playerFishImg->SetSprite("fish_" + (fish->AssetId.empty() ? fish->Id : fish->AssetId) + "/img");
        playerFishImg->GetObject().SetActive(shown);
    }
    if (!rankText) return;
    int place = HudMatch::Current().PlayerRanking();
    // The label's panel goes with it.
    engine::Object* panel = rankText->GetObject().Parent();
    (panel ? panel : &rankText->GetObject())->SetActive(place > 0);
    if (place > 0) rankText->SetKey("ID_GUI_ENDGAME_RANK", {std::to_string(place)});
}

engine::Routine EndGameV2::PlayIntro() {
    // The banner drops in; the buttons come once it has landed.
    for (engine::Object* banner : {winGo.Get(), gameoverGo.Get()}) {
        if (!banner || !banner->ActiveSelf()) continue;
        engine::Ref<engine::Object> target(banner);
        banner->transform.localScale = {0.3f, 0.3f, 1};
        GetEngine().Tweens()
            .Float(banner, 0.3f, 1.0f, IntroSeconds * 0.8, [target](float s) {
                if (target) target->transform.localScale = {s, s, 1};
            })
            .SetEase(engine::Ease::OutBack)
            .SetRealTime();
    }
    co_await engine::Wait::RealSeconds(IntroSeconds);
    FinishAnimBeginEndgame();
}

void EndGameV2::FadeIn(engine::CanvasGroup* group) {
    if (!group) return;
    engine::Ref<engine::CanvasGroup> target(group);
    GetEngine().Tweens().Kill(group);
    GetEngine()
        .Tweens()
        .Float(group, group->alpha, 1.0f, 0.2, [target](float a) {
            if (target) target->alpha = a;
        })
        .SetRealTime()
        .OnComplete(group, [target] {
            if (target) target->interactable = true;
        });
}

void EndGameV2::FinishAnimBeginEndgame() {
    isFinishAnimEndgame = true;
    if (shopGo) FadeIn(shopGo->GetComponent<engine::CanvasGroup>());
    FadeIn(UserInputCanvas.Get());
}

void EndGameV2::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto audio = AudioController::Instance()) audio->ForcePlayBgMusic(SoundName::BgMusic);
    AdsManager::Instance()->ShowBannerAds();
}

void EndGameV2::Hide(const GUIParams& parameters) {
    Stop(intro_);
    GUIBase::Hide(parameters);
}

void EndGameV2::OnBackKeyAndroid() {
    if (isFinishAnimEndgame && TutorialSession() <= 0) OnClickHome();
    GUIBase::OnBackKeyAndroid();
}

void EndGameV2::CheckShowIAPPopup() {
    // The coin tutorial, the welcome offer, the relic trial, the special offer and
    // the pack chain queue here once their views are built; none is yet.
}

void EndGameV2::OnClickHome() {
    if (!data || !data->OnHome) return;
    engine::Callback<> home = data->OnHome;
    data->OnHome.Reset();
    home();
}

void EndGameV2::OnClickPlayAgain() {
    if (!data || retried_) return;
    auto users = UserDataService::Instance();
    bool relic = users && users->userData && users->GetMapIdSelected() == "relic" &&
                 users->userData->Relic.isFinishTutorial;
    auto gui = GUIManagerBase::instance();
    if (relic && gui && gui->Handler(GUIName::GUI_MapRelicMessageHandler)) {
        // The relic message's own buttons start the match.
        gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
        return;
    }
    if (!data->OnRetry) return;
    retried_ = true;
    data->OnRetry();
}

void EndGameV2::OnClickNoAds() {
    if (auto gui = GUIManagerBase::instance(); gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler))
        gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler);
}

void EndGameV2::OnClickShop() {
    if (!data || !data->OnShop) return;
    if (auto analytics = AnalyticService::Instance()) analytics->LogEvent("shop_button_click", ANALYTIC_MODULE::FIREBASE);
    engine::Callback<> shop = data->OnShop;
    data->OnShop.Reset();
    shop();
}
