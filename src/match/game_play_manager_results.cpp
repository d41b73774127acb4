// The match driver: the interstitial before the results, the try offer, and the
// clean-up of the arena; MatchResults books the results and opens their screen.
#include "app/audio/audio_controller.h"
#include "app/game_mode.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/player_controller.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"
#include "offers/popup_manager.h"
#include "save/user_data_service.h"
#include "screens/end_game_v2.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

const FirebaseConfig& Remote() { return GameService::Instance()->FirebaseRemoteConfig; }

// Drops the tweens and delayed calls tied to the target, so none of them fires on a fish that is
// already back in the pool.
void CancelTimed(engine::Engine& e, const engine::Tracked* target) {
    e.Tweens().Kill(target);
    e.Delayed().CancelOwner(target);
}

}  // namespace

void GamePlayManager::ShowView(int id, const GFramework::GUI::GUIParams& parameters) {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(id, parameters);
}

void GamePlayManager::UpdateEndGame(bool isWin) { results_.Book(isWin); }
void GamePlayManager::ShowEndGame(bool isWin) { results_.Show(isWin); }

// The interval must be exceeded but the play count only reached: with 30 and 3, a counter at 30
// shows nothing, while 30.1 on the third play does.
bool GamePlayManager::IsShowAds() {
    auto ads = AdsManager::instance();
    return ads && ads->CooldownIntervalAds > static_cast<float>(Remote().AdsInterval) &&
           UserDataService::Instance()->UserPlayedCount() >= Remote().AdsFirstShow;
}

// The callback runs on both paths: at once when no ad is due, otherwise when the ad reports back,
// whatever result it reports.
void GamePlayManager::ShowFullAds(engine::Callback<> onCloseCallback) {
    if (!IsShowAds()) {
        onCloseCallback();
        return;
    }
    AdsManager::Instance()->ShowInterstitialAds("", AdsManager::InterstitialDone(this, [onCloseCallback](bool) {
        onCloseCallback();
    }));
}

engine::Routine GamePlayManager::IShowFullAds() {
    // Must be cleared before ShowFullAds, which may run the callback before it returns. Clearing
    // it afterwards would wipe that answer and wait out the full limit.
    fullAdsClosed = false;
    ShowFullAds(engine::Callback<>(this, [this] { fullAdsClosed = true; }));
    // An interstitial that never reports back must not hold the result screen for ever.
    double start = GetEngine().Time().unscaledTime;
    while (!fullAdsClosed && GetEngine().Time().unscaledTime - start < kFullAdsWait) co_await engine::Wait::Frames(1);
}

// Needs an exact hit on the play count: with sessions 2 and 5, count 5 gives true and count 3
// false.
bool GamePlayManager::IsShowTry() {
    const FirebaseConfig& remote = Remote();
    if (!remote.AB_Offer || !remote.offerInfo) return false;
    int played = UserDataService::Instance()->UserPlayedCount();
    for (int s : remote.offerInfo->sessions)
        if (s == played) return true;
    return false;
}

void GamePlayManager::DoubleFishHeadCollected() {
    if (Player) UserDataService::Instance()->AddFragmentToProgress(static_cast<int>(Player->listHeadInOrder.size()));
}

void GamePlayManager::ContinuePlayerWithNewSkin(const std::string& fishId) {
    auto fish = GameConfigManager::Instance()->FishDataConfig->GetFishById(fishId);
    if (!fish || !Player) return;
    auto& skills = fish->Skills;
    // Follows the same rule as CreatePlayer: the opening skill is added only to a fish without
    // Immortal10s.
    if (std::find(skills.begin(), skills.end(), SkillEnum::Immortal10s) == skills.end())
        skills.push_back(SkillEnum::FirstPlayImmortal5s);
    Player->Continue(*fish);
}

// Does its work once per match; Init lowers isClearAll again. A repeated call only stops the sound
// effects. IStartGame also calls it when the map scene fails to load.
void GamePlayManager::ClearAll() {
    if (auto audio = AudioController::instance()) audio->StopSFX();
    if (isClearAll) {
        engine::LogDebug("ClearAll before !!");
        return;
    }
    engine::Log::Info("ClearAll called");
    engine::Engine& e = GetEngine();
    // A trial fish is lent for one match, however the match ends.
    if (auto* popups = e.FindComponent<PopupManager>()) popups->EndTrialVurozuraz();
    CancelTimed(e, this);
    // Entries stay in the list while it is walked and are cleared together further down; empty
    // ones are skipped.
    for (const auto& [id, fish] : PlayerList.Entries()) {
        if (!fish) continue;
        CancelTimed(e, fish.Get());
        fish->ReturnToPool();
    }
    // Both endings take the player out of PlayerList beforehand, so the loop above can miss this
    // fish and it is returned separately.
    if (Player) {
        CancelTimed(e, Player.Get());
        Player->ReturnToPool();
        Player->ReturnToPool2();
    }
    PlayerList.Clear();
    if (auto pools = GamePoolManager::instance()) pools->Registry().ReturnAll();
    isClearAll = true;
    // Also covers a match cleared without an outcome: a late call to Lose then returns at once.
    outcomeDecided = true;
}
