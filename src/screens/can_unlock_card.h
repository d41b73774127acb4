#pragma once
// Which item the home screen's can-unlock card shows: the first of a fixed order
// of rules that finds an item the player does not own yet (road fish, video fish,
// road blades, video blades, coin fish, coin blades).
#include "data/blade_data.h"
#include "data/fish_data.h"

#include <optional>
#include <string>
#include <vector>

class UserDataService;

struct CanUnlockPick {
    bool fish = true;  // a fish card, else a blade card
    std::string id;
};

class CanUnlockCard {
public:
    // Coin items count whatever the balance; none when every rule comes up empty.
    static std::optional<CanUnlockPick> Choose(const UserDataService& service, const std::vector<FishData>& fish,
                                               const std::vector<BladeData>& blades);
};
