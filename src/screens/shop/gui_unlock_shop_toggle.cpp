/*
 * Keeps the fish's AssetId, not its Id, as the toggle's key.
 */
#include "screens/shop/gui_unlock_shop_toggle.h"

#include "data/fish_data.h"

void GUI_UnlockShopToggle::Init(const FishData& fish) { assetId = fish.AssetId; }
