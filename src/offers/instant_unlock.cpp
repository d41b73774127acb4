/*
 * Offers one locked fish, blade or trail at a time for a single fixed-price pack and lets the
 * player step through a short random list. Init filters the configured candidates and draws the
 * list, and DrawData shows the entry at CurIndex. Rolling moves that index, while a purchase gives
 * the current entry, removes it and refills the list from the candidates not drawn yet. The
 * purchase itself goes through IAPManager, and isBuying freezes the block until the answer, so the
 * item shown is the item given. With no entry left the block switches its own object off.
 */
#include "offers/instant_unlock.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null when either the game config or its fish table is missing. Init then offers nothing, and
// DrawData keeps the Normal rate.
const FishDataConfig* Tables() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishDataConfig ? config->FishDataConfig.get() : nullptr;
}

const FishAssetsConfig* Assets() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishAssetsConfig ? config->FishAssetsConfig.get() : nullptr;
}

// Null without a loaded document too, so ownership is never asked of an empty save.
UserDataService* Service() {
    auto service = UserDataService::instance();
    return service && service->userData ? service.Get() : nullptr;
}

AnalyticService* Analytics() {
    auto analytics = AnalyticService::instance();
    return analytics ? analytics.Get() : nullptr;
}

// Showing and hiding must come in pairs: OnBuyClicked shows the spinner, and both purchase answers
// take it away.
void Spinner(bool shown) {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    if (shown) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    else gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

// Whether a candidate may be offered: it exists, is not owned and, when the road
// brings it, the road has passed it.
bool Eligible(const InstantUnlockData& entry, const FishDataConfig& tables, const UserDataService& service) {
    if (entry.Type == "fish") {
        const FishData* row = tables.GetFishShopById(entry.Id);
        if (!row || service.IsFishUnlocked(entry.Id)) return false;
        // Only a Progression item has to be passed on the road first. A fish with another unlock
        // type is eligible as soon as it exists and isn't owned.
        return row->ShopData.UnlockType != FishUnlockType::Progression || service.IsFishPassProgresison(entry.Id);
    }
    if (entry.Type == "blade") {
        const BladeData* row = tables.GetBladeShopById(entry.Id);
        if (!row || service.IsBladeUnlocked(entry.Id)) return false;
        return row->ShopData.UnlockType != BladeUnlockType::Progression || service.IsBladePassProgression(entry.Id);
    }
    if (entry.Type == "trail") {
        const TrailData* row = tables.GetTrailShopById(entry.Id);
        if (!row || service.IsTrailUnlocked(entry.Id)) return false;
        return row->ShopData.UnlockType != TrailUnlockType::Progression || service.IsTrailPassProgression(entry.Id);
    }
    // An unknown type is never offered, which is why the last branch in DrawData and OnPurchased
    // can take whatever is neither fish nor blade to be a trail.
    return false;
}

}  // namespace

// The remote config wins when there is one; otherwise the built-in default is used, built once on
// first use. Callers get a reference, not a copy.
const InstantUnlockConfig& InstantUnlock::Config() {
    static const InstantUnlockConfig none = FirebaseConfig::DefaultInstantUnlock();
    const auto& remote = RemoteValues::Get().InstantUnlockConfig;
    return remote ? *remote : none;
}

void InstantUnlock::Bind(engine::Binder& bind) {
    bind.Field("ItemName", ItemName).Field("PriceText", PriceText).Field("ItemImage", ItemImage);
    bind.Optional("ItemDesc", ItemDesc).Optional("TooltipButton", TooltipButton).Optional("TooltipGo", TooltipGo);
    bind.Optional("RollGo", RollGo).Optional("DefaultBg", DefaultBg).Optional("RareBg", RareBg).Optional("RareTag", RareTag);
    bind.Optional("LegendBg", LegendBg).Optional("LegendTag", LegendTag);
    bind.Action("OnBuyClicked", &InstantUnlock::OnBuyClicked);
    bind.Action("OnRollClicked", &InstantUnlock::OnRollClicked);
    bind.Action("OnShowToolipClicked", &InstantUnlock::OnShowToolipClicked);
}

