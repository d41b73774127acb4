#include "progression/event_season.h"

#include "data/firebase_config.h"
#include "engine/core/log.h"
#include "progression/map_event_name.h"

#include <algorithm>
#include <ctime>

namespace EventSeason {

std::optional<int> MonthDay(const std::string& text) {
    if (text.size() != 5 || text[2] != '-') return std::nullopt;
    for (int i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int month = (text[0] - '0') * 10 + (text[1] - '0');
    int day = (text[3] - '0') * 10 + (text[4] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return month * 100 + day;
}

bool InWindow(const std::string& start, const std::string& end, engine::SystemTime now) {
    std::optional<int> from = MonthDay(start), to = MonthDay(end);
    if (!from || !to) return false;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    int today = (utc.tm_mon + 1) * 100 + utc.tm_mday;
    // A window from December into January wraps over the new year.
    if (*from <= *to) return *from <= today && today <= *to;
    return today >= *from || today <= *to;
}

bool MidAutumnOn(const FirebaseConfig& remote, engine::SystemTime now, int roadLevel) {
    if (!remote.MidAutumnConfig) return false;
    const ::MidAutumnConfig& config = *remote.MidAutumnConfig;
    if (config.IsReview) return true;
    return InWindow(config.SeasonStart, config.SeasonEnd, now) && roadLevel >= config.levelShowMidAutumn;
}

bool ChristmasTrackOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.ChristmasEventConfig &&
           InWindow(remote.ChristmasEventConfig->SeasonStart, remote.ChristmasEventConfig->SeasonEnd, now);
}

bool LuckyDrawOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.LuckyDrawConfig && remote.LuckyDrawConfig->EveryMatches > 0 &&
           InWindow(remote.LuckyDrawConfig->SeasonStart, remote.LuckyDrawConfig->SeasonEnd, now);
}

bool WaitingItemsOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.WaitingItemConfig &&
           InWindow(remote.WaitingItemConfig->SeasonStart, remote.WaitingItemConfig->SeasonEnd, now);
}

std::vector<MapEvent> ActiveEventRoads(const FirebaseConfig& remote, engine::SystemTime now) {
    static constexpr MapEvent kNamed[] = {MapEvent::Christmax};
    std::vector<MapEvent> active;
    for (const EventRoadSeason& road : remote.EventRoads) {
        auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                  [&](MapEvent e) { return MapEventName(e) == road.Event; });
        if (named == std::end(kNamed)) {
            engine::Log::Warn("EventSeason: no event is called '{}'", road.Event);
            continue;
        }
        if (!InWindow(road.SeasonStart, road.SeasonEnd, now)) continue;
        if (std::find(active.begin(), active.end(), *named) == active.end()) active.push_back(*named);
    }
    return active;
}

}  // namespace EventSeason
