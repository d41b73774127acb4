#pragma once
// The event a map, road, item or shop record belongs to. The numbers are stored in
// the saved document, the tables and the remote configuration, so they never change.
enum class MapEvent : int {
    Default = 0,
    Christmax = 1,
    Hidden = 100,  // kept out of the home screen's try-out fish and the bots' random trails
};
