/*
 * Adapts the timed match's result screen to an endless run. Show translates the endless data into
 * the base screen's data, lets the base show itself, and then ShowRun writes the endless values
 * over the shared widgets. Level, points and companions come from the saved user data, while the
 * outcome and the button callbacks come from the parameters. Once the intro has ended the run's
 * best is uploaded, and OnEndShowing picks between the game-over explanation and the banner.
 */
#include "screens/endless/end_game_endless.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/sound_name.h"
#include "offers/popup_manager.h"
#include "save/user_data_service.h"
#include "screens/endless/endless_tutorial.h"
#include "screens/gui_content_progression.h"
#include "screens/leaderboard/leaderboard_popup.h"
#include "screens/result_ocean_calls.h"
#include "services/ads/ads_manager.h"
#include "services/find_service.h"
#include "services/leaderboard_manager.h"

#include <fmt/format.h>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Null when the service or its data is absent, so callers must test it. The service keeps
// ownership of the document.
const UserData* Doc() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData.get() : nullptr;
}

// Answers -1 without a game service, which ShowRun treats like 0: no tutorial session is running.
int TutorialSession() {
    GameService* game = FindService<GameService>();
    return game ? game->TutorialSession() : -1;
}

// Labels that are not localized keep their text, so a whole group of labels can be passed through
// here.
void SetLabelKey(engine::Label* label, const char* key) {
    if (label && label->Localized()) label->SetKey(key);
}

}  // namespace

// The level is tested before the death, so a death at level 10 still reads as a win with a new
// run. At level 9 a death gives the losing title and a new run, and survival offers to continue.
EndGameEndless::Words EndGameEndless::WordsFor(int levelEndless, bool isDead) {
    if (levelEndless > 9) return {"ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_NEWRUN"};
    if (isDead) return {"ID_GUI_ENDGAME_ENDLESS_LOSE", "ID_GUI_ENDGAME_ENDLESS_NEWRUN"};
    return {"ID_GUI_ENDGAME_ENDLESS_WIN", "ID_GUI_ENDGAME_ENDLESS_CONTINUE"};
}

void EndGameEndless::Bind(engine::Binder& bind) {
    EndGameV2::Bind(bind);
    bind.Field("EndlessResult", EndlessResult).Field("PlayerPoint", PlayerPoint);
    bind.Field("EndlesshighestPoint", EndlesshighestPoint).Field("EndlessLevel", EndlessLevel);
    bind.Optional("LeaderboardIcon", LeaderboardIcon).Optional("XmasBtn", XmasBtn);
    bind.Action("OnClickLeaderboard", &EndGameEndless::OnClickLeaderboard);
    ListMiniFish.clear();
    // Slots are numbered from 0 without gaps, and the first missing name ends the search: with
    // MiniFish0, MiniFish1 and MiniFish3 in the layout, only two are bound. The list is emptied
    // first so that binding again does not double it.
    for (int i = 0;; ++i) {
        engine::Ref<engine::Image> slot;
        bind.Optional("MiniFish" + std::to_string(i), slot);
        if (!slot) break;
        ListMiniFish.push_back(slot);
    }
}

bool EndGameEndless::Show(const GUIParams& parameters) {
    GUIParams forwarded;
    // An empty parameter list keeps the endlessData of the previous showing, while a list that
    // does not start with a Data clears it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        endlessData = given ? std::optional<Data>(*given) : std::nullopt;
        EndGameV2::Data timed;
        if (endlessData) {
            timed.IsWin = !endlessData->IsDead;
            timed.OnHome = endlessData->OnHome;
            // The base screen's retry button becomes the endless continue button.
            timed.OnRetry = endlessData->OnContinueEndless;
            timed.OnShop = endlessData->OnShop;
            forwarded.push_back(timed);
        } else {
            // Keeps the forwarded list non-empty although there is no result data to pass on.
            forwarded.push_back(0);
        }
    }
    continued_ = false;
    bool shown = EndGameV2::Show(forwarded);
    // Has to follow the base's Show, so that the endless words and visibility are the last ones
    // written to the shared widgets.
    ShowRun();
    return shown;
}

