/*
 * Decides from the remote values and the date which seasonal events run. A check with a config of
 * its own tests that the config is present before reading it, so a missing one means off, and then
 * hands the date test to InWindow, adding its own condition where it has one. ActiveEventRoads
 * works on a list instead, turning text names into enum values. Nothing is stored between calls.
 */
#include "progression/event_season.h"

#include "data/firebase_config.h"
#include "data/season_window.h"
#include "engine/core/log.h"
#include "progression/map_event_name.h"

#include <algorithm>

namespace EventSeason {

bool InWindow(const std::string& start, const std::string& end, engine::SystemTime now) {
    return SeasonWindow::Contains(start, end, now);
}

bool MidAutumnOn(const FirebaseConfig& remote, engine::SystemTime now, int roadLevel) {
    if (!remote.MidAutumnConfig) return false;
    const ::MidAutumnConfig& config = *remote.MidAutumnConfig;
    // Review skips both the window and the road level, but not the check for a missing config
    // above.
    if (config.IsReview) return true;
    return InWindow(config.SeasonStart, config.SeasonEnd, now) && roadLevel >= config.levelShowMidAutumn;
}

bool ChristmasTrackOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.ChristmasEventConfig &&
           InWindow(remote.ChristmasEventConfig->SeasonStart, remote.ChristmasEventConfig->SeasonEnd, now);
}

// An EveryMatches of 0 or less switches the draw off even inside its season.
bool LuckyDrawOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.LuckyDrawConfig && remote.LuckyDrawConfig->EveryMatches > 0 &&
           InWindow(remote.LuckyDrawConfig->SeasonStart, remote.LuckyDrawConfig->SeasonEnd, now);
}

bool WaitingItemsOn(const FirebaseConfig& remote, engine::SystemTime now) {
    return remote.WaitingItemConfig &&
           InWindow(remote.WaitingItemConfig->SeasonStart, remote.WaitingItemConfig->SeasonEnd, now);
}

std::vector<MapEvent> ActiveEventRoads(const FirebaseConfig& remote, engine::SystemTime now) {
    // Only events listed here can be matched by name; a remote entry with another name is logged
    // and skipped.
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
        // An event listed twice with two windows is live if either holds today, and still appears
        // once, at the place of its first live entry.
        if (std::find(active.begin(), active.end(), *named) == active.end()) active.push_back(*named);
    }
    return active;
}

}  // namespace EventSeason
