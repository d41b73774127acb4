/*
 * Stands in for the web page that hosts the game: it holds the saved preferences and the user
 * document in memory, and answers page requests from the device's preference store. LoadData must
 * finish with a real answer before the save methods write, since they check dataLoaded_. Ad and
 * shortcut requests park a callback that the matching On... method later takes out and calls once.
 * Setters change memory only; the Save methods carry it to the store.
 */
#include "platform/web_communication.h"

#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

// The local answers keep the data in the device's preference store.
engine::PrefStore& WebCommunication::Store() const { return engine::PrefStore::Current(); }

// Everything is reset before the first request because the local answer arrives inside that call,
// and a later reset would wipe it. When it does, the loop is never entered and no frame is spent.
engine::Routine WebCommunication::LoadData() {
    playerPrefs.clear();
    userData.clear();
    isLoadDataCompleted = false;
    dataLoaded_ = false;
    requests_ = 0;
    JSLibRequestDataFromFacebook();
    double timeout = kLoadTimeoutSeconds;
    int retries = kLoadRetries;
    while (!isLoadDataCompleted) {
        co_await engine::Wait::Frames(1);
        if (isLoadDataCompleted) break;
        // Unscaled time keeps the time-out running while the game's time scale is zero.
        timeout -= GetEngine().Time().unscaledDeltaTime;
        if (timeout > 0) continue;
        // Each retry gets a full time-out, so two retries would mean three requests and three
        // waits before giving up.
        if (retries > 0) {
            retries -= 1;
            timeout = kLoadTimeoutSeconds;
            JSLibRequestDataFromFacebook();
        } else {
            engine::Log::Warn("The page never sent the saved data; nothing will be written over it");
            // Ends the waiting only. dataLoaded_ stays false, so the save methods keep refusing to
            // write until a user data answer arrives.
            isLoadDataCompleted = true;
        }
    }
}

void WebCommunication::JSLibRequestDataFromFacebook() {
    ++requests_;
    // Without an answer the request is just counted, and LoadData runs into its time-out.
    if (!pageAnswers) return;
    // The local answer: what the device's store keeps, at once.
    engine::PrefStore& store = Store();
    // The preferences go first, because the user data answer is the one that marks the load
    // complete. A missing key is answered with empty text.
    OnStringCacheResponse(store.HasKey(StringCacheKey) ? store.GetString(StringCacheKey) : std::string());
    OnUserDataResponse(store.HasKey(UserDataKey) ? store.GetString(UserDataKey) : std::string());
}

void WebCommunication::OnStringCacheResponse(const std::string& jsonStr) {
    nlohmann::json table = nlohmann::json::parse(jsonStr, nullptr, false);
    // Empty text is not valid JSON and stops here as well, leaving the preferences as they were.
    if (!table.is_object()) return;
    // Only a whole object of text values is a table; anything else adds nothing.
    for (const auto& [key, value] : table.items())
        if (!value.is_string()) return;
    for (const auto& [key, value] : table.items()) playerPrefs[key] = value.get<std::string>();
}

void WebCommunication::OnUserDataResponse(const std::string& json) {
    userData = json;
    isLoadDataCompleted = true;
    dataLoaded_ = true;
}

void WebCommunication::Call(engine::Callback<bool>& stored, bool success) {
    // Copied out and cleared before the call, so the callback may start a new request that stores
    // its own callback, and a repeated report finds nothing to call.
    engine::Callback<bool> callback = stored;
    stored.Reset();
    if (callback) callback(success);
}

void WebCommunication::OnShortcutCreated() {
    engine::Callback<> callback = onShortcutCreated;
    onShortcutCreated.Reset();
    if (callback) callback();
}

void WebCommunication::OnFacebookInstantInviteFriendSuccess() { Call(onInviteFriendComplete, true); }
void WebCommunication::OnFacebookInstantInviteFriendFail() { Call(onInviteFriendComplete, false); }
void WebCommunication::OnFacebookInstantInterstitialAdsWatched() { Call(onShowInterstitialComplete, true); }
void WebCommunication::OnFacebookInstantInterstitialAdsFail() { Call(onShowInterstitialComplete, false); }
void WebCommunication::OnFacebookInstantRewardVideoWatched() { Call(onShowVideoAdsComplete, true); }
void WebCommunication::OnFacebookInstantRewardVideoFail() { Call(onShowVideoAdsComplete, false); }

