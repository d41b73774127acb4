/*
 * Joins the saved mini game id to the popups, ads and lose panels around a game. CurrentId reads
 * the id from the user save, CurrentRecord looks up its content, and OpenReward takes the reward
 * id from that record. The only state kept here is a static map of lose panels, filled by
 * RegisterLosePanel and read by HideLosePanel. Each service is fetched at the moment of use and
 * null-checked, so a missing one skips its step.
 */
#include "minigames/mini_game_shell.h"

#include "app/game_service.h"  // layering: a mini game's way home is the coordinator's
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/mini_game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/offer_mini_game_reward.h"
#include "minigames/offer_retry_mini_game.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <map>
#include <set>
#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// A function-local static is built on the first call, so registering does not depend on the order
// of static initialisation.
std::map<std::string, engine::Ref<engine::Object>>& LosePanels() {
    static std::map<std::string, engine::Ref<engine::Object>> panels;
    return panels;
}

const std::set<std::string>& KnownIds() {
    static const std::set<std::string> ids{"Minigame1_1", "Minigame1_2", "Minigame1_3", "Minigame1_4",
                                           "Minigame1_5", "Minigame1_6", "Minigame2_1", "Minigame3_1",
                                           "Minigame4_1", "Minigame5_1", "Minigame5_2", "Minigame8_1"};
    return ids;
}

}  // namespace

namespace MiniGameShell {

std::string CurrentId() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData->CurMiniGame : std::string();
}

// Null while the config is not loaded or the saved id is empty, so callers must check the result.
const MiniGameData* CurrentRecord() {
    auto config = GameConfigManager::instance();
    if (!config || !config->FishDataConfig) return nullptr;
    std::string id = CurrentId();
    if (id.empty()) return nullptr;
    return config->FishDataConfig->GetMiniGameById(id);
}

// Without a record the popup still opens, with RewardID left empty.
void OpenReward(engine::Callback<> home) {
    OfferMiniGameReward::Data data;
    if (const MiniGameData* record = CurrentRecord()) data.RewardID = record->IDReward;
    data.ActionFinishWatchVideo = std::move(home);
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OfferMiniGameRewardHandler, {data});
}

void OpenRetry(engine::Callback<> home) {
    OfferRetryMiniGame::Data data;
    data.ActionFinishWatchVideo = std::move(home);
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OfferRetryMiniGameHandler, {data});
}

void Gate(const std::string& placement, const engine::Tracked* owner, std::function<void()> then) {
    auto ads = AdsManager::instance();
    if (ads && ads->CanShowInterstitial()) {
        ads->ShowInterstitialAds(placement, AdsManager::InterstitialDone(owner, [then](bool) { then(); }));
        return;
    }
    // A missing ads manager counts as no ad, so the game's flow goes on without it.
    then();
}

void Skip(engine::Callback<> home) {
    // Read before CompleteMiniGame, so the skip is reported under the id that was pending.
    // OpenReward reads the save again after the completion and needs the id to be there still.
    std::string id = CurrentId();
    if (auto users = UserDataService::instance(); users && users->userData) users->CompleteMiniGame(id);
    OpenReward(std::move(home));
    if (auto analytics = AnalyticService::instance()) analytics->SkipMiniGame(id);
}

void Home() {
    if (auto ads = AdsManager::instance()) ads->StartCount = false;
    if (auto game = GameService::instance()) game->Home();
}

void RegisterLosePanel(const std::string& scene, engine::Ref<engine::Object> panel) {
    LosePanels()[scene] = std::move(panel);
}

bool HasLosePanel(const std::string& miniGameId) { return KnownIds().count(miniGameId) > 0; }

void HideLosePanel(const std::string& miniGameId) {
    if (!HasLosePanel(miniGameId)) return;
    // The part before the underscore is the key: "Minigame1_3" gives "Minigame1", so all six ids
    // of that game share one panel, registered under exactly that scene name.
    auto it = LosePanels().find(miniGameId.substr(0, miniGameId.find('_')));
    if (it == LosePanels().end() || !it->second) return;
    it->second->SetActive(false);
}

std::string PackForReward(const std::string& rewardId) {
    static const std::map<std::string, std::string> packs{
        {"muscle", "com.velmor.musclefishminigame"}, {"snowglobe", "com.velmor.snowglobefish"},
        {"riven", "com.velmor.rivenblademinigame"},  {"plasma", "com.velmor.plasmablademinigame"},
        {"snowqueen", "com.velmor.snowqueenfish"},   {"demon", "com.velmor.demonblademinigame"},
        {"mjolnir", "com.velmor.mjolnirblademinigame"}};
    auto it = packs.find(rewardId);
    // The reward popup reads an empty result as "show Claim", so a new sold reward needs an entry
    // here, spelled exactly like its id.
    return it == packs.end() ? std::string() : it->second;
}

}  // namespace MiniGameShell
