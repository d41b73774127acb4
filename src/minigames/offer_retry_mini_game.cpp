/*
 * Runs the popup that follows a lost mini game and its three ways out: replaying the active scene,
 * going home, or watching a rewarded video that completes the game. Show resets the leaving_ and
 * videoPending_ flags, which the click handlers and the video answer check so that one showing
 * leaves only once. The background and the no-thanks button are revealed by CallbackFinishAnim,
 * from a 0.3 second timer or the clip event, while Update reveals the retry button on its own
 * count.
 */
#include "minigames/offer_retry_mini_game.h"

#include "app/game_service.h"  // layering: Retry and home go through the coordinator
#include "data/mini_game_data.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/mini_game_shell.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void OfferRetryMiniGame::Bind(engine::Binder& bind) {
    bind.Field("btnRetry", btnRetry).Field("btnNoThank", btnNoThank).Field("bg", bg);
    bind.Action("OnclickRetry", &OfferRetryMiniGame::OnclickRetry);
    bind.Action("OnClickHome", &OfferRetryMiniGame::OnClickHome);
    bind.Action("OnclickVideoAds", &OfferRetryMiniGame::OnclickVideoAds);
}

bool OfferRetryMiniGame::Show(const GUIParams& parameters) {
    // Empty parameters keep the earlier data; parameters without a Data reset it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    leaving_ = videoPending_ = false;
    Stop(finishAnim_);
    finishAnim_ = Start(&OfferRetryMiniGame::DelayedFinishAnim);
    return GUIBase::Show(parameters);
}

engine::Routine OfferRetryMiniGame::DelayedFinishAnim() {
    co_await engine::Wait::RealSeconds(0.3);
    CallbackFinishAnim();
}

void OfferRetryMiniGame::OnBeginShowing() {
    for (auto* o : {&bg, &btnRetry, &btnNoThank})
        if (*o) (*o)->SetActive(false);
    // The field starts at 1000, far above intervalTime, so without this reset Update would show
    // the retry button at once.
    timeCount = 0;
    GUIBase::OnBeginShowing();
}

void OfferRetryMiniGame::CallbackFinishAnim() {
    if (btnNoThank) btnNoThank->SetActive(true);
    if (bg) bg->SetActive(true);
}

void OfferRetryMiniGame::Update() {
    GUIBase::Update();
    // The count is tested before it is raised, so the button comes one frame after the interval is
    // passed. With frames of 0.4 seconds the count goes 0.4, 0.8, 1.2, and the fourth frame shows
    // the button.
    if (timeCount <= intervalTime) {
        timeCount += static_cast<float>(GetEngine().Time().deltaTime);
        return;
    }
    if (btnRetry && !btnRetry->ActiveSelf()) btnRetry->SetActive(true);
}

void OfferRetryMiniGame::OnclickRetry() {
    // The press is played before the guards, so even an ignored tap is heard.
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (leaving_ || videoPending_) return;
    leaving_ = true;
    engine::Scene* scene = GetEngine().ActiveScene();
    // The name of the active scene serves as the mini game id, both for the launch and for
    // analytics.
    std::string name = scene ? scene->name : std::string();
    if (auto game = GameService::instance()) game->PlayMiniGame(name);
    if (auto analytics = AnalyticService::instance()) analytics->ReplayMiniGame(name);
}

void OfferRetryMiniGame::OnClickHome() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // Only leaving_ is tested, so home still works while a video is pending. The video's answer
    // then stops at the same flag in OnVideoDone.
    if (leaving_) return;
    leaving_ = true;
    MiniGameShell::Home();
}

void OfferRetryMiniGame::OnclickVideoAds() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (leaving_ || videoPending_) return;
    auto ads = AdsManager::instance();
    if (!ads) return;
    // Set before the request, because the answer clears it: set afterwards, an immediate answer
    // would leave the flag on and block both retry and video.
    videoPending_ = true;
    ads->ShowRewardVideoAds("MiniGame_Skip", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
                                OnVideoDone(success);
                            }));
}

void OfferRetryMiniGame::OnVideoDone(bool success) {
    // Cleared for every answer, so after a failed video the player can retry or ask for another
    // one.
    videoPending_ = false;
    if (leaving_) return;
    if (!success) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    auto users = UserDataService::instance();
    std::string id = MiniGameShell::CurrentId();
    if (users && users->userData) {
        users->CompleteMiniGame(id);
        if (const MiniGameData* record = MiniGameShell::CurrentRecord()) {
            // The reward type selects which progress is passed; a type other than these three
            // passes none.
            if (record->ReWardType == ItemType::Trail) users->PassProgressTrail(record->IDReward);
            else if (record->ReWardType == ItemType::Blade) users->PassProgressBlade(record->IDReward);
            else if (record->ReWardType == ItemType::Fish) users->PassProgressFish(record->IDReward);
        }
    }
    if (!data) return;
    leaving_ = true;
    if (auto analytics = AnalyticService::instance()) analytics->SkipMiniGame(id);
    MiniGameShell::HideLosePanel(id);
    // The reward view receives the way home as its callback, so this popup can be hidden right
    // after opening it.
    MiniGameShell::OpenReward(engine::Callback<>(this, [] { MiniGameShell::Home(); }));
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferRetryMiniGameHandler);
}

void CallbackOfferRetryMiniGame::OnCreated() {
    auto* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->ClipEvent.Add(this, [this](const std::string& name) {
        if (name == "FinishAnim") CallBackAnimFinish();
    });
}

void CallbackOfferRetryMiniGame::CallBackAnimFinish() {
    // Looks for the view among the ancestors once and keeps it in Root.
    if (!Root)
        for (engine::Object* o = GetObject().Parent(); o && !Root; o = o->Parent())
            if (auto* view = o->GetComponent<OfferRetryMiniGame>()) Root = view;
    if (Root) Root->CallbackFinishAnim();
}
