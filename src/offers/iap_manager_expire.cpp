// The pack manager: the clocks of the timed packs.
#include "offers/iap_manager.h"

#include "framework/utils/utils.h"
#include "save/player_prefs_helper.h"

#include <chrono>

#include <fmt/format.h>

namespace {

// Whole seconds, as the stored text keeps them, so a restart reads the same start.
engine::SystemTime NowWholeSeconds() {
    return std::chrono::time_point_cast<std::chrono::seconds>(Utils::GetDateTimeUtcNow());
}

}  // namespace

std::string IAPManager::GetPackId(const std::string& id) const { return fmt::format(fmt::runtime(IAPExpirePrefix), id); }

void IAPManager::SetPackExpire(const std::string& id) {
    engine::SystemTime now = NowWholeSeconds();
    iapExpireList[id] = now;
    PlayerPrefsHelper::SetString(GetPackId(id), Utils::DateTimeToString(now));
    PlayerPrefsHelper::Save();
}

engine::SystemTime IAPManager::GetPackExpire(const std::string& id) {
    if (auto it = iapExpireList.find(id); it != iapExpireList.end()) return it->second;
    std::string key = GetPackId(id);
    std::string text = PlayerPrefsHelper::HasKey(key) ? PlayerPrefsHelper::GetString(key)
                                                      : Utils::DateTimeToString(NowWholeSeconds());
    // Kept in memory only: a clock read before it was started runs from now until restart.
    engine::SystemTime start = Utils::StringToDateTime(text);
    iapExpireList[id] = start;
    return start;
}

double IAPManager::GetTimeLeftPack(const std::string& id) {
    auto window = IAPExpireConfig.find(id);
    if (window == IAPExpireConfig.end()) return 0;
    std::chrono::duration<double> elapsed = Utils::GetDateTimeUtcNow() - GetPackExpire(id);
    return window->second - elapsed.count();
}

bool IAPManager::IsPackActived(const std::string& id) const {
    if (!IAPExpireConfig.contains(id)) return false;
    if (iapExpireList.contains(id)) return true;
    return PlayerPrefsHelper::HasKey(GetPackId(id));
}
