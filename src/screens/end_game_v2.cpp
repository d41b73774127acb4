/*
 * Builds the result screen in Show and hands it to the player in FinishAnimBeginEndgame. Show
 * takes the data, prepares the bar, locks the button groups and starts the intro; the relay beside
 * the animator then leads to FinishAnimBeginEndgame, which fades the groups in and lets the bar go
 * on. The bar's callback leads to CheckShowIAPPopup. OnEndShowing separately brings back the music
 * and either the ocean tutorial or the banner ads.
 */
#include "screens/end_game_v2.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/sound_name.h"
#include "save/user_data_service.h"
#include "screens/callback_anim_end_game_v2.h"
#include "screens/gui_content_progression.h"
#include "screens/gui_waiting_unlock_item.h"
#include "offers/instant_unlock.h"
#include "screens/switch_progression_xmas.h"
#include "services/ads/google_native_ad_helper.h"
#include "screens/npc_tutorial.h"
#include "screens/result_ocean_calls.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/find_service.h"
#include "services/remote_values.h"

#include <string>
#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

GameService* Game() { return FindService<GameService>(); }

// Without a game service the answer is -1, which the screen treats like a match outside the
// tutorial: Shop and the native ad need a value below 0.
int TutorialSession() {
    GameService* game = Game();
    return game ? game->TutorialSession() : -1;
}

void PlayBtnPress() {
    if (GameService* game = Game()) game->PlayBtnPress();
}

// The fade is killed first, because one left from an earlier showing would raise alpha again and
// turn interactable back on. Killing by group finds it, since FadeIn registers its tween under the
// group.
void Lock(engine::CanvasGroup* group) {
    if (!group) return;
    group->GetEngine().Tweens().Kill(group);
    group->alpha = 0;
    group->interactable = false;
}

const UserData* Doc() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData.get() : nullptr;
}

}  // namespace

void EndGameV2::Bind(engine::Binder& bind) {
    bind.Field("UserInputCanvas", UserInputCanvas).Field("retryTxt", retryTxt).Field("iap_NoAds", iap_NoAds);
    // The endless result screen, built on this one, has neither btnPlay nor christmasGo.
    bind.Optional("btnPlay", btnPlay).Field("homeGo", homeGo).Field("shopGo", shopGo);
    bind.Field("winGo", winGo).Field("gameoverGo", gameoverGo).Field("NewbieButtonEffect", NewbieButtonEffect);
    bind.Field("reviveButton", reviveButton).Field("InstanceBuyGo", InstanceBuyGo).Field("NativeAdGo", NativeAdGo);
    bind.Field("itemClone", itemClone).Field("ContentProgression", ContentProgression);
    bind.Optional("christmasGo", christmasGo).Field("MidAutumnIconButton", MidAutumnIconButton);
    bind.Field("NewbieButton", NewbieButton).Field("NoSlotEffect", NoSlotEffect);
    bind.Field("ScrollViewItemWaiting", ScrollViewItemWaiting).Field("InstUnlock", InstUnlock);
    bind.Field("SwitchProgression", SwitchProgression);
    // Cards are numbered from 0 without gaps, as the first missing name ends the list.
    for (int i = 0;; ++i) {
        engine::Ref<GUI_WaitingUnlockItem> card;
        bind.Optional("WaitingItem" + std::to_string(i), card);
        if (!card) break;
        listItemWaitingUnlock.push_back(card);
    }
    // The default progress panel is the bar's step panel; the switch swaps it for a
    // pass widget, and its button sits with the switch.
    if (ContentProgression) progressDefault = ContentProgression->Panel;
    // This has to follow the binding of ContentProgression and the line that takes its panel,
    // since the switch is given parts of both. A progress panel the switch already has is kept.
    if (SwitchProgression) {
        if (!SwitchProgression->progress) SwitchProgression->progress = progressDefault;
        if (ContentProgression && ContentProgression->rewardGo)
            SwitchProgression->companions = {ContentProgression->rewardGo};
        switchBtnXmas = SwitchProgression->switchBtnXmas;
    }
    bind.Field("EndgameAnimController", EndgameAnimController).Field("AnimInstant", AnimInstant);
    // The relay sits beside the intro's animator.
    if (EndgameAnimController)
        EndgameCallback = EndgameAnimController->GetObject().GetComponent<CallbackAnimEndGameV2>();
    bind.Action("OnClickHome", &EndGameV2::OnClickHome);
    bind.Action("OnClickPlayAgain", &EndGameV2::OnClickPlayAgain);
    bind.Action("OnClickShop", &EndGameV2::OnClickShop);
    bind.Action("OnClickNoAds", &EndGameV2::OnClickNoAds);
    bind.Action("OnClickSetting", &EndGameV2::OnClickSetting);
    bind.Action("OnChrismasEventClicked", &EndGameV2::OnChrismasEventClicked);
    bind.Action("OnClickMidAutumn", &EndGameV2::OnClickMidAutumn);
    bind.Action("OnNewbiePackClicked", &EndGameV2::OnNewbiePackClicked);
    bind.Action("OnNewbieDiscountPackClicked", &EndGameV2::OnNewbieDiscountPackClicked);
    bind.Action("OnClickReviveCharmIcon", &EndGameV2::OnClickReviveCharmIcon);
}

