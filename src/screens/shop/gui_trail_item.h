/*
 * Tells the shared shop cell that it holds a trail and gives it the trail's record, from which the
 * rarity is read.
 */
#pragma once
// The shop cell of one trail: its picture and name.
#include "data/shop_item.h"
#include "screens/shop/shop_item_cell.h"

class GUI_TrailItem : public ShopItemCell {
public:
    // Borrowed from the caller, not owned; null when there is no record.
    const TrailShopItem* mTrailData = nullptr;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, const TrailShopItem* record, int index, std::function<void(int)> onSelect);
    ShopItemType Kind() const override { return ShopItemType::Trail; }
    const ShopItem* Record() const override { return mTrailData; }

protected:
    void DrawPicture() override;
    void DrawName() override;
    void DrawRarity(ItemRate rate) override;
};
