/*
 * Builds a live fish or blade under a view's node, by looking its id up in the assets config and
 * handing what the asset names to FishTemplates. Both builders work in the same order: scale the
 * parent, find the asset, build, place the model, then move the whole tree to the UI layer. They
 * return null when the config, the asset or the built model is absent, so callers must check.
 */
#include "screens/legend_model.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "fish/blade.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "framework/readers/content_config.h"
#include "framework/utils/utils.h"

namespace {

const FishAssetsConfig* Assets() {
    auto config = GameConfigManager::instance();
    return config ? config->FishAssetsConfig.get() : nullptr;
}

}  // namespace

const LegendModels& LegendModels::Get() { return ContentConfig<LegendModels>("legend_models.json"); }

engine::Object* LegendModels::BuildFish(engine::Object& parent, const std::string& fishId, const LegendModelPlace& place) {
    // Set before the lookup, so the parent is rescaled even when the result is null.
    parent.transform.localScale = {place.fishScale, place.fishScale, place.fishScale};
    const FishAssetsConfig* assets = Assets();
    const FishAsset* asset = assets ? assets->FindFishAssetById(fishId) : nullptr;
    if (!asset) return nullptr;
    engine::Object* body = FishTemplates::BuildBody(asset->Body, &parent);
    if (!body) return nullptr;
    // The offset is in the parent's scaled units: with fishScale 70, a fishX of 0.5 shifts the
    // body by 35 units as seen from outside the parent.
    body->transform.localPosition = {place.fishX, place.fishY, 0};
    body->transform.localScale = {1, 1, 1};
    if (auto* fish = body->GetComponent<FishBody>()) {
        if (place.fishDepth != 0) fish->SetDepth(place.fishDepth);
        fish->HideEffect(true);
    }
    Utils::SetLayerAllChild(*body, "UI", true);
    return body;
}

engine::Object* LegendModels::BuildBlade(engine::Object& parent, const std::string& bladeId, const LegendModelPlace& place) {
    parent.transform.localScale = {place.bladeScale, place.bladeScale, place.bladeScale};
    const FishAssetsConfig* assets = Assets();
    const BladeAsset* asset = assets ? assets->FindBladeAssetById(bladeId) : nullptr;
    if (!asset) return nullptr;
    engine::Object* blade = FishTemplates::BuildBlade(asset->Lv1, &parent);
    if (!blade) return nullptr;
    blade->transform.localPosition = {place.bladeX, place.bladeY, 0};
    blade->transform.localScale = {1, 1, 1};
    // The parent is never turned, so the world turn is the local one.
    blade->transform.localEulerAngles = {0, 0, place.bladeAngle};
    if (place.bladeDepth != 0)
        if (auto* b = blade->GetComponent<Blade>()) b->SetDepth(place.bladeDepth);
    Utils::SetLayerAllChild(*blade, "UI", true);
    return blade;
}
