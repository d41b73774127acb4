#pragma once
// Whether each smaller seasonal event runs now, as the screens that lead to it ask:
// the remote values' seasons on today's date (and the road level for the moon
// festival pass). While an event runs, its doors on the home and result screens stand.
namespace EventDoors {

bool MidAutumnOn();
bool ChristmasTrackOn();
bool LuckyDrawOn();
bool WaitingItemsOn();

}  // namespace EventDoors