// Starts a fresh offer: collects the positions of the eligible candidates, draws the list from
// them and shows its first entry. Missing tables or save data leave the list empty, and the block
// is hidden.
void InstantUnlock::Init() {
    InstantUnlockList.clear();
    listIndexAvalible.clear();
    const FishDataConfig* tables = Tables();
    UserDataService* service = Service();
    const auto& candidates = Config().InstantUnlockDatas;
    // Positions are stored, not the entries, so they are valid only against the same
    // InstantUnlockDatas list that CheckRollData reads.
    if (tables && service)
        for (int i = 0; i < static_cast<int>(candidates.size()); ++i)
            if (Eligible(candidates[i], *tables, *service)) listIndexAvalible.push_back(i);
    CheckRollData();
    // Forgets which items were seen, so each can count one impression again after this Init.
    rollList.clear();
    isBuying = false;
    rollCount = 0;
    SetShown(RollGo, true);
    SetShown(TooltipGo, false);
    GetObject().SetActive(!InstantUnlockList.empty());
    if (InstantUnlockList.empty()) return;
    CurIndex = 0;
    CurItemId = InstantUnlockList[0].Id;
    DrawData();
}

// Tops the list up to NumberRoll or until the candidates run out. With NumberRoll at 3 and five
// candidates, three are drawn and two wait; with two candidates the list stops at two. It appends
// only, so entries already listed keep their places.
void InstantUnlock::CheckRollData() {
    const auto& config = Config();
    auto& random = GetEngine().Random("offers");
    while (static_cast<int>(InstantUnlockList.size()) < config.NumberRoll && !listIndexAvalible.empty()) {
        int at = random.Range(0, static_cast<int>(listIndexAvalible.size()));
        InstantUnlockList.push_back(config.InstantUnlockDatas[listIndexAvalible[at]]);
        // Removing the drawn position keeps it from being drawn twice, and keeps listIndexAvalible
        // to what a later refill may still use.
        listIndexAvalible.erase(listIndexAvalible.begin() + at);
    }
}

// Redraws everything that depends on the current entry. A missing asset leaves the previous
// picture in place, and a missing table row shows the Normal background.
void InstantUnlock::DrawData() {
    if (CurIndex < 0 || CurIndex >= static_cast<int>(InstantUnlockList.size())) return;
    const InstantUnlockData& item = InstantUnlockList[CurIndex];
    std::string id = item.Id;
    // Only the text keys use the lower-case id; the table and asset lookups below keep the id as
    // configured.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const FishDataConfig* tables = Tables();
    const FishAssetsConfig* assets = Assets();
    ItemRate rate = ItemRate::Normal;
    std::string sprite, nameKey;
    const bool fish = item.Type == "fish";
    if (fish) {
        nameKey = "ID_FISH_NAME_" + id;
        if (const FishAsset* a = assets ? assets->FindFishAssetById(item.Id) : nullptr) sprite = a->Icon;
        if (const FishData* row = tables ? tables->GetFishShopById(item.Id) : nullptr) rate = row->ShopData.Rate;
    } else if (item.Type == "blade") {
        nameKey = "ID_BLADE_NAME_" + id;
        if (const BladeAsset* a = assets ? assets->FindBladeAssetById(item.Id) : nullptr) sprite = a->Img;
        if (const BladeData* row = tables ? tables->GetBladeShopById(item.Id) : nullptr) rate = row->ShopData.Rate;
    } else {
        nameKey = "ID_TRAIL_NAME_" + id;
        if (const TrailAsset* a = assets ? assets->FindTrailAssetById(item.Id) : nullptr) sprite = a->Img;
        if (const TrailData* row = tables ? tables->GetTrailShopById(item.Id) : nullptr) rate = row->ShopData.Rate;
    }
    if (ItemImage && !sprite.empty()) ItemImage->SetSprite(sprite);
    if (ItemName) ItemName->SetKey(nameKey);
    if (ItemDesc && fish) ItemDesc->SetKey("ID_FISH_DESC_" + id);
    if (auto iap = IAPManager::instance(); iap && PriceText)
        if (std::string price = iap->GetPrice(IAPManager::instantItem); !price.empty()) PriceText->SetText(price);
    SetShown(TooltipButton, fish);
    // Closes a tooltip left open for the item before, whose description no longer fits.
    SetShown(TooltipGo, false);
    SetShown(DefaultBg, rate == ItemRate::Normal);
    SetShown(RareBg, rate == ItemRate::Rare);
    SetShown(RareTag, rate == ItemRate::Rare);
    SetShown(LegendBg, rate == ItemRate::Legend);
    SetShown(LegendTag, rate == ItemRate::Legend);
    // Type and id together form the key, so a blade and a trail with the same id count as two
    // items. Coming round to an item again sends no second impression.
    const std::string seen = item.Type + "_" + item.Id;
    if (std::find(rollList.begin(), rollList.end(), seen) == rollList.end()) {
        rollList.push_back(seen);
        if (AnalyticService* analytics = Analytics()) analytics->InstantBuyImpression(item.Id);
    }
}

