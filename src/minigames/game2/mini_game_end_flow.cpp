/*
 * Leads a round from its end to the way home: it looks up the reward, can put an interstitial in
 * front, and opens a popup whose callback calls Home. OpenReward and OpenRetry claim the same
 * per-scene slot, so whichever comes first shuts out the other. Skip marks the game complete and
 * then goes through OpenReward as well.
 */
#include "minigames/game2/mini_game_end_flow.h"

#include "app/game_service.h"  // layering: a mini game goes home through the launcher
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/offer_mini_game_reward.h"
#include "minigames/offer_retry_mini_game.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <any>
#include <set>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace MiniGameEndFlow {
namespace {

// The scenes (by the handle of the owner's scene, never reused) that have opened a popup.
std::set<int>& Opened() {
    static std::set<int> opened;
    return opened;
}

int SceneKey(const engine::Component& owner) {
    const engine::Scene* scene = owner.GetObject().GetScene();
    // Owners without a scene all share key 0, and therefore one popup slot.
    return scene ? scene->handle : 0;
}

bool TakePopup(engine::Component& owner) {
    // Tests and claims in one step: insert reports true only for a new key, so for scene 7 the
    // first call gives true and the next gives false.
    return Opened().insert(SceneKey(owner)).second;
}

}  // namespace

std::string CurrentRewardId() {
    auto users = UserDataService::Instance();
    auto config = GameConfigManager::Instance();
    if (!users || !config || !config->FishDataConfig) return {};
    const MiniGameData* row = config->FishDataConfig->GetMiniGameById(users->userData->CurMiniGame);
    return row ? row->IDReward : std::string();
}

void AfterGate(engine::Component& owner, const std::string& placement, std::function<void()> then) {
    auto ads = AdsManager::instance();
    if (ads && ads->CanShowInterstitial()) {
        // The callback holds its own copy of then, because this function returns before the ad has
        // ended.
        ads->ShowInterstitialAds(placement, {&owner, [then](bool) { then(); }});
        return;
    }
    then();
}

bool OpenReward(engine::Component& owner) {
    if (!TakePopup(owner)) return false;
    OfferMiniGameReward::Data data;
    data.RewardID = CurrentRewardId();
    data.ActionFinishWatchVideo = {&owner, [] { Home(); }};
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OfferMiniGameRewardHandler, {std::any(data)});
    return true;
}

bool OpenRetry(engine::Component& owner) {
    if (!TakePopup(owner)) return false;
    OfferRetryMiniGame::Data data;
    data.ActionFinishWatchVideo = {&owner, [] { Home(); }};
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OfferRetryMiniGameHandler, {std::any(data)});
    return true;
}

void Skip(engine::Component& owner) {
    auto users = UserDataService::Instance();
    if (!users) return;
    // A copy, so the event below names the skipped game even if completing it changes CurMiniGame.
    const std::string game = users->userData->CurMiniGame;
    users->CompleteMiniGame(game);
    // Completion is recorded before this check, but a repeated skip stops here and sends no second
    // event.
    if (!OpenReward(owner)) return;
    if (auto analytics = AnalyticService::Instance()) analytics->SkipMiniGame(game);
}

void Home() {
    if (auto ads = AdsManager::instance()) ads->StartCount = false;
    if (auto game = GameService::Instance()) game->Home();
}

bool PopupOpened(const engine::Component& owner) { return Opened().count(SceneKey(owner)) > 0; }

}  // namespace MiniGameEndFlow