void WebCommunication::AddPlayerPref(const std::string& key, const std::string& value) { playerPrefs[key] = value; }
void WebCommunication::SetPlayerPrefString(const std::string& key, const std::string& value) { AddPlayerPref(key, value); }
void WebCommunication::SetPlayerPrefInt(const std::string& key, int value) { AddPlayerPref(key, std::to_string(value)); }

void WebCommunication::SetPlayerPrefFloat(const std::string& key, float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float: 0.1f gives "0.1", where
    // to_string gives "0.100000". No terminator is written, so the string is built from the two
    // pointers.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    AddPlayerPref(key, error == std::errc() ? std::string(text, end) : std::to_string(value));
}

std::string WebCommunication::GetPlayerPref(const std::string& key) const {
    auto it = playerPrefs.find(key);
    return it == playerPrefs.end() ? std::string() : it->second;
}

std::string WebCommunication::GetPlayerPrefString(const std::string& key, const std::string& defaultValue) const {
    auto it = playerPrefs.find(key);
    // An empty stored text counts as missing here, though HasPlayerPrefKey still reports the key.
    return it == playerPrefs.end() || it->second.empty() ? defaultValue : it->second;
}

int WebCommunication::GetPlayerPrefInt(const std::string& key, int defaultValue) const {
    const std::string text = GetPlayerPref(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int in range: "12" gives 12, while "12a", "3.5", " 12" and
    // "99999999999" give the default.
    return text.empty() || error != std::errc() || end != text.data() + text.size() ? defaultValue : value;
}

float WebCommunication::GetPlayerPrefFloat(const std::string& key, float defaultValue) const {
    const std::string text = GetPlayerPref(key);
    if (text.empty()) return defaultValue;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Trailing characters give the default, and so does a number too large for a float, such as
    // "1e99", which strtof turns into infinity. Unlike the int reader, leading spaces are
    // accepted.
    return end != text.c_str() + text.size() || !std::isfinite(value) ? defaultValue : value;
}

bool WebCommunication::HasPlayerPrefKey(const std::string& key) const { return playerPrefs.count(key) > 0; }
void WebCommunication::DeletePlayerPrefKey(const std::string& key) { playerPrefs.erase(key); }

void WebCommunication::ClearAllData() {
    userData.clear();
    playerPrefs.clear();
    // Empties the device's whole preference store, not just the two keys written by this class.
    Store().DeleteAll();
    Store().Flush();
}

void WebCommunication::SavePlayerPref() {
    if (!dataLoaded_) {
        engine::Log::Warn("The preferences are not written: the saved data never loaded");
        return;
    }
    // Starting from an object makes an empty table save as "{}" and not as null, which
    // OnStringCacheResponse would not take for a table.
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [key, value] : playerPrefs) table[key] = value;
    Store().SetString(StringCacheKey, table.dump());
    Store().Flush();
}

void WebCommunication::SaveUserData() {
    if (!dataLoaded_) {
        engine::Log::Warn("The saved document is not written: the saved data never loaded");
        return;
    }
    Store().SetString(UserDataKey, userData);
    Store().Flush();
}

void WebCommunication::SaveAllData() {
    SavePlayerPref();
    SaveUserData();
}

void WebCommunication::CreateShortcut(engine::Callback<> callback) {
    // Goes through the stored callback and the page's own report method, so the caller is answered
    // before this returns.
    onShortcutCreated = std::move(callback);
    OnShortcutCreated();
}

void WebCommunication::InviteFriend(engine::Callback<bool> callback) {
    // There is nobody to invite here, so the answer is an immediate false and nothing is stored.
    if (callback) callback(false);
}

void WebCommunication::ShowFacebookInstantInterstitial(engine::Callback<bool> callback) {
    // Kept until the page reports the ad as watched or failed; a newer request replaces it.
    onShowInterstitialComplete = std::move(callback);
}

void WebCommunication::ShowFacebookInstantRewardedVideo(engine::Callback<bool> callback) {
    onShowVideoAdsComplete = std::move(callback);
    RequestPlacement(RewardedPlacement, "rewarded");
}

void WebCommunication::PreloadFacebookInstantInterstitialAds() { RequestPlacement(InterstitialPlacement, "interstitial"); }
void WebCommunication::ShowBannerAds() { RequestPlacement(BannerPlacement, "banner"); }

void WebCommunication::RequestPlacement(const char* placement, const char* kind) {
    // No page here to show it: the request goes nowhere.
    engine::LogDebug("Web page: {} placement {} requested", kind, placement);
}

void WebCommunication::Log(const std::string& text) { engine::Log::Info("{}", text); }

}  // namespace platform
