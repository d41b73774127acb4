/*
 * Answers whether each seasonal event runs by handing the remote values and the current UTC time
 * to EventSeason; the Mid-Autumn check also passes the player's road level.
 */
#include "screens/midautumn/event_doors.h"

#include "engine/core/engine.h"
#include "progression/event_season.h"
#include "save/user_data_service.h"
#include "services/remote_values.h"

namespace EventDoors {

namespace {

engine::SystemTime Today() { return engine::Engine::Current().Date().UtcNow(); }

// A stored index of 0 gives level 1; without loaded user data the result is 0.
int RoadLevel() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData->CurrentIndexProgression + 1 : 0;
}

}  // namespace

bool MidAutumnOn() {
    // HasCurrent comes first because Today reads the current engine.
    return engine::Engine::HasCurrent() && EventSeason::MidAutumnOn(RemoteValues::Get(), Today(), RoadLevel());
}
bool ChristmasTrackOn() { return engine::Engine::HasCurrent() && EventSeason::ChristmasTrackOn(RemoteValues::Get(), Today()); }
bool LuckyDrawOn() { return engine::Engine::HasCurrent() && EventSeason::LuckyDrawOn(RemoteValues::Get(), Today()); }
bool WaitingItemsOn() { return engine::Engine::HasCurrent() && EventSeason::WaitingItemsOn(RemoteValues::Get(), Today()); }

}  // namespace EventDoors
