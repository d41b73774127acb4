#pragma once
// Whether each of the smaller seasonal events is running: the remote values name
// each event's window of the year (shipped defaults turn every one on for its
// season), and the date decides. The Mid-Autumn pass also waits for the road
// level the remote values give, unless they put it in review.
#include "data/map_event.h"
#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <vector>

struct FirebaseConfig;

namespace EventSeason {

// Whether `now` (its UTC day) lies in the window; an empty or unreadable window is off.
bool InWindow(const std::string& start, const std::string& end, engine::SystemTime now);

// `roadLevel` is the main road's level as the player sees it (index + 1).
bool MidAutumnOn(const FirebaseConfig& remote, engine::SystemTime now, int roadLevel);
bool ChristmasTrackOn(const FirebaseConfig& remote, engine::SystemTime now);
bool LuckyDrawOn(const FirebaseConfig& remote, engine::SystemTime now);
bool WaitingItemsOn(const FirebaseConfig& remote, engine::SystemTime now);
// The events whose roads load at start-up, in the remote list's order, each once.
std::vector<MapEvent> ActiveEventRoads(const FirebaseConfig& remote, engine::SystemTime now);

}  // namespace EventSeason
