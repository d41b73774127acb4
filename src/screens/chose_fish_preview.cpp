// The home screen's picture of the loadout: the selected fish with its blade in
// its mouth and its trail behind, still for now, and the fish's rarity tag.
#include "screens/chose_fish.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/rig_error.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_source.h"
#include "save/user_data_service.h"

#include <optional>

namespace {

GameConfigManager* Tables() {
    auto config = GameConfigManager::instance();
    return config ? config.Get() : nullptr;
}

// A picture name from the visual table, else the art's naming rule.
std::string PictureName(const std::string& fromTable, const std::string& folder) {
    return fromTable.empty() ? folder + "/img" : fromTable;
}

std::string AtlasOf(const std::string& picture) { return picture.substr(0, picture.find('/')); }

template <class Rig> std::optional<Rig> LoadRig(const std::string& atlas) {
    try {
        return Rig::Load(engine::Engine::Current().ContentDir() + "/art/" + atlas + ".rig.json");
    } catch (const engine::RigError& e) {
        engine::Log::Warn("Home preview: {}", e.what());
        return std::nullopt;
    }
}

// Art points are y down; the UI's are y up.
glm::vec2 Up(glm::vec2 v) { return {v.x, -v.y}; }

// Where a trimmed picture's centre goes (canvas units, y up) so that the point
// `origin` of the canvas it was drawn on sits at (0, 0).
glm::vec2 CentreFrom(const engine::SpriteRef& s, glm::vec2 origin) {
    return Up((s.trimOffset + s.size * 0.5f - origin) / s.scale);
}

void Place(engine::Image& image, glm::vec2 centre) {
    if (auto* rect = image.GetObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = centre;
        if (image.Sprite()) rect->sizeDelta = image.Sprite()->size / image.Sprite()->scale;
    }
}

}  // namespace

void ChoseFish::RefreshFishRender() {
    const UserData& data = *UserDataService::instance()->userData;
    GameConfigManager* tables = Tables();
    const FishDataConfig* content = tables ? tables->FishDataConfig.get() : nullptr;
    const FishAssetsConfig* assets = tables ? tables->FishAssetsConfig.get() : nullptr;
    const std::string& fish = data.FishIdSelected;
    const FishData* fishRecord = content ? content->GetFishShopById(fish) : nullptr;
    const FishAsset* fishArt = assets ? assets->FindFishAssetById(fish) : nullptr;
    const BladeAsset* bladeArt = assets ? assets->FindBladeAssetById(data.BladeIdSelected) : nullptr;
    const TrailAsset* trailArt = assets ? assets->FindTrailAssetById(data.TrailIdSelected) : nullptr;

    // Until the carousel arrives the screen shows the selected fish, so Play stands.
    SetShown(btnPlay, true);
    SetShown(btnPlayTrySkin, false);

    if (FishModel) {
        if (modelScale_ == 0) modelScale_ = FishModel->transform.localScale.x;
        float perFish = fishRecord ? static_cast<float>(fishRecord->ShopData.FishScaleChoseFish) / 100.0f : 1.0f;
        FishModel->transform.localScale = glm::vec3(modelScale_ * perFish, modelScale_ * perFish, 1);
    }
    std::string fishPicture = PictureName(fishArt ? fishArt->Img : "", "fish_" + fish);
    std::string bladePicture = PictureName(bladeArt ? bladeArt->Img : "", "blade_" + data.BladeIdSelected);
    std::string trailPicture = PictureName(trailArt ? trailArt->Img : "", "trail_" + data.TrailIdSelected);
    ShowPicture(FishImg, fishPicture);
    ShowPicture(BladeImg, bladePicture);
    ShowPicture(TrailImg, trailPicture);

    // The fish's rig puts the pictures together: its canvas centre is the model's
    // origin, the blade's grip sits on its blade mount and the trail starts at its
    // trail mount. A blade or trail without a fish to hold it is not shown.
    std::optional<engine::FishRig> rig;
    if (FishImg && FishImg->GetObject().ActiveSelf()) rig = LoadRig<engine::FishRig>(AtlasOf(fishPicture));
    if (!rig) {
        SetShown(engine::Ref<engine::Object>(FishImg ? FishImg->ObjectPtr() : nullptr), false);
        SetShown(engine::Ref<engine::Object>(BladeImg ? BladeImg->ObjectPtr() : nullptr), false);
        SetShown(engine::Ref<engine::Object>(TrailImg ? TrailImg->ObjectPtr() : nullptr), false);
    } else {
        glm::vec2 centre = rig->Centre();
        Place(*FishImg, CentreFrom(*FishImg->Sprite(), centre));
        if (BladeImg && BladeImg->GetObject().ActiveSelf()) {
            std::optional<engine::BladeRig> blade = LoadRig<engine::BladeRig>(AtlasOf(bladePicture));
            std::optional<glm::vec2> mount = rig->Mount("blade");
            if (blade && mount) {
                glm::vec2 grip = Up(*mount - centre);
                Place(*BladeImg, grip + CentreFrom(*BladeImg->Sprite(), blade->Level(1).grip));
            } else {
                SetShown(engine::Ref<engine::Object>(BladeImg->ObjectPtr()), false);
            }
        }
        if (TrailImg && TrailImg->GetObject().ActiveSelf()) {
            glm::vec2 start = Up(rig->Mount("trail").value_or(centre) - centre);
            // The trail's picture trails behind the tail, its right edge at the start.
            float half = TrailImg->Sprite()->size.x / TrailImg->Sprite()->scale * 0.5f;
            Place(*TrailImg, start - glm::vec2(half * TrailImg->GetObject().transform.localScale.x, 0));
        }
    }
    SetShown(FishRender, true);
    CheckTag(fish);
    SetShown(PopupUnlock, false);
}

void ChoseFish::CheckTag(const std::string& fishId) {
    GameConfigManager* tables = Tables();
    const FishData* record = tables ? tables->FishDataConfig->GetFishShopById(fishId) : nullptr;
    ItemRate rate = record ? record->ShopData.Rate : ItemRate::Normal;
    SetShown(tagRare, rate == ItemRate::Rare);
    SetShown(tagLegend, rate == ItemRate::Legend);
}

void ChoseFish::ShowPicture(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (!image) return;
    // A model whose art is not in this build shows nothing rather than a blank box.
    std::optional<engine::SpriteRef> found = engine::SpriteSource::Get().Find(sprite);
    if (!found) {
        SetShown(engine::Ref<engine::Object>(image->ObjectPtr()), false);
        return;
    }
    if (image->SpriteName() != sprite) image->SetSprite(sprite, *found);
    SetShown(engine::Ref<engine::Object>(image->ObjectPtr()), true);
}
