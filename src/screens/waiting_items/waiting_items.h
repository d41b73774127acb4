#pragma once
// The waiting-unlock slots of the result screens, while their season runs: after
// a counted match an empty slot takes an item the player lacks, which waits by its
// rarity (or is had sooner for diamonds or videos); once free it is received into
// the collection and waits on the home screen to be equipped.
#include "save/waiting_item_info.h"

#include "engine/core/ref.h"

#include <string>
#include <vector>

class GUI_WaitingUnlockItem;

namespace WaitingItems {

inline constexpr int kSlots = 2;

// Received items not yet seen on the home screen.
bool HasItemToReceive();
std::vector<WaitingItemInfo> ItemsToReceive();
// Fills each empty slot with the next item the player lacks (while the season runs).
void FillEmptySlots();
// The item of a waiting slot goes into the collection; false when the slot holds
// no waiting item (a second tap). Saves at once.
bool Receive(int slot);
// The received items have been seen: their slots are free again.
void ClearReceived();
// The result screen's cards show the saved slots, one card a slot.
void ShowSlots(const std::vector<engine::Ref<GUI_WaitingUnlockItem>>& cards);
// The tutorial over the waiting list, the first time it holds an item.
void TutorialOnce();
// The item the next empty slot would take: kind ("fish", "blade", "trail") and id.
std::pair<std::string, std::string> NextCandidate();

}  // namespace WaitingItems
