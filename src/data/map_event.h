#pragma once
// The event road a map belongs to. Stored by number (in the saved document's road
// positions), so the numbers never change.
enum class MapEvent : int {
    Default = 0,
    Christmax = 1,
    Hidden = 100,
};
