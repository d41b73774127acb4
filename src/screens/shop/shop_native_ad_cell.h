#pragma once
// The cell that stands at a native-ad position of the shop's grids; its native
// ad block fills itself.
#include "engine/ui/recycling_grid_item.h"

class ShopNativeAdCell : public engine::RecyclingGridItem {
public:
    bool WantsUpdate() const override { return false; }
};
