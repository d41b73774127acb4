// The match driver: the endless mode's own beats. Before a level: the endless
// explanation and the run's first companion, each waited for, then the run is
// marked finished until the level is cleared (a match left or lost ends the
// run). After a cleared level: the new companion. At the end: the endless
// result screen. A view missing from the build is not waited for.
#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"
#include "save/user_data_service.h"
#include "screens/endless/bonus_mini_fish_popup.h"
#include "screens/endless/end_game_endless.h"
#include "screens/endless/endless_tutorial.h"

#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

bool InBuild(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(view);
}

}  // namespace

engine::Routine GamePlayManager::IEndlessStart() {
    if (!IsEndlessMode()) co_return;
    auto users = UserDataService::Instance();
    if (EndlessTutorial::CanShowGamePlayTutorial() && InBuild(GUIName::GUI_EndlessTutorialHandler)) {
        // The wait's flag lives on the driver, not in this routine, so a late answer
        // never reaches a stopped routine's frame.
        waitForMiniFishPopup = true;
        EndlessTutorial::Data tutorial;
        tutorial.OnGamePlayFinished = engine::Callback<>(this, [this] { waitForMiniFishPopup = false; });
        ShowView(GUIName::GUI_EndlessTutorialHandler, {EndlessTutorial::State::GamePlay, tutorial});
        while (waitForMiniFishPopup) co_await engine::Wait::Frames(1);
    }
    if (IsWaitForMiniFishFirstBonus()) {
        waitForMiniFishPopup = true;
        ShowMiniFishBonus(engine::Callback<>(this, [this] { waitForMiniFishPopup = false; }));
        while (waitForMiniFishPopup) co_await engine::Wait::Frames(1);
    }
    users->StartEndlessLevel();
    if (UIGame) UIGame->StarEndlessEffect();
}

void GamePlayManager::ShowMiniFishBonus(engine::Callback<> onClose) {
    const auto& list = UserDataService::Instance()->userData->listEndlessMiniFish;
    if (list.empty() || !InBuild(GUIName::GUI_BonusMiniFishHandler)) {
        onClose();
        return;
    }
    BonusMiniFishPopup::Data data;
    data.FishId = list.back();
    data.IsFirstMiniFish = list.size() == 1;
    data.OnClose = std::move(onClose);
    ShowView(GUIName::GUI_BonusMiniFishHandler, {data});
}

void GamePlayManager::ShowEndgameEndless(bool isDead) {
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    if (!InBuild(GUIName::GUI_EndGameEndlessHandler)) {
        ShowEndGame(!isDead);
        return;
    }
    EndGameEndless::Data data;
    data.IsDead = isDead;
    data.OnHome = engine::Callback<>(this, [this] {
        if (std::exchange(resultChosen, true)) return;
        ClearAll();
        GameService::Instance()->Home();
    });
    data.OnContinueEndless = engine::Callback<>(this, [this] {
        if (std::exchange(resultChosen, true)) return;
        ClearAll();
        GameService::Instance()->Replay();
    });
    data.OnShop = engine::Callback<>(this, [this] {
        if (std::exchange(resultChosen, true)) return;
        ClearAll();
        GameService::Instance()->Shop();
    });
    ShowView(GUIName::GUI_EndGameEndlessHandler, {data});
}
