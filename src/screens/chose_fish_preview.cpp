// The home screen's look at the loadout: the selected fish alive, swimming in
// place with its blade in its mouth, and the fish's rarity tag.
#include "screens/chose_fish.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/fish_render_texture.h"
#include "save/user_data_service.h"

namespace {

GameConfigManager* Tables() {
    auto config = GameConfigManager::instance();
    return config ? config.Get() : nullptr;
}

}  // namespace

void ChoseFish::RefreshFishRender() {
    const UserData& data = *UserDataService::instance()->userData;
    // Until the carousel arrives the screen shows the selected fish, so Play stands.
    SetShown(btnPlay, true);
    SetShown(btnPlayTrySkin, false);

    if (!FishPreview && FishModel) {
        // A world object under the model node draws in the view's place.
        engine::Object* holder = GetEngine().CreateObject("FishPreview", FishModel.Get());
        FishPreview = holder->AddComponent<FishRenderTexture>();
    }
    if (FishPreview) FishPreview->Init(data.FishIdSelected, data.BladeIdSelected, data.TrailIdSelected);
    SetShown(FishRender, true);
    CheckTag(data.FishIdSelected);
    SetShown(PopupUnlock, false);
}

void ChoseFish::CheckTag(const std::string& fishId) {
    GameConfigManager* tables = Tables();
    const FishData* record = tables ? tables->FishDataConfig->GetFishShopById(fishId) : nullptr;
    ItemRate rate = record ? record->ShopData.Rate : ItemRate::Normal;
    SetShown(tagRare, rate == ItemRate::Rare);
    SetShown(tagLegend, rate == ItemRate::Legend);
}