void EndGameEndless::ShowRun() {
    const UserData* doc = Doc();
    int level = doc ? doc->levelEndless : 0;
    // Without endless data the outcome images and the words stay as the base left them.
    if (endlessData) {
        SetShown(winGo, !endlessData->IsDead);
        SetShown(gameoverGo, endlessData->IsDead);
        Words words = WordsFor(level, endlessData->IsDead);
        SetLabelKey(EndlessResult.Get(), words.result);
        SetLabelKey(retryTxt.Get(), words.retry);
        if (ContentProgression && ContentProgression->retryGo) {
            // The progression panel has a retry button of its own; its labels must say the same as
            // retryTxt.
            std::vector<engine::Label*> labels;
            ContentProgression->retryGo->GetComponentsInChildren(labels, true);
            for (engine::Label* label : labels) SetLabelKey(label, words.retry);
        }
    }
    int session = TutorialSession();
    // Home and shop are hidden during a tutorial session, that is for any number above 0.
    SetShown(homeGo, session <= 0);
    SetShown(shopGo, session <= 0);
    auto users = UserDataService::instance();
    // If the user data cannot be read, the discount counts as not owned and the effect is shown.
    bool discountOwned = users && users->userData && users->CheckPackagePurchared("com.velmor.welcomenewbiediscount");
    SetShown(NewbieButtonEffect, !discountOwned);
    if (doc) {
        if (PlayerPoint) PlayerPoint->SetText(fmt::format("{}", doc->pointEndless));
        if (EndlesshighestPoint) EndlesshighestPoint->SetText(fmt::format("{}", doc->pointHighestEndless));
        if (EndlessLevel) EndlessLevel->SetText(std::to_string(level));
    }
    const FishAssetsConfig* assets = GameConfigManager::Instance()->FishAssetsConfig.get();
    for (std::size_t i = 0; i < ListMiniFish.size(); ++i) {
        engine::Image* slot = ListMiniFish[i].Get();
        if (!slot) continue;
        const MiniFishAsset* asset = nullptr;
        // Slot i shows the i-th companion of the run. With 2 companions and 5 slots, slots 2 to 4
        // find no asset and turn transparent below, as does a slot whose id has no asset.
        if (doc && i < doc->listEndlessMiniFish.size() && assets)
            asset = assets->FindMiniFishAssetFromId(doc->listEndlessMiniFish[i]);
        if (asset) {
            slot->SetSprite(asset->FishImg);
            // Full white is set each time because an earlier showing may have left the slot
            // transparent.
            slot->color = {1, 1, 1, 1};
        } else {
            slot->color = {0, 0, 0, 0};
        }
    }
    SetShown(LeaderboardIcon, false);
}

void EndGameEndless::FinishAnimBeginEndgame() {
    EndGameV2::FinishAnimBeginEndgame();
    // The run's best goes to the week's board once the intro is over.
    if (auto board = LeaderboardManager::instance()) board->UploadMyPoint();
}

void EndGameEndless::OnClickLeaderboard() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    // The flag is cleared and the icon hidden even when no leaderboard view can be opened.
    if (auto board = LeaderboardManager::instance()) board->isNeedUpPoint = false;
    SetShown(LeaderboardIcon, false);
    if (auto gui = GUIManagerBase::instance(); gui && gui->Handler(GUIName::GUI_LeaderboardHandler))
        gui->ShowGUI(GUIName::GUI_LeaderboardHandler, {LeaderboardPopup::Data{}});
}

void EndGameEndless::OnEndShowing() {
    // Calls GUIBase directly and passes over EndGameV2, so this method alone decides what follows
    // the show animation.
    GUIBase::OnEndShowing();
    if (auto audio = AudioController::Instance()) audio->ForcePlayBgMusic(SoundName::BgMusic);
    auto gui = GUIManagerBase::instance();
    const UserData* doc = Doc();
    if (endlessData && endlessData->IsDead && EndlessTutorial::CanShowGameOverTutorial()) {
        // While the mini-game offer is up, neither the explanation nor the banner appears. The
        // explanation stays due, because only its second page marks it as seen.
        if (gui && gui->IsShowed(GUIName::GUI_OfferPlayMiniGameHandler)) return;
        if (gui && gui->Handler(GUIName::GUI_EndlessTutorialHandler)) {
            EndlessTutorial::Data tutorial;
            tutorial.Round = doc ? doc->levelEndless : 0;
            // The order matters: EndlessTutorial::Show reads the state from the first parameter
            // and the data from the second.
            gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler, {EndlessTutorial::State::GameOver, tutorial});
            return;
        }
    }
    AdsManager::Instance()->ShowBannerAds();
}

// Replaces the base's sequence without calling it, so the coin tutorial, the welcome offer, the
// weapon trial and the fish offer are not queued from here.
void EndGameEndless::CheckShowIAPPopup() {
    ShowPassSwitch();
    OnCompleteAnimFragment();
}

void EndGameEndless::OnCompleteAnimFragment() {
    engine::Log::Info("OnCompleted Anim Fragment Callback");
    auto offers = PopupManager::instance();
    if (!offers) return;
    offers->CheckAllPackageIsPurchasedAndShowed();
    offers->ShowPopUpPriority();
}

void EndGameEndless::OnBackKeyAndroid() {
    OnClickHome();
    GUIBase::OnBackKeyAndroid();
}

void EndGameEndless::OnClickPlayAgain() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    // A press without a callback leaves continued_ false. Otherwise the flag is set before the
    // call, so a double press starts the next round once; Show clears it again.
    if (continued_ || !endlessData || !endlessData->OnContinueEndless) return;
    continued_ = true;
    endlessData->OnContinueEndless();
}

void EndGameEndless::OnMapOceanClicked() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    ResultOcean::Open(ResultOcean::EndGame_Endless);
}
