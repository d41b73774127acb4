#pragma once
// The bridge of a build hosted by an instant-games web page: it keeps every
// preference value in one table in memory (written out as one JSON object of
// text values), holds the saved document's text, and forwards advertisement,
// shortcut and invite requests to the page. No such build is made: the page's
// side is answered here, against the device's preference store, and nothing uses
// the bridge unless the browser flow is switched on.
//
// Two faults of the flow are closed here: the table exists, empty, from the
// start, so a read before the load answers its default instead of failing; and a
// load that gave up without an answer never lets a write go out, so a fresh
// document made in its place cannot overwrite data that never loaded.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

#include <map>
#include <string>

namespace engine {
class PrefStore;
}

namespace platform {

class WebCommunication : public engine::Component {
public:
    // The hosting network's placements (interstitial, rewarded, banner) and the
    // invite's picture; the game's own values.
    static constexpr const char* InterstitialPlacement = "410372_118204";
    static constexpr const char* RewardedPlacement = "410372_118205";
    static constexpr const char* BannerPlacement = "410372_118206";
    static constexpr const char* InviteImage =
        "data:image/png;base64,"
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
    static constexpr const char* StringCacheKey = "JSLibWriteStringCache";
    static constexpr const char* UserDataKey = "JSLibWriteUserData";
    // The load's wait for the page: 5 seconds, then up to 3 requests more.
    static constexpr double kLoadTimeoutSeconds = 5.0;
    static constexpr int kLoadRetries = 3;

    std::map<std::string, std::string> playerPrefs;
    std::string userData;
    bool isLoadDataCompleted = false;
    engine::Callback<> onShortcutCreated;
    engine::Callback<bool> onShowInterstitialComplete, onShowVideoAdsComplete, onInviteFriendComplete;

    // Off: the page never answers, as when it has gone (the load then gives up).
    bool pageAnswers = true;

    engine::Routine LoadData();
    // Whether the data came from the page (false after a load that gave up): only
    // then are the table and the document written out.
    bool DataLoaded() const { return dataLoaded_; }
    // How many requests the last load made.
    int Requests() const { return requests_; }

    // Page answers.
    void OnStringCacheResponse(const std::string& jsonStr);
    void OnUserDataResponse(const std::string& json);
    void OnShortcutCreated();
    void OnFacebookInstantInviteFriendSuccess();
    void OnFacebookInstantInviteFriendFail();
    void OnFacebookInstantInterstitialAdsWatched();
    void OnFacebookInstantInterstitialAdsFail();
    void OnFacebookInstantRewardVideoWatched();
    void OnFacebookInstantRewardVideoFail();

    // The table.
    void AddPlayerPref(const std::string& key, const std::string& value);
    void SetPlayerPrefString(const std::string& key, const std::string& value);
    void SetPlayerPrefInt(const std::string& key, int value);
    void SetPlayerPrefFloat(const std::string& key, float value);
    std::string GetPlayerPref(const std::string& key) const;
    std::string GetPlayerPrefString(const std::string& key, const std::string& defaultValue) const;
    int GetPlayerPrefInt(const std::string& key, int defaultValue) const;
    float GetPlayerPrefFloat(const std::string& key, float defaultValue) const;
    bool HasPlayerPrefKey(const std::string& key) const;
    void DeletePlayerPrefKey(const std::string& key);
    void ClearAllData();

    // Writing out.
    void SavePlayerPref();
    void SaveUserData();
    void SaveAllData();
    void SetUserData(const std::string& value) { userData = value; }
    const std::string& GetUserData() const { return userData; }

    // Page requests, answered here.
    void CreateShortcut(engine::Callback<> callback);
    bool CanCreateShortcut() const { return false; }
    bool CanInviteFriend() const { return false; }
    bool IsMobile() const { return false; }
    void InviteFriend(engine::Callback<bool> callback);
    std::string GetFacebookName() const { return "FbInst Editor"; }
    void ShowFacebookInstantInterstitial(engine::Callback<bool> callback);
    void ShowFacebookInstantRewardedVideo(engine::Callback<bool> callback);
    void PreloadFacebookInstantInterstitialAds();
    void ShowBannerAds();
    void HideBannerAds() {}
    void SubcribeBot() {}
    void JSInit() {}
    void Log(const std::string& text);

    bool WantsUpdate() const override { return false; }

private:
    engine::PrefStore& Store() const;
    void JSLibRequestDataFromFacebook();
    void RequestPlacement(const char* placement, const char* kind);
    static void Call(engine::Callback<bool>& stored, bool success);

    bool dataLoaded_ = false;
    int requests_ = 0;
};

}  // namespace platform
