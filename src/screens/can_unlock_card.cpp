/*
 * Picks one unowned item by trying six searches in turn and returning at the first hit. Two
 * templates do the searching, over the save's road lists or over the item tables, and two small
 * lambdas turn a found id into a fish or blade pick. Nothing is stored between calls.
 */
#include "screens/can_unlock_card.h"

#include "save/user_data_service.h"

namespace {

// List order decides between several matches, so reordering the table changes the pick.
template <class Record, class Kind, class Owned>
std::optional<std::string> FirstOfKind(const std::vector<Record>& list, Kind kind, Owned owned) {
    for (const Record& r : list)
        if (r.ShopData.UnlockType == kind && !owned(r.Id)) return r.Id;
    return std::nullopt;
}

template <class Owned>
std::optional<std::string> FirstNotOwned(const std::vector<std::string>& ids, Owned owned) {
    for (const std::string& id : ids)
        if (!owned(id)) return id;
    return std::nullopt;
}

}  // namespace

std::optional<CanUnlockPick> CanUnlockCard::Choose(const UserDataService& service, const std::vector<FishData>& fish,
                                                   const std::vector<BladeData>& blades) {
    // The service must already hold its userData, since it is dereferenced here without a check.
    const UserData& data = *service.userData;
    auto fishOwned = [&](const std::string& id) { return service.IsFishUnlocked(id); };
    auto bladeOwned = [&](const std::string& id) { return service.IsBladeUnlocked(id); };
    // Passes an empty result through, so each rule below can be tested with a plain if.
    auto asFish = [](std::optional<std::string> id) -> std::optional<CanUnlockPick> {
        if (!id) return std::nullopt;
        return CanUnlockPick{true, *id};
    };
    auto asBlade = [](std::optional<std::string> id) -> std::optional<CanUnlockPick> {
        if (!id) return std::nullopt;
        return CanUnlockPick{false, *id};
    };
    // The order of these lines is the priority: with an unowned video fish and an unowned road
    // blade, the fish wins, because its rule comes first.
    if (auto p = asFish(FirstNotOwned(data.listFishPassProgression, fishOwned))) return p;
    if (auto p = asFish(FirstOfKind(fish, FishUnlockType::VideoReward, fishOwned))) return p;
    if (auto p = asBlade(FirstNotOwned(data.listBladePassProgression, bladeOwned))) return p;
    if (auto p = asBlade(FirstOfKind(blades, BladeUnlockType::VideoReward, bladeOwned))) return p;
    if (auto p = asFish(FirstOfKind(fish, FishUnlockType::Coin, fishOwned))) return p;
    if (auto p = asBlade(FirstOfKind(blades, BladeUnlockType::Coin, bladeOwned))) return p;
    return std::nullopt;
}
