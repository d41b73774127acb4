/*
 * Builds the menu preview from up to three models: a fish, and a blade and trail hung on the
 * fish's body. ChangeFish removes all three before building, so the blade and trail have to be
 * requested again after it. Each model is named after its id, and the Change methods compare that
 * name to skip a rebuild. Ready gives a new model a neutral transform, switches its colliders off
 * and moves it to the UI layer.
 */
#include "fish/fish_render_texture.h"

#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/world/camera_2d.h"
#include "fish/fish_body.h"
#include "fish/fish_services.h"
#include "fish/fish_templates.h"
#include "framework/utils/utils.h"

#include <algorithm>

namespace {

// A menu fish touches nothing.
void WithoutColliders(engine::Object& model) {
    std::vector<engine::Collider2D*> colliders;
    model.GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->SetEnabled(false);
}

void Ready(engine::Object& model, const std::string& name) {
    // Replaces the template's name with the id, which the Change methods later compare with the
    // requested one.
    model.name = name;
    model.transform.localPosition = {0, 0, 0};
    model.transform.localEulerAngles = {0, 0, 0};
    model.transform.localScale = {1, 1, 1};
    WithoutColliders(model);
    Utils::SetLayerAllChild(model, "UI", true);
}

}  // namespace

void FishRenderTexture::Forget(engine::Ref<engine::Object>& part) {
    // The reference may already be empty, in which case only the reset runs; this lets callers
    // forget a part without checking it.
    if (engine::Object* o = part.Get()) GetEngine().Destroy(o);
    part.Reset();
}

void FishRenderTexture::FilmUILayer() {
    engine::Camera2D* camera = FishCamera.Get();
    // An empty mask films every layer already.
    if (!camera || camera->cullingMask.empty()) return;
    auto& mask = camera->cullingMask;
    // The search keeps repeated fish changes from adding the same layer again.
    if (std::find(mask.begin(), mask.end(), "UI") == mask.end()) mask.push_back("UI");
}

void FishRenderTexture::Init(const std::string& fishId, const std::string& bladeId, const std::string& trailId) {
    // The fish goes first, because the blade and trail need its body as their parent and changing
    // the fish afterwards would remove them.
    if (!fishId.empty()) ChangeFish(fishId, FishState::Idle);
    if (!bladeId.empty()) ChangeBlade(bladeId, true);
    if (!trailId.empty()) ChangeTrail(trailId);
}

void FishRenderTexture::ChangeFish(const std::string& fishId, FishState state) {
    // The same id returns here even when another state is asked for, so the state applies only to
    // a newly built fish.
    if (fishGo && fishGo->name == fishId) return;
    // The blade and the trail hang on the fish and go with it.
    Forget(bladeGo);
    Forget(trailGo);
    Forget(fishGo);
    // Cleared before the lookups, so if one fails, ChangeBlade and ChangeTrail find no body and
    // return.
    fishBody.Reset();
    GameConfigManager* config = FishServices::Config();
    if (!config) return;
    const FishAsset* asset = config->FishAssetsConfig->FindFishAssetById(fishId);
    const FishData* shop = config->FishDataConfig->GetFishShopById(fishId);
    if (!asset || !shop) return;
    engine::Object* parent = FishParent ? FishParent.Get() : &GetObject();
    engine::Object* model = FishTemplates::BuildBody(asset->Body, parent);
    if (!model) {
        engine::Log::Error("Preview: the fish {} names the model {}, which is missing", fishId, asset->Body);
        return;
    }
    Ready(*model, fishId);
    FilmUILayer();
    float scale = static_cast<float>(shop->ShopData.FishScaleChoseFish);
    // The menu scale goes on the preview object while Ready leaves the model itself at 1. It is
    // replaced, not multiplied, so changing fish does not accumulate scale.
    GetObject().transform.localScale = {scale, scale, scale};
    fishGo = model;
    fishBody = model->GetComponent<FishBody>();
    if (!fishBody) return;
    fishBody->Init();
    fishBody->SetupOldEffect();
    fishBody->SetState(state);
    fishBody->HideEffect(true);
}

void FishRenderTexture::ChangeBlade(const std::string& bladeId, bool) {
    if (bladeGo && bladeGo->name == bladeId) return;
    Forget(bladeGo);
    GameConfigManager* config = FishServices::Config();
    if (!config || !fishBody || !fishBody->GetBladeParent()) return;
    const BladeAsset* asset = config->FishAssetsConfig->FindBladeAssetById(bladeId);
    if (!asset) return;
    // The level is read only while building. Changing isBladeLv2 with the same blade id has no
    // effect until the blade is removed, since the name test above returns first.
    std::string templateId = asset->GetSpriteByLevel(isBladeLv2 ? 2 : 1);
    engine::Object* model = templateId.empty() ? nullptr : FishTemplates::BuildBlade(templateId, fishBody->GetBladeParent());
    if (!model) {
        engine::Log::Error("Preview: the blade {} names the model {}, which is missing", bladeId, templateId);
        return;
    }
    Ready(*model, bladeId);
    bladeGo = model;
}

void FishRenderTexture::ChangeTrail(const std::string& trailId) {
    if (trailGo && trailGo->name == trailId) return;
    // The old trail goes before the new one is looked up, so an unknown id or an asset with no
    // trail leaves the fish without one.
    Forget(trailGo);
    GameConfigManager* config = FishServices::Config();
    if (!config || !fishBody) return;
    const TrailAsset* asset = config->FishAssetsConfig->FindTrailAssetById(trailId);
    if (!asset || asset->Trail.empty()) return;
    engine::Object* model = FishTemplates::BuildTrail(asset->Trail, fishBody->GetTrailParent());
    if (!model) {
        engine::Log::Error("Preview: the trail {} names the model {}, which is missing", trailId, asset->Trail);
        return;
    }
    Ready(*model, trailId);
    // A new trail takes the remembered setting, so it can be built while hidden and shown later by
    // SetTrailShown.
    model->SetActive(showTrail);
    trailGo = model;
}

void FishRenderTexture::SetTrailShown(bool shown) {
    // Stored even when there is no trail yet, so that the next ChangeTrail can apply it.
    showTrail = shown;
    if (trailGo) trailGo->SetActive(shown);
}