bool EndGameV2::Show(const GUIParams& parameters) {
    // Showing again without parameters keeps the earlier data, including whichever callbacks are
    // still unused.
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
        const char* key = data->IsWin ? "ID_GUI_ENDGAME_NEW_GAME" : "ID_GUI_ENDGAME_RETRY";
        // Only labels that are already localized get the new key; one with plain text keeps its
        // text.
        if (retryTxt && retryTxt->Localized()) retryTxt->SetKey(key);
        // The bar's own Retry carries the same words.
        if (ContentProgression && ContentProgression->retryGo) {
            std::vector<engine::Label*> labels;
            ContentProgression->retryGo->GetComponentsInChildren(labels, true);
            for (engine::Label* label : labels)
                if (label->Localized()) label->SetKey(key);
        }
    }
    SetShown(itemClone, false);
    SetShown(btnPlay, true);
    int session = TutorialSession();
    ShowSideDoors(session);
    // A session below 0 shows both Home and Shop, session 0 shows Home alone, and a session above
    // 0 shows neither, which leaves playing on as the way forward.
    SetShown(homeGo, session <= 0);
    SetShown(shopGo, session < 0);
    bool withBar = false;
    if (ContentProgression) {
        // The callback is handed over first and the bar's visibility read afterwards, so the intro
        // is chosen from the state Init leaves behind. With no bar at all, nothing would call
        // back, so the popup check runs directly.
        ContentProgression->Init(engine::Callback<>(this, [this] { CheckShowIAPPopup(); }));
        withBar = ContentProgression->FishHeadContent && ContentProgression->FishHeadContent->ActiveSelf();
        if (ContentProgression->imgNextProgress)
            ContentProgression->imgNextProgress->GetObject().transform.localScale = {0, 0, 0};
    } else {
        CheckShowIAPPopup();
    }
    // Locking must come before StartIntro. Without an animator StartIntro finishes at once and
    // begins the fades; a later Lock would kill them and leave the buttons dead.
    Lock(UserInputCanvas.Get());
    if (shopGo) Lock(shopGo->GetComponent<engine::CanvasGroup>());
    ShowBlocks();
    StartIntro(withBar);
    return GUIBase::Show(parameters);
}

