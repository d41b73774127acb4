/*
 * Answers the yes-or-no questions behind tutorials, native ads, day changes and the mega pack
 * button. Tutorial flags are read through one optional cache per flag, so the stored preferences
 * are consulted only while that cache is empty. The other checks hold no state here and are worked
 * out on each call from the user document, the remote values or the ads config.
 */
#include "app/game_service.h"

#include "framework/names/player_pref_keys.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/ads/google_ads_manager.h"

#include <cmath>

// An empty optional means "not read yet", which differs from a cached false. A missing key reads
// as 0 and so gives false.
bool GameService::TutorialFlag(std::optional<bool>& cache, const char* key) {
    if (!cache) cache = PlayerPrefsHelper::GetInt(key, 0) == 1;
    return *cache;
}

void GameService::SetTutorialFlag(std::optional<bool>& cache, const char* key, bool value) {
    cache = value;
    PlayerPrefsHelper::SetInt(key, 1);
    PlayerPrefsHelper::Save();
}

#define GAME_SERVICE_FLAG(Property, cache, key)                                          \
    bool GameService::Property() { return TutorialFlag(cache, key); }                    \
    void GameService::Property(bool value) { SetTutorialFlag(cache, key, value); }

GAME_SERVICE_FLAG(IsFinishTutorial, isFinishTutorial_, PlayerPrefKeys::IsFinishTutorial)
GAME_SERVICE_FLAG(IsFinishTutorialSnowBall, isFinishTutorialSnowBall_, PlayerPrefKeys::IsFinishTutorialSnowBall)
GAME_SERVICE_FLAG(IsFinishMinigame1Tutorial, isFinishMinigame1_, PlayerPrefKeys::IsFinishMinigame1Tutorial)
GAME_SERVICE_FLAG(IsFinishMinigame2Tutorial, isFinishMinigame2_, PlayerPrefKeys::IsFinishMinigame2Tutorial)
GAME_SERVICE_FLAG(IsFinishMinigame3Tutorial, isFinishMinigame3_, PlayerPrefKeys::IsFinishMinigame3Tutorial)
GAME_SERVICE_FLAG(IsFinishMinigame04Tutorial, isFinishMinigame4_, PlayerPrefKeys::IsFinishMinigame04Tutorial)
GAME_SERVICE_FLAG(IsFinishMinigame05Tutorial, isFinishMinigame5_, PlayerPrefKeys::IsFinishMinigame05Tutorial)
GAME_SERVICE_FLAG(IsfinishMinigame8Tutorial, isFinishMinigame8_, PlayerPrefKeys::IsFinishMinigame8Tutorial)
#undef GAME_SERVICE_FLAG

int GameService::TutorialSession() {
    // With 3 fish ids and 1 match played the result is 2; after 4 matches it is -1. Without a list
    // it is zero or below, which callers take as the tutorial being over.
    const auto& list = FirebaseRemoteConfig.sessionTutorial;
    int fish = list ? static_cast<int>(list->FishId.size()) : 0;
    return fish - UserDataService::Instance()->UserPlayedCount();
}

bool GameService::IsEnableNativeAd() {
    auto users = UserDataService::Instance();
    bool noAds = users->userData && users->userData->IsNoAds;
    return GoogleAdsManager::Instance()->Config().EnableNativeAds && !noAds;
}

bool GameService::IsNewDay() {
    auto users = UserDataService::Instance();
    if (!users->userData) return false;
    // The floor compares whole days: with nextDay at 2, day 2.9 is not new, but day 3.0 is.
    return users->userData->nextDay < std::floor(users->DayUserPlayed());
}

bool GameService::IsCanShowMegaButton() {
    auto users = UserDataService::Instance();
    if (!users->userData) return false;
    // Index 8 gives 9 > 9 and fails, so index 9 is the first that passes.
    return !users->CheckPackagePurchared("com.velmor.megapack") && users->userData->CurrentIndexProgression + 1 > 9;
}
