/*
 * Finds an event's position by scanning the list, where the first match wins; GetData hands out a
 * copy, so a change to it reaches the list only through SetData.
 */
#include "save/progression_user.h"

#include <algorithm>

bool ProgressionUser::ContainsKey(MapEvent mapevent) const {
    return std::any_of(ListProgressionUser.begin(), ListProgressionUser.end(),
                       [&](const ProgressionUserData& d) { return d._MapEvent == mapevent; });
}

ProgressionUserInfo ProgressionUser::GetData(MapEvent mapevent) const {
    for (const auto& d : ListProgressionUser)
        if (d._MapEvent == mapevent) return d._ProgressionUserInfos;
    return ProgressionUserInfo{};
}

void ProgressionUser::SetData(MapEvent mapevent, const ProgressionUserInfo& info) {
    ProgressionUserData entry{mapevent, info};
    for (auto& d : ListProgressionUser) {
        if (d._MapEvent == mapevent) {
            d = entry;
            return;
        }
    }
    // Reached only when the scan matched nothing, so an event never gets a second entry here.
    ListProgressionUser.push_back(entry);
}
