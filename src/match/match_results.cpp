/*
 * Settles a finished match in two separate steps. Book writes the rewards into the saved document,
 * and Show opens the result screen with callbacks for leaving it. Both work on the driver's state:
 * one flag there keeps the booking to a single time, and another lets a single exit through.
 */
#include "match/match_results.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/xmas_season.h"
#include "engine/core/log.h"
#include "fish/player_controller.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_name.h"
#include "framework/utils/utils.h"
#include "match/game_play_manager.h"
#include "save/user_data_service.h"
#include "screens/end_game_v2.h"
#include "services/analytics/analytic_service.h"

#include <utility>

using GFramework::GUI::GUIName;

namespace {

const FirebaseConfig& Remote() { return GameService::Instance()->FirebaseRemoteConfig; }

}  // namespace

void MatchResults::Book(bool isWin) {
    GamePlayManager& m = match_;
    // The flag is set before any work is done, so a second call, even one made from within the
    // booking, adds nothing.
    if (m.resultBooked) return;
    m.resultBooked = true;
    auto service = GameService::Instance();
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;
    // The whole result (level, road fragments, pass, coins) reaches the disk in one
    // write, before the result screen shows it.
    users->Together([&] {
        // Stands outside the tutorial test below, so a win in the tutorial sets the blade level
        // too.
        if (isWin) users->SetBladeLevel(1);

        // Level, fragments, relic count and pass are booked just when the tutorial is finished and
        // no tutorial session is set, that is, when the session number is below 0.
        if (service->IsFinishTutorial() && service->TutorialSession() < 0) {
            users->AddLevel(1, isWin);
            int fragments = m.Player ? static_cast<int>(m.Player->listHeadInOrder.size()) : 0;
            const std::string& mapId = service->CurrentSession.MapId;
            const MapData* map = GameConfigManager::Instance()->FishDataConfig->GetMapById(mapId);
            // An unknown map is logged and the booking goes on: its fragments take the default
            // road, and the relic count is skipped.
            if (!map) engine::Log::Error("This should not Null");
            MapEvent event = map ? map->ShopData.MapEvent : MapEvent::Default;
            if (event != MapEvent::Default)
                users->AddFragmentToProgress(fragments, event);
            else
                users->AddFragmentToProgress(fragments);

            if (map) users->BookRelicMatch(mapId, m.Player ? m.Player->Data.BladeData.Id : std::string());

            // The Christmas pass takes the kills while its season is on.
            bool showPass = xmas_season::IsFed(Remote(), Utils::GetDateTimeUtcNow(), doc.CurrentIndexProgression);
            if (showPass && m.Player) users->UpdateXmasEvent(m.Player->CurKill);
            // A count of 1 is not reported; reports begin at 2.
            if (doc.WinMatch > 1) AnalyticService::Instance()->WinCombo(doc.WinMatch);
        }

        // Coins are booked after tutorial matches as well. The boost is applied first, and a
        // result of 0 changes no balance and sends no message.
        int coins = users->ApplyMatchCoinBoost(m.Player ? m.Player->CurCoinCollected : 0);
        if (coins > 0) {
            users->PlusCoinBalance(coins);
            MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
        }
        // Saves inside the grouped block, after the last change, so the write holds all of them.
        users->Save(true);
    });
}

void MatchResults::Show(bool isWin) {
    GamePlayManager& m = match_;
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    EndGameV2::Data data;
    data.IsWin = isWin;
    data.OnShowRevideCharm = engine::Callback<>(&m, [] {
        GamePlayManager::ShowView(GUIName::GUI_ReviveCharmTrialHandler);
    });
    // The first way on that the player picks is the one taken.
    data.OnHome = engine::Callback<>(&m, [&m] {
        // The exchange returns the old value: the first pick gets false and goes on, and later
        // picks get true and stop. The three ways share the flag, so pressing retry and then home
        // just retries.
        if (std::exchange(m.resultChosen, true)) return;
        m.ClearAll();
        GameService::Instance()->Home();
    });
    data.OnRetry = engine::Callback<>(&m, [&m] {
        if (std::exchange(m.resultChosen, true)) return;
        m.ClearAll();
        auto service = GameService::Instance();
        // A session of 0 or below replays directly; from 1 up the loading view is opened before
        // the restart with a new skin.
        if (service->TutorialSession() <= 0) {
            service->Replay();
        } else {
            GamePlayManager::ShowView(GUIName::GUI_LoadingAdsHandler);
            service->RestartGamePlayWithNewSkin();
        }
    });
    data.OnShop = engine::Callback<>(&m, [&m] {
        if (std::exchange(m.resultChosen, true)) return;
        m.ClearAll();
        GameService::Instance()->Shop();
    });
    GamePlayManager::ShowView(GUIName::GUI_EndGameV2Handler, {data});
}

