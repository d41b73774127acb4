// The user data service: values kept beside the document under keys of their own.
// Dates are written in ISO 8601 and read back in it or in an older culture form
// (DateText), so a change of the device's language keeps them.
#include "save/date_text.h"
#include "engine/core/debug_log.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <algorithm>

namespace {

constexpr const char* kUserPlayedCount = "USER_PLAYED_COUNT";
constexpr const char* kDayUserPlayed = "DAY_USER_PLAYED";
constexpr const char* kDayShowNewbieOffer = "DAY_SHOW_NEWBIE_OFFER";
constexpr const char* kDayShowSnowBall = "DAY_SHOW_SNOWBALL";
constexpr const char* kDayShowMegaPack = "DAY_SHOW_MEGAPACK";
constexpr const char* kDayGetDailyCoin = "DAY_GET_DAILY_COIN";
constexpr const char* kFishOffered = "FISH_OFFERED";
// The start-up's finished-tutorial flag, which is only ever set and flushed at once.
constexpr const char* kIsFinishTutorialSnowBall = "IsFinishTutorialSnowBall";

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        // An empty piece (an absent key, or a stray ":") is no id.
        if (end > start) ids.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

}  // namespace

engine::SystemTime UserDataService::Now() const { return GetEngine().Date().UtcNow(); }

int UserDataService::UserPlayedCount() {
    if (userPlayedCount < 0) userPlayedCount = PlayerPrefsHelper::GetInt(kUserPlayedCount, 0);
    return userPlayedCount;
}

void UserDataService::UserPlayedCount(int value) {
    userPlayedCount = value;
    PlayerPrefsHelper::SetInt(kUserPlayedCount, value);
    PlayerPrefsHelper::Save();
}

double UserDataService::DayCounter(const char* key, std::optional<engine::SystemTime>& cache) {
    engine::SystemTime now = Now();
    if (!PlayerPrefsHelper::HasKey(key)) {
        // The run that creates the key counts from this very moment.
        cache = now;
        PlayerPrefsHelper::SetString(key, DateText::FormatDate(now));
        PlayerPrefsHelper::Save();
    } else if (!cache) {
        std::string text = PlayerPrefsHelper::GetString(key, DateText::FormatDate(now));
        auto parsed = DateText::ParseDate(text);
        if (!parsed) {
            engine::Log::Warn("Unreadable date \"{}\" under {}: counting from today", text, key);
            parsed = DateText::Parsed{DateText::Midnight(now), false};
        }
        cache = parsed->time;
        if (!parsed->iso) {
            // Rewritten in the locale-free form, so a later change of language cannot move it.
            PlayerPrefsHelper::SetString(key, DateText::FormatDate(parsed->time));
            PlayerPrefsHelper::Save();
        }
    }
    return DateText::DaysBetween(*cache, now);
}

double UserDataService::DayUserPlayed() {
    double days = DayCounter(kDayUserPlayed, dateUserLogined);
    engine::LogDebug("====> DayUserPlayed:: {}", days);
    return days;
}

double UserDataService::DayShowNewbieOffer() {
    if (!Doc().isShowOfferNewbie) return 0;
    double days = DayCounter(kDayShowNewbieOffer, dateShowNewBieOffer);
    engine::Log::Info("====> Day show newbie offer:: {}", days);
    return days;
}

double UserDataService::DayShowSnowBallTutorial() {
    if (!PlayerPrefsHelper::GetBool(kIsFinishTutorialSnowBall, false)) return 0;
    return DayCounter(kDayShowSnowBall, dayShowSnowBallTutorial);
}

void UserDataService::ResetDaySnowBall() {
    // For this run only: the stored date stays, so the next run counts from it again.
    dayShowSnowBallTutorial = Now();
    engine::Log::Info("reset day snowball");
    engine::Log::Info("====> Day reset snowball:: {}", DateText::DaysBetween(*dayShowSnowBallTutorial, Now()));
}

double UserDataService::DayShowMegaPack() { return DayCounter(kDayShowMegaPack, dateShowMegaPack); }

std::optional<engine::SystemTime> UserDataService::DayGetDailyCoin() {
    if (Doc().isGetDailyCoin && !Doc().isSetDailyCoinTime) {
        // The game keeps its days in UTC, so "today" starts at midnight UTC.
        dayGetDailyCoin = DateText::Midnight(Now());
        Doc().isSetDailyCoinTime = true;
        SetDirty();
        PlayerPrefsHelper::SetString(kDayGetDailyCoin, DateText::FormatDateTime(*dayGetDailyCoin));
        PlayerPrefsHelper::Save();
    }
    return dayGetDailyCoin;
}

const std::vector<std::string>& UserDataService::FishOffered() {
    if (!fishOffered) fishOffered = SplitIds(PlayerPrefsHelper::GetString(kFishOffered, ""));
    return *fishOffered;
}

void UserDataService::AddFishOffer(const std::string& fishId) {
    if (fishId.empty()) return;
    const auto& offered = FishOffered();
    if (std::find(offered.begin(), offered.end(), fishId) != offered.end()) return;
    fishOffered->push_back(fishId);
    std::string joined;
    for (const auto& id : *fishOffered) joined += (joined.empty() ? "" : ":") + id;
    PlayerPrefsHelper::SetString(kFishOffered, joined);
    PlayerPrefsHelper::Save();
}
