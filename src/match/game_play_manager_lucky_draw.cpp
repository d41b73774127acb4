// The match driver's lucky draw: after a timed match in the draw's season, every
// few counted matches, the player may stop a needle with a video and multiply the
// match's coins or heads before the results are booked.
#include "match/game_play_manager.h"

#include "app/game_service.h"
#include "data/firebase_config.h"
#include "engine/core/engine.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/lucky_draw/luckydraw.h"
#include "screens/midautumn/event_doors.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <memory>

GamePlayManager::LuckyDrawRecord& GamePlayManager::LastLuckyDraw() {
    static LuckyDrawRecord record;
    return record;
}

bool GamePlayManager::LuckyDrawDue() {
    auto service = GameService::instance();
    auto users = UserDataService::instance();
    if (!service || !users || !Player || service->TutorialSession() >= 0 || !EventDoors::LuckyDrawOn()) return false;
    if (Player->GetCoinCollect() <= 0 && Player->listHeadInOrder.empty()) return false;
    const FirebaseConfig& remote = RemoteValues::Get();
    int every = remote.LuckyDrawConfig ? remote.LuckyDrawConfig->EveryMatches : 0;
    return every > 0 && users->UserPlayedCount() % every == 0;
}

engine::Routine GamePlayManager::IShowLuckyDraw() {
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    if (!gui || !gui->Handler(GFramework::GUI::GUIName::GUI_LuckydrawHandler)) co_return;
    hud_.AllowPausePopup(false);
    // What the view reports, kept beside this routine (the view may outlive it).
    struct Answer {
        bool done = false;
        Luckydraw::ItemInfo drawn;
        bool hasDrawn = false;
    };
    auto answer = std::make_shared<Answer>();
    Luckydraw::Data data;
    data.OnDrawed = [answer](const Luckydraw::ItemInfo& item) {
        answer->drawn = item;
        answer->hasDrawn = true;
        answer->done = true;
    };
    data.OnClosed = [answer] { answer->done = true; };
    gui->ShowGUI(GFramework::GUI::GUIName::GUI_LuckydrawHandler, {data});
    // Until the player answers; a draw closed from elsewhere ends the wait too.
    auto open = [&gui] {
        auto* handler = gui->Handler(GFramework::GUI::GUIName::GUI_LuckydrawHandler);
        return handler && (handler->status == GFramework::GUI::GUIStatus::Showing ||
                           handler->status == GFramework::GUI::GUIStatus::Showed);
    };
    while (!answer->done && open()) co_await engine::Wait::Frames(1);
    hud_.AllowPausePopup(true);
    LastLuckyDraw() = {};
    if (Player) {
        LastLuckyDraw().coinsBefore = LastLuckyDraw().coinsAfter = Player->GetCoinCollect();
        LastLuckyDraw().headsBefore = LastLuckyDraw().headsAfter = static_cast<int>(Player->listHeadInOrder.size());
    }
    if (!answer->hasDrawn || answer->drawn.Multiple <= 0 || !Player) co_return;
    LastLuckyDraw().multiple = answer->drawn.Multiple;
    LastLuckyDraw().type = static_cast<int>(answer->drawn.Type);
    bool coins = answer->drawn.Type == Luckydraw::ItemType::Coin;
    if (auto analytics = AnalyticService::instance())
        analytics->LuckyDrawItemValue(answer->drawn.Multiple, coins ? "Coin" : "Head");
    if (coins) Player->MultipleCoin(answer->drawn.Multiple);
    else Player->MultipleHead(answer->drawn.Multiple);
    LastLuckyDraw().coinsAfter = Player->GetCoinCollect();
    LastLuckyDraw().headsAfter = static_cast<int>(Player->listHeadInOrder.size());
}
