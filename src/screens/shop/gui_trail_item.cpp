/*
 * Fills in what a trail needs beyond the shared cell: its own element names, picture, name key and
 * pack frame. The shared cell drives the drawing and calls the three draw methods from its own
 * Init.
 */
#include "screens/shop/gui_trail_item.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "screens/shop/item_name_key.h"

void GUI_TrailItem::Bind(engine::Binder& bind) {
    BindCommon(bind);
    bind.Field("trailFullImg", FullImg).Field("trailName", NameLabel).Field("isSelected", SelectedMark);
    bind.Optional("TxtTrailUnlockAdCount", UnlockAdCount);
}

void GUI_TrailItem::Init(const std::string& id, const TrailShopItem* record, int index, std::function<void(int)> onSelect) {
    // Stored before the shared Init, which draws at once and reads this record for the name,
    // rarity and lock state.
    mTrailData = record;
    ShopItemCell::Init(id, index, std::move(onSelect));
}

void GUI_TrailItem::DrawPicture() {
    if (!FullImg) return;
    auto config = GameConfigManager::instance();
    if (const TrailAsset* asset = config ? config->FishAssetsConfig->FindTrailAssetById(Id) : nullptr)
        FullImg->SetSprite(asset->Img);
}

void GUI_TrailItem::DrawName() {
    if (NameLabel && mTrailData) ItemNameKey::Apply(*NameLabel, "ID_TRAIL_NAME_", mTrailData->Name);
}

void GUI_TrailItem::DrawRarity(ItemRate rate) {
    bool pack = mTrailData && mTrailData->UnlockType == TrailUnlockType::IAP;
    // The shared step frames by rarity alone, so the pack rule is applied after it: a Normal trail
    // with unlock type IAP loses bgDefault and gets bgIap.
    ShopItemCell::DrawRarity(rate);
    SetShown(bgDefault, rate == ItemRate::Normal && !pack);
    SetShown(bgIap, rate == ItemRate::Legend || pack);
}
