#pragma once
// The shop cell of one blade: its picture and name (the record's name in capitals
// when the label carries no string key).
#include "data/shop_item.h"
#include "screens/shop/shop_item_cell.h"

class GUI_BladeItem : public ShopItemCell {
public:
    const BladeShopItem* mBladeData = nullptr;
    engine::Ref<engine::Object> bladeGo;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, const BladeShopItem* record, int index, std::function<void(int)> onSelect);
    ShopItemType Kind() const override { return ShopItemType::Blade; }
    const ShopItem* Record() const override { return mBladeData; }

protected:
    void DrawPicture() override;
    void DrawName() override;
    void DrawRarity(ItemRate rate) override;
};
