#pragma once
// An older shop toggle for one fish: it remembers which fish it stands for and
// has nothing to check about it yet. Nothing places it today.
#include "engine/core/component.h"

#include <string>

struct FishData;

class GUI_UnlockShopToggle : public engine::Component {
public:
    std::string assetId;

    void Init(const FishData& fish);
    // The toggle draws no lock of its own.
    void CheckStatus() {}
    bool WantsUpdate() const override { return false; }
};