void EndGameV2::ShowBlocks() {
    GameService* game = Game();
    const UserData* doc = Doc();
    bool nativeAds = game && game->IsEnableNativeAd();
    SetShown(NativeAdGo, nativeAds && TutorialSession() < 0);
    // A native ad, once in, takes the instant unlock's place.
    GoogleNativeAdHelper* ad = nativeAds && NativeAdGo ? NativeAdGo->GetComponentInChildren<GoogleNativeAdHelper>(true)
                                                       : nullptr;
    // An ad that is already loaded settles the matter here; otherwise the instant unlock may show
    // now and be hidden when the ad comes in.
    if (ad && ad->nativeAdLoaded) {
        SetShown(InstanceBuyGo, false);
    } else {
        // The callback captures a copy of the block's Ref and tests it, because the ad may arrive
        // long after this call.
        if (ad)
            ad->CheckNativeAdLoaded([block = InstanceBuyGo] {
                if (block) block->SetActive(false);
            });
        const auto& instant = RemoteValues::Get().InstantUnlockConfig;
        // When no remote configuration is present, the built-in default decides the level. With a
        // LevelShow of 5, an index of 4 hides the block and 5 offers it; without a user document
        // there is no offer.
        int levelShow = instant ? instant->LevelShow : FirebaseConfig::DefaultInstantUnlock().LevelShow;
        bool offer = doc && doc->CurrentIndexProgression >= levelShow;
        // Shown before Init runs, since the reverse order would bring back a block that Init had
        // just hidden.
        SetShown(InstanceBuyGo, offer);
        // The block hides itself when it has nothing to offer.
        if (offer && InstUnlock) InstUnlock->Init();
    }
    auto gui = GUIManagerBase::instance();
    bool noAdsView = gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler);
    // A missing user document counts as ads not removed, so the button then depends on its view
    // alone.
    SetShown(iap_NoAds, noAdsView && !(doc && doc->IsNoAds));
}

void EndGameV2::StartIntro(bool withBar) {
    if (EndgameCallback) EndgameCallback->Init(engine::Callback<>(this, [this] { FinishAnimBeginEndgame(); }));
    // With no animator there is no clip to report its end, so the finish is called directly;
    // otherwise the groups would stay locked.
    if (!EndgameAnimController) {
        FinishAnimBeginEndgame();
        return;
    }
    // Back to the pose before the intro, then the latched trigger starts it.
    EndgameAnimController->Play("Idle", false, true);
    EndgameAnimController->Advance(0);
    // The trigger picks the intro with the road bar or the one with the fish alone.
    EndgameAnimController->SetTrigger(withBar ? "FishAndProgress2" : "Fish");
}

void EndGameV2::OnBeginShowing() {
    if (EndgameAnimController) EndgameAnimController->SetEnabled(true);
    // The relay gets the same callback as in StartIntro, so the unlock is wired whichever of the
    // two ran last.
    if (EndgameCallback) EndgameCallback->Init(engine::Callback<>(this, [this] { FinishAnimBeginEndgame(); }));
    GUIBase::OnBeginShowing();
}

void EndGameV2::FadeIn(engine::CanvasGroup* group) {
    if (!group) return;
    // The tween's lambdas hold this Ref and test it, rather than the raw pointer, because the
    // group may be gone before the fade ends.
    engine::Ref<engine::CanvasGroup> target(group);
    // An earlier fade is stopped so that two tweens never write the same alpha. The new one starts
    // from the current alpha and runs for 0.2 seconds of real time, so stopped game time does not
    // hold it up. Clicks are accepted only at its end.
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

// Reached from the relay or straight from StartIntro. It releases what Show locked, and it tells
// the bar that the intro is over.
void EndGameV2::FinishAnimBeginEndgame() {
    isFinishAnimEndgame = true;
    if (ContentProgression) ContentProgression->FinishAnimEndgame();
    if (shopGo) FadeIn(shopGo->GetComponent<engine::CanvasGroup>());
    FadeIn(UserInputCanvas.Get());
    if (AnimInstant) AnimInstant->Play("Instant_Anim", false, true);
}

void EndGameV2::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto audio = AudioController::Instance()) audio->ForcePlayBgMusic(SoundName::BgMusic);
    const UserData* doc = Doc();
    // The map's id is copied so that the tutorial's finish marks this map, even if the selection
    // has changed by then.
    std::string map = doc ? doc->MapIdSelected : std::string();
    auto gui = GUIManagerBase::instance();
    // While the ocean tutorial is due, the banner ads wait for its OnClose; the early return keeps
    // them from appearing together with it. Finishing is a separate callback, which records the
    // tutorial as done for this map.
    if (gui && gui->Handler(GUIName::GUI_NpcTutorialHandler) && ResultOcean::IsShowTutorialEvent(map)) {
        NpcTutorial::Data tutorial;
        tutorial.OnFinish = engine::Callback<>(this, [map] { ResultOcean::SetFinishTutorialEvent(map); });
        tutorial.OnClose = engine::Callback<>(this, [] { AdsManager::Instance()->ShowBannerAds(); });
        gui->ShowGUI(GUIName::GUI_NpcTutorialHandler, {tutorial});
        return;
    }
    AdsManager::Instance()->ShowBannerAds();
}

