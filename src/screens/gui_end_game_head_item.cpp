/*
 * Shows a fish's icon with a head count that Init stores and UpdateDoubleHeadCount doubles, so
 * Init has to come first.
 */
#include "screens/gui_end_game_head_item.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

#include <fmt/format.h>

void GUI_EndGameHeadItem::Bind(engine::Binder& bind) { bind.Field("iconHead", iconHead).Field("numberHead", numberHead); }

void GUI_EndGameHeadItem::Init(const std::string& assetId, int count) {
    GetObject().SetActive(!assetId.empty());
    // An empty id leaves the row hidden and its old count untouched.
    if (assetId.empty()) return;
    auto config = GameConfigManager::instance();
    const FishAssetsConfig* assets = config ? config->FishAssetsConfig.get() : nullptr;
    const FishAsset* asset = assets ? assets->FindBossAssetById(assetId) : nullptr;
    // A boss asset wins over a fish asset with the same id.
    if (!asset && assets) asset = assets->FindFishAssetById(assetId);
    if (asset && iconHead) iconHead->SetSprite(asset->Icon);
    headCount = count;
    Redraw();
}

void GUI_EndGameHeadItem::UpdateDoubleHeadCount() {
    // Doubles the stored count, so repeated calls add up: 3, 6, 12.
    headCount *= 2;
    Redraw();
}

void GUI_EndGameHeadItem::Redraw() {
    if (numberHead) numberHead->SetText(fmt::format("x{0}", headCount));
}
