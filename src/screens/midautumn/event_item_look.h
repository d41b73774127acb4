#pragma once
// How the event tracks draw a reward: its picture and the string key of its name,
// by the reward's kind and content id. The Mid-Autumn pass and the old Christmas
// track share it.
#include "data/content_enums.h"

#include <string>

namespace EventItemLook {

// The sprite of a fish, blade, trail or map by its asset; of an event item
// ("stocking", "energy", "3coins"...) by the item pictures. Empty when the
// content has none.
std::string Picture(ItemType kind, const std::string& id);
std::string ItemPicture(const std::string& assetId);
// "ID_FISH_NAME_" and the lower-case id, and so on; empty for kinds without a name.
std::string NameKey(ItemType kind, const std::string& id);
std::string Lower(std::string text);

}  // namespace EventItemLook