void EndGameV2::Hide(const GUIParams& parameters) {
    if (AnimInstant) AnimInstant->Play("Idle", false, true);
    if (ContentProgression) ContentProgression->OnHide();
    GUIBase::Hide(parameters);
}

void EndGameV2::OnBackKeyAndroid() {
    // A screen without a bar has nothing to wait for and counts as done.
    bool barDone = !ContentProgression || ContentProgression->isFinishAnimEndgame;
    // The key leads Home only where the Home button is shown, so a session above 0 ignores it
    // here. The base class gets the key in either case.
    if (isFinishAnimEndgame && barDone && TutorialSession() <= 0) OnClickHome();
    GUIBase::OnBackKeyAndroid();
}

void EndGameV2::OnClickHome() {
    PlayBtnPress();
    if (!data || !data->OnHome) return;
    // The callback is moved out and cleared before the call, so a second press finds nothing to
    // run. The local copy also stays valid if the call replaces or clears data.
    engine::Callback<> home = data->OnHome;
    data->OnHome.Reset();
    home();
}

void EndGameV2::OnClickPlayAgain() {
    PlayBtnPress();
    if (!data || retried_) return;
    auto users = UserDataService::Instance();
    // The detour needs the relic map selected and its tutorial finished; otherwise Retry goes
    // straight to the match.
    bool relic = users && users->userData && users->GetMapIdSelected() == "relic" &&
                 users->userData->Relic.isFinishTutorial;
    auto gui = GUIManagerBase::instance();
    // This path leaves retried_ false, so Retry can open the message again if the player closes it
    // without starting.
    if (relic && gui && gui->Handler(GUIName::GUI_MapRelicMessageHandler)) {
        // The relic message's own buttons start the match.
        gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
        return;
    }
    if (!data->OnRetry) return;
    // OnRetry is not cleared as Home and Shop are, so this flag is what stops a second start. It
    // is set before the call, which also covers a press that arrives while the call is running.
    retried_ = true;
    data->OnRetry();
}

void EndGameV2::OnClickNoAds() {
    PlayBtnPress();
    if (auto gui = GUIManagerBase::instance(); gui && gui->Handler(GUIName::GUI_IAPNoAdsConfirmHandler))
        gui->ShowGUI(GUIName::GUI_IAPNoAdsConfirmHandler);
}

void EndGameV2::OnClickSetting() {
    PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_SettingHandler);
}

void EndGameV2::OnMapOceanClicked() {
    PlayBtnPress();
    ResultOcean::Open(ResultOcean::EndGame);
}

void EndGameV2::OnClickShop() {
    PlayBtnPress();
    if (!data || !data->OnShop) return;
    // Logged after the check on OnShop, so a repeated press that opens nothing is not counted.
    if (auto analytics = AnalyticService::Instance()) analytics->LogEvent("shop_button_click", ANALYTIC_MODULE::FIREBASE);
    engine::Callback<> shop = data->OnShop;
    data->OnShop.Reset();
    shop();
}
