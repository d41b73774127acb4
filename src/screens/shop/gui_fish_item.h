#pragma once
// The shop cell of one fish: its picture, name and description, its tooltip,
// the fragment icon, and the discount display of a fish sold at a cut price.
#include "data/shop_item.h"
#include "screens/shop/shop_item_cell.h"

class GUI_FishItem : public ShopItemCell {
public:
    const FishShopItem* mFishData = nullptr;

    engine::Ref<engine::Label> DescriptionTxt, DescriptionTxtTooltip;
    engine::Ref<engine::Object> Tooltip, ButtonTooltip, fishGo;
    engine::Ref<engine::Image> IconFishFragment;
    engine::Ref<engine::Object> DiscountDiamondInclude;
    engine::Ref<engine::Label> DiamondUnlockOriginText, DiamondUnlockDiscountText;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, const FishShopItem* record, int index, std::function<void(int)> onSelect);
    ShopItemType Kind() const override { return ShopItemType::Fish; }
    const ShopItem* Record() const override { return mFishData; }
    void OnClickOnLockItem() override;
    void OnClickTooltip();
    void SetFragmentLock() override;
    void SetDimondLock(int price, int struckPrice) override;

protected:
    void DrawPicture() override;
    void DrawName() override;
    void OnStateDrawn(ItemLockState state) override;
};
