#pragma once
// The questions both kinds of road ask about a node's reward, answered from the
// saved document and the content: whether the road has passed it, whether it is
// taken (so the node cannot grant it), recording a fish, blade, trail or mini game
// as passed, and whether the content still holds main-road items the player has
// not reached.
#include <string>

struct FishDataConfig;

class RoadItems {
public:
    // The five reward kinds an item node can carry: fish, blade, trail, mini game, map.
    static bool IsItemType(const std::string& type);
    // Passed on a road. Coin nodes and unknown types are never passed.
    static bool IsPassed(const std::string& type, const std::string& id);
    // Fish, blades and trails: passed or owned; maps: unlocked or passed; mini games:
    // passed. Coin nodes and unknown types are never taken.
    static bool IsTaken(const std::string& type, const std::string& id);
    // Records a fish, blade, trail or mini game as passed; false for other types.
    static bool PassItem(const std::string& type, const std::string& id);

    // True while the content holds a main-road fish, blade or map (shop event
    // Default, unlocked by the road) that no road has passed yet.
    static bool CheckNewData(const FishDataConfig& content);
};
