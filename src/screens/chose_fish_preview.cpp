// The home screen's picture of the loadout: the selected fish with its blade and
// trail, still for now, and the fish's rarity tag.
#include "screens/chose_fish.h"

#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_source.h"
#include "save/user_data_service.h"

namespace {

const FishDataConfig* Content() {
    auto config = GameConfigManager::instance();
    return config ? config->FishDataConfig.get() : nullptr;
}

// The atlas of a model is named after its asset id; a record without one uses the id.
template <class Record> std::string Asset(const Record* record, const std::string& id) {
    return record && !record->AssetId.empty() ? record->AssetId : id;
}

}  // namespace

void ChoseFish::RefreshFishRender() {
    auto service = UserDataService::instance();
    const UserData& data = *service->userData;
    const FishDataConfig* content = Content();
    const std::string& fish = data.FishIdSelected;
    const FishData* fishRecord = content ? content->GetFishShopById(fish) : nullptr;
    const BladeData* bladeRecord = content ? content->GetBladeShopById(data.BladeIdSelected) : nullptr;
    const TrailData* trailRecord = content ? content->GetTrailShopById(data.TrailIdSelected) : nullptr;

    // Until the carousel arrives the screen shows the selected fish, so Play stands.
    SetShown(btnPlay, true);
    SetShown(btnPlayTrySkin, false);

    if (FishModel) {
        if (modelScale_ == 0) modelScale_ = FishModel->transform.localScale.x;
        float perFish = fishRecord ? static_cast<float>(fishRecord->ShopData.FishScaleChoseFish) / 100.0f : 1.0f;
        FishModel->transform.localScale = glm::vec3(modelScale_ * perFish, modelScale_ * perFish, 1);
    }
    ShowPicture(FishImg, "fish_" + Asset(fishRecord, fish) + "/img");
    ShowPicture(BladeImg, "blade_" + Asset(bladeRecord, data.BladeIdSelected) + "/img");
    ShowPicture(TrailImg, "trail_" + Asset(trailRecord, data.TrailIdSelected) + "/img");
    // A blade or trail without its fish would hang in the water.
    if (FishImg && !FishImg->GetObject().ActiveSelf()) {
        SetShown(engine::Ref<engine::Object>(BladeImg ? BladeImg->ObjectPtr() : nullptr), false);
        SetShown(engine::Ref<engine::Object>(TrailImg ? TrailImg->ObjectPtr() : nullptr), false);
    }
    SetShown(FishRender, true);
    CheckTag(fish);
    SetShown(PopupUnlock, false);
}

void ChoseFish::CheckTag(const std::string& fishId) {
    const FishDataConfig* content = Content();
    const FishData* record = content ? content->GetFishShopById(fishId) : nullptr;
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
    if (image->SpriteName() != sprite) {
        image->SetSprite(sprite, *found);
        image->SetNativeSize();
    }
    SetShown(engine::Ref<engine::Object>(image->ObjectPtr()), true);
}
