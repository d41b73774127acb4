// The home screen's fish carousel: the selected fish and the fish still to win,
// each alive with the selected blade in its mouth, the rarity tags, and the
// try-skin play that lends a shown fish for one match after a rewarded video.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "fish/fish_render_texture.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id)) list.push_back(id);
}

ItemRate BladeRate(const std::string& id) {
    auto config = GameConfigManager::instance();
    const BladeData* record = config ? config->FishDataConfig->GetBladeShopById(id) : nullptr;
    return record ? record->ShopData.Rate : ItemRate::Normal;
}

void PressSound() {
    if (auto coordinator = GameService::instance()) coordinator->PlayBtnPress();
}

}  // namespace

void ChoseFish::RefreshFishRender() {
    auto service = UserDataService::instance();
    const UserData& data = *service->userData;
    // Every fish still to win joins once, in content order: road fish once the road
    // has passed them, the others unless an event gives them or they are hidden.
    // Fish already listed keep their place, so the position shown stays put.
    // The selected fish leads the list: a fresh list gets it first, below.
    bool selectedListed = Contains(listFishIdTrySkin, data.FishIdSelected);
    for (const FishData& fish : fishDataList) {
        if (Contains(data.listFishUnlocked, fish.Id)) continue;
        if (!selectedListed && fish.Id == data.FishIdSelected) continue;
        const FishShopItem& shop = fish.ShopData;
        if (shop.UnlockType == FishUnlockType::Progression && service->IsFishPassProgresison(fish.Id)) {
            AddOnce(listFishIdTrySkin, fish.Id);
            continue;
        }
        if (shop.UnlockType == FishUnlockType::Event || shop.MapEvent == MapEvent::Hidden) continue;
        AddOnce(listFishIdTrySkin, fish.Id);
    }
    // With nothing left to win the carousel shows the owned fish, each once: the
    // saved list holds one entry per video watched.
    if (listFishIdTrySkin.empty())
        for (const std::string& id : data.listFishUnlocked) AddOnce(listFishIdTrySkin, id);
    if (!Contains(listFishIdTrySkin, data.FishIdSelected))
        listFishIdTrySkin.insert(listFishIdTrySkin.begin(), data.FishIdSelected);
    ShowCarouselFish();

    // The note for a locked pick; nothing marks a pick unplayable, so it names both.
    std::string note;
    if (!isFishPlayable) note += "Fish";
    if (!isFishPlayable && !isBladePlayable) note += " and ";
    if (!isBladePlayable) note += "Horn";
    note += " you pick is locked.  Unlock or play with basic set.";
    if (PopupUnlock)
        if (auto* text = PopupUnlock->GetComponentInChildren<engine::Label>(true)) text->SetText(note);
    SetShown(PopupUnlock, false);
}

std::string ChoseFish::CurrentCarouselFish() const {
    if (fishIndex < 0 || fishIndex >= static_cast<int>(listFishIdTrySkin.size())) return {};
    return listFishIdTrySkin[fishIndex];
}

void ChoseFish::ShowCarouselFish() {
    const UserData& data = *UserDataService::instance()->userData;
    std::string fish = CurrentCarouselFish();
    bool selected = fish == data.FishIdSelected;
    SetShown(btnPlay, selected);
    SetShown(btnPlayTrySkin, !selected);

    if (!FishPreview && FishModel) {
        // A world object under the model node draws in the view's place.
        engine::Object* holder = GetEngine().CreateObject("FishPreview", FishModel.Get());
        FishPreview = holder->AddComponent<FishRenderTexture>();
    }
    // The home screen is no trail tab: the preview carries no trail.
    if (FishPreview) FishPreview->Init(fish, data.BladeIdSelected, "");
    SetShown(FishRender, true);
    CheckTag(fish);
}

void ChoseFish::CheckTag(const std::string& fishId) {
    auto config = GameConfigManager::instance();
    const FishData* record = config ? config->FishDataConfig->GetFishShopById(fishId) : nullptr;
    ItemRate rate = record ? record->ShopData.Rate : ItemRate::Normal;
    SetShown(tagRare, record && rate == ItemRate::Rare);
    SetShown(tagLegend, record && rate == ItemRate::Legend);
}

void ChoseFish::OnClickNextSkin() {
    PressSound();
    int count = static_cast<int>(listFishIdTrySkin.size());
    if (count == 0) return;
    fishIndex = fishIndex + 1 >= count ? 0 : fishIndex + 1;
    ShowCarouselFish();
}

void ChoseFish::OnClickPreSkin() {
    PressSound();
    int count = static_cast<int>(listFishIdTrySkin.size());
    if (count == 0) return;
    fishIndex = fishIndex - 1 < 0 ? count - 1 : fishIndex - 1;
    ShowCarouselFish();
}

void ChoseFish::OnClickPlayTrySkin() {
    PressSound();
    // Each request replaces the pending one, so a double tap earns one match.
    AdsManager::Instance()->ShowRewardVideoAds(
        "home", AdsManager::RewardedDone(this, [this](bool isSuccess, const std::string& error) {
            OnSuccessVideoAdsTrySkin(isSuccess, error);
        }));
}

void ChoseFish::OnSuccessVideoAdsTrySkin(bool isSuccess, const std::string& error) {
    (void)error;
    if (!isSuccess) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    auto service = UserDataService::instance();
    service->isUseTrySkin = true;

    // The relic map is played with a legend blade: the first one owned, else one of
    // the content's at random. Without any legend blade in the content the
    // selected blade stays.
    const UserData& data = *service->userData;
    if (service->GetMapIdSelected() == "relic" && data.Relic.isFinishTutorial &&
        BladeRate(data.BladeIdSelected) != ItemRate::Legend) {
        auto owned = std::find_if(data.listBladeUnlocked.begin(), data.listBladeUnlocked.end(),
                                  [](const std::string& id) { return BladeRate(id) == ItemRate::Legend; });
        if (owned != data.listBladeUnlocked.end()) {
            bladeId = *owned;
        } else {
            std::vector<std::string> legends;
            for (const BladeData& blade : bladeDataList)
                if (blade.ShopData.Rate == ItemRate::Legend) legends.push_back(blade.Id);
            if (!legends.empty())
                bladeId = legends[GetEngine().Random("gameplay").Range(0, static_cast<int>(legends.size()))];
        }
    }
    PlayGame();
}
