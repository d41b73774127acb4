/*
 * Supplies the blade's own parts of a shop cell: Init keeps the record, and the Draw overrides
 * combine it with the inherited Id and labels.
 */
#include "screens/shop/gui_blade_item.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "screens/shop/item_name_key.h"

void GUI_BladeItem::Bind(engine::Binder& bind) {
    BindCommon(bind);
    bind.Field("bladeFullImg", FullImg).Field("bladeName", NameLabel).Field("isSelected", SelectedMark);
    bind.Optional("TxtBladeUnlockAdCount", UnlockAdCount).Optional("bladeGo", bladeGo);
}

void GUI_BladeItem::Init(const std::string& id, const BladeShopItem* record, int index, std::function<void(int)> onSelect) {
    // Stored before the base Init, so the record is in place for anything there that reaches
    // Record or a Draw override.
    mBladeData = record;
    ShopItemCell::Init(id, index, std::move(onSelect));
}

void GUI_BladeItem::DrawPicture() {
    if (!FullImg) return;
    FullImg->SetEnabled(true);
    auto& t = FullImg->GetObject().transform;
    t.localScale = {1, 1, 1};
    t.localPosition = {17, 24, 0};
    auto config = GameConfigManager::instance();
    // With no config or no matching asset, the image keeps the sprite it had.
    if (const BladeAsset* asset = config ? config->FishAssetsConfig->FindBladeAssetById(Id) : nullptr)
        FullImg->SetSprite(asset->Img);
    SetShown(bladeGo, false);
}

void GUI_BladeItem::DrawName() {
    if (NameLabel && mBladeData) ItemNameKey::Apply(*NameLabel, "ID_BLADE_NAME_", mBladeData->Name);
}

void GUI_BladeItem::DrawRarity(ItemRate rate) {
    bool pack = mBladeData && mBladeData->UnlockType == BladeUnlockType::IAP;
    // The base goes first so that the two backgrounds below have the last word. A Normal blade
    // sold as IAP loses bgDefault and gets bgIap.
    ShopItemCell::DrawRarity(rate);
    SetShown(bgDefault, rate == ItemRate::Normal && !pack);
    SetShown(bgIap, rate == ItemRate::Legend || pack);
}
