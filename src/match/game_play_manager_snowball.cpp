// The match driver: the snowball map's pre-match popups. The snowball tutorial, on
// the first snowball match and again once a day has passed, then the blade chooser,
// whose answer gives the player's fish its snow wand level and buff.
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fish/fish_renderer.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/sound_name.h"
#include "match/game_play_manager.h"
#include "offers/chose_blade_snow_ball.h"
#include "save/user_data_service.h"
#include "screens/snow_ball_tutorial.h"

#include <cmath>
#include <memory>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void GamePlayManager::SetPlayerSnowBlade(int level) {
    PlayerController* player = Player.Get();
    if (!player) return;
    player->isUseBuffSnowLv1 = level == 1;
    player->isUseBuffSnowLv2 = level == 2;
    player->isUseBuffSnowLv3 = level == 3;
    player->SoundKillSnow = level == 2   ? SoundName::bladeKillLv2
                            : level == 3 ? SoundName::bladeKillLv3
                                         : SoundName::bladeKillLv1;
    if (level >= 1) {
        player->CurBladeLevel = level;
        if (player->fishRenderer) player->fishRenderer->CreateBlade("winterfrost", level, false);
    }
    player->CheckBuffSnowBall();
}

engine::Routine GamePlayManager::ISnowBallPreMatch() {
    auto service = GameService::Instance();
    auto gui = GUIManagerBase::instance();
    if (!service || !gui) co_return;
    int days = static_cast<int>(std::floor(UserDataService::Instance()->DayShowSnowBallTutorial()));
    engine::Log::Info("day show {}", days);

    // The waits end only through the popups' callbacks; the flags outlive a stopped
    // routine, so a late tap touches nothing that is gone.
    if (!service->IsFinishTutorialSnowBall() || days >= 1) {
        auto done = std::make_shared<bool>(false);
        SnowBallTutorial::Data tutorial;
        tutorial.OnClickGo = engine::Callback<>(this, [done] {
            auto game = GameService::Instance();
            if (game->IsFinishTutorialSnowBall())
                UserDataService::Instance()->ResetDaySnowBall();
            else
                game->IsFinishTutorialSnowBall(true);
            *done = true;
        });
        gui->ShowGUI(GUIName::GUI_SnowBallTutorialHandler, {tutorial});
        while (!*done) co_await engine::Wait::EndOfFrame();
    }
    if (!service->IsFinishTutorialSnowBall()) co_return;

    auto chosen = std::make_shared<int>(-1);
    ChoseBladeSnowBall::Data choice;
    choice.OnClickChoseBladeLv1 = engine::Callback<>(this, [chosen] { *chosen = 1; });
    choice.OnClickChoseBladeLv2 = engine::Callback<>(this, [chosen] { *chosen = 2; });
    choice.OnClickChoseBladeLv3 = engine::Callback<>(this, [chosen] { *chosen = 3; });
    choice.OnClickNormal = engine::Callback<>(this, [chosen] { *chosen = 0; });
    gui->ShowGUI(GUIName::GUI_ChoseBladeSnowBallHandler, {choice});
    while (*chosen < 0) co_await engine::Wait::EndOfFrame();
    snowBladeLevel = *chosen;
    SetPlayerSnowBlade(*chosen);
}
