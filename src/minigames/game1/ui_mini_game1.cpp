/*
 * Carries the puzzle's overlay from play to its end and hands the player over to the shell. A win
 * or a loss shows its panel, waits PanelSeconds, then passes the shell's gate before the reward or
 * retry popup opens, while Skip goes to the shell at once. These three routes share handedOver_,
 * so the first to set it shuts out the others. The back key and the callbacks given to the shell
 * all end in OnClickHome, which home_ lets through once. The tutorial stands apart: its tap saves
 * the finished flag and hides the step.
 */
#include "minigames/game1/ui_mini_game1.h"

#include "app/game_service.h"  // layering: the tutorial flag is the coordinator's
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/mini_game_shell.h"
#include "save/user_data_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void UIMiniGame1::Bind(engine::Binder& bind) {
    bind.Field("WinGo", WinGo).Field("LoseGo", LoseGo).Field("SkipButton", SkipButton).Field("NodeLabels", NodeLabels);
    bind.Field("PlayerScore", PlayerScore).Field("CoinText", CoinText);
    bind.Action("OnSkipClicked", &UIMiniGame1::OnSkipClicked);
    bind.Action("OnClickHome", &UIMiniGame1::OnClickHome);
}

void UIMiniGame1::OnFirstFrame() {
    if (WinGo) WinGo->SetActive(false);
    if (LoseGo) LoseGo->SetActive(false);
    MiniGameShell::RegisterLosePanel("Minigame1", LoseGo);
    RefreshCoins();
}

void UIMiniGame1::Update() {
    // The back key in play leaves for home; over the shell's popups it is theirs.
    if (!GetEngine().Input().BackPressed() || home_) return;
    auto gui = GUIManagerBase::instance();
    if (gui && (gui->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler) ||
                gui->IsShowed(GUIName::GUI_OfferRetryMiniGameHandler) || gui->IsShowed(GUIName::GUI_LoadingAdsHandler) ||
                gui->IsShowed(GUIName::GUI_MessagePopupHandler)))
        return;
    OnClickHome();
}

void UIMiniGame1::RefreshCoins() {
    auto users = UserDataService::instance();
    if (CoinText && users && users->userData) CoinText->SetText(std::to_string(users->userData->CoinBalance));
}

void UIMiniGame1::CancelSkip() {
    if (SkipButton) SkipButton->SetActive(false);
}

void UIMiniGame1::StarWinEffect() {
    // Once a popup has the player, a late result must not bring up its panel behind it.
    if (!GetObject().ActiveInHierarchy() || handedOver_) return;
    Stop(winEffect);
    winEffect = Start(&UIMiniGame1::IWin);
}

void UIMiniGame1::StarLoseEffect() {
    if (!GetObject().ActiveInHierarchy() || handedOver_) return;
    Stop(loseEffect);
    loseEffect = Start(&UIMiniGame1::ILose);
}

engine::Routine UIMiniGame1::IWin() {
    if (WinGo) WinGo->SetActive(true);
    CancelSkip();
    co_await engine::Wait::Seconds(PanelSeconds);
    // The flag is tested again after the wait, because Skip or the opposite result may have handed
    // over in those 2.5 seconds. Without this a second popup would open.
    if (handedOver_) co_return;
    handedOver_ = true;
    // The gate may answer after the overlay is gone, so the callback holds a Ref and tests it
    // rather than relying on this.
    MiniGameShell::Gate("minigame1", this, [self = engine::Ref<UIMiniGame1>(this)] {
        if (!self) return;
        if (self->WinGo) self->WinGo->SetActive(false);
        MiniGameShell::OpenReward(engine::Callback<>(self.Get(), [s = self] {
            if (s) s->OnClickHome();
        }));
    });
}

engine::Routine UIMiniGame1::ILose() {
    if (LoseGo) LoseGo->SetActive(true);
    CancelSkip();
    co_await engine::Wait::Seconds(PanelSeconds);
    if (handedOver_) co_return;
    handedOver_ = true;
    MiniGameShell::Gate("minigame1", this, [self = engine::Ref<UIMiniGame1>(this)] {
        if (!self) return;
        MiniGameShell::OpenRetry(engine::Callback<>(self.Get(), [s = self] {
            if (s) s->OnClickHome();
        }));
    });
}

void UIMiniGame1::OnSkipClicked() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // Once a popup has the player, Skip has nothing left to do.
    if (handedOver_) return;
    // Set before the shell is called, so that a win or loss routine still waiting on its panel
    // ends without opening a popup.
    handedOver_ = true;
    CancelSkip();
    MiniGameShell::Skip(engine::Callback<>(this, [this] { OnClickHome(); }));
}

void UIMiniGame1::OnClickHome() {
    if (home_) return;
    home_ = true;
    MiniGameShell::Home();
}

void UITutorialMinigame1::Bind(engine::Binder& bind) {
    bind.Field("step1", step1);
    bind.Action("OnClickTutorial", &UITutorialMinigame1::OnClickTutorial);
}

void UITutorialMinigame1::OnClickTutorial() {
    if (auto game = GameService::instance()) {
        game->PlayBtnPress();
        game->IsFinishMinigame1Tutorial(true);
    }
    if (step1) step1->SetActive(false);
}

void UITutorialMinigame1::SetShown(bool shown) {
    if (step1) step1->SetActive(shown);
}

bool UITutorialMinigame1::Showing() const { return step1 && step1->ActiveInHierarchy(); }