// With false it steps to the next entry. With true the current entry has just been erased, so the
// next one already stands at CurIndex and the index must not move.
void InstantUnlock::Roll(bool isRefresh) {
    if (!isRefresh) {
        ++CurIndex;
    } else {
        if (static_cast<int>(InstantUnlockList.size()) < Config().NumberRoll) CheckRollData();
        // Nothing is left to draw or refill, so the block hides before the index below is used.
        if (InstantUnlockList.empty()) {
            GetObject().SetActive(false);
            return;
        }
    }
    // Wraps past the end: in a list of three, index 2 steps to 3 and becomes 0. After a purchase
    // at index 2 a refill puts a new entry there; without one only two remain and it also becomes
    // 0.
    if (CurIndex >= static_cast<int>(InstantUnlockList.size())) CurIndex = 0;
    CurItemId = InstantUnlockList[CurIndex].Id;
    DrawData();
    if (AnalyticService* analytics = Analytics()) analytics->ClickReroll();
}

void InstantUnlock::OnRollClicked() {
    // Rolling during a purchase would move CurIndex, and OnPurchased would then give another item
    // than the one bought.
    if (InstantUnlockList.empty() || isBuying) return;
    if (auto* game = GetEngine().FindComponent<GameService>()) game->PlayBtnPress();
    Roll(false);
}

void InstantUnlock::OnShowToolipClicked() {
    // Only fish have a description and a tooltip button, so other types ignore the call. The empty
    // test comes first because the list is indexed in the same condition.
    if (InstantUnlockList.empty() || isBuying || InstantUnlockList[CurIndex].Type != "fish") return;
    SetShown(TooltipGo, true);
}

void InstantUnlock::OnBuyClicked() {
    if (auto* game = GetEngine().FindComponent<GameService>()) game->PlayBtnPress();
    auto iap = IAPManager::instance();
    if (InstantUnlockList.empty() || isBuying || !iap) return;
    // Set before the request, so that further taps, rolls and tooltips are ignored until the
    // answer comes on a later frame.
    isBuying = true;
    if (AnalyticService* analytics = Analytics()) analytics->InstantBuyClick(CurItemId);
    Spinner(true);
    iap->BuyProductID(IAPManager::instantItem, IAPManager::Success(this, [this](const std::string&) { OnPurchased(); }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) { OnPurchaseFailed(); }));
}

// Gives the item at CurIndex, since the pack id is the same for every item and doesn't say which
// one was bought.
void InstantUnlock::OnPurchased() {
    UserDataService* service = Service();
    if (service && CurIndex < static_cast<int>(InstantUnlockList.size())) {
        // The grant only records the pack; the item is this block's to give.
        const InstantUnlockData item = InstantUnlockList[CurIndex];
        // Selecting and unlocking go through Together, the same grouping the pack grant uses, so
        // both changes are kept as one.
        service->Together([&] {
            if (item.Type == "fish") {
                // The home screen hook is optional; the item is selected and unlocked without it.
                if (OfferScreens::showOnHome) OfferScreens::showOnHome("fish", item.Id);
                service->SelectFish(item.Id);
                service->UnlockFish(item.Id, true);
            } else if (item.Type == "blade") {
                if (OfferScreens::showOnHome) OfferScreens::showOnHome("blade", item.Id);
                service->SelectBlade(item.Id);
                service->UnlockBlade(item.Id, true);
            } else {
                if (OfferScreens::showOnHome) OfferScreens::showOnHome("trail", item.Id);
                service->SelectTrail(item.Id);
                service->UnlockTrail(item.Id, true);
            }
        });
        if (AnalyticService* analytics = Analytics()) {
            analytics->BuyPack_(IAPManager::instantItem);
            analytics->InstantBuySuccessed(item.Id);
        }
        // Must come before Roll(true), which counts on the gap to refill the list and to find the
        // next entry at the same index.
        InstantUnlockList.erase(InstantUnlockList.begin() + CurIndex);
        Roll(true);
    }
    // Runs even when no item could be given, so the spinner never stays up and the block accepts
    // taps again.
    Spinner(false);
    isBuying = false;
}

// Leaves the list and CurIndex alone, so the same item stays on show and can be bought again.
void InstantUnlock::OnPurchaseFailed() {
    Spinner(false);
    isBuying = false;
}
