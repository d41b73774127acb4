// The user data service: name, id, language, selections and the speed factor.
#include "save/user_data_defaults.h"
#include "engine/core/debug_log.h"
#include "save/user_data_service.h"

#include <algorithm>

void UserDataService::SetPlayerName(const std::string& name) {
    Doc().PlayerName = name;
    Doc().UName = name;
    SetDirty();
    Save(false);
}

void UserDataService::SetUserID(const std::string& id, const std::string& name) {
    Doc().UID = id;
    Doc().UName = name;
    Save(true);
}

void UserDataService::SetLocale(const std::string& localeId) {
    Doc().LocaleId = localeId;
    SetDirty();
    Save(false);
}

std::string UserDataService::GetMapIdSelected() const {
    if (!userData || Doc().MapIdSelected.empty()) return UserDataDefaults::FirstMapId();
    return Doc().MapIdSelected;
}

int UserDataService::BladeLevel() const { return Doc().BladeLevel; }

void UserDataService::SetBladeLevel(int level) {
    if (level <= 0) return;
    Doc().BladeLevel = level;
    SetDirty();
}

bool UserDataService::IsWatchingAds() const { return Doc().isWatchingAds; }

void UserDataService::IsWatchingAds(bool watching) {
    engine::LogDebug("---> set watching ads ::{}", watching ? "True" : "False");
    Doc().isWatchingAds = watching;
}

float UserDataService::GetScaleSpeed() const {
    // The gameplay tuning table will supply MinScaleSpeed, StepScaleSpeed and
    // MaxScaleSpeed; until it exists these are its defaults.
    const float minScale = 0.5f, step = 0.1f, maxScale = 1.0f;
    return std::min(minScale + step * static_cast<float>(Doc().Level), maxScale);
}
