#pragma once
// The instant-unlock block of the shop and the result screens: one locked fish,
// blade or trail at a time, drawn from the remote candidate list, sold whole for
// one purchase of the instant-item pack; the player can roll through a few. The
// block hides itself when no candidate is left.
#include "data/firebase_config_records.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class InstantUnlock : public engine::Component {
public:
    std::vector<InstantUnlockData> InstantUnlockList;
    std::vector<int> listIndexAvalible;
    int CurIndex = 0;
    std::string CurItemId;
    bool isBuying = false;
    std::vector<std::string> rollList;
    int rollCount = 0;

    engine::Ref<engine::Label> ItemName, ItemDesc, PriceText;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Object> TooltipButton, TooltipGo, RollGo, DefaultBg, RareBg, RareTag, LegendBg, LegendTag;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    // Rebuilds the candidates from the remote list and shows the first, or hides
    // the block when there is none.
    void Init();
    void CheckRollData();
    void DrawData();
    void Roll(bool isRefresh);

    void OnBuyClicked();
    void OnRollClicked();
    void OnShowToolipClicked();

private:
    void OnPurchased();
    void OnPurchaseFailed();
    // The remote configuration's candidates (its defaults before start-up has it).
    static const InstantUnlockConfig& Config();
};
