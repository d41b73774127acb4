/*
 * Draws a pack from several sources: the shop configuration's row gives its items and coins, the
 * pack table its way of granting, and the price table and IAPManager its prices. View files may
 * leave out parts of the look, so ShowPack tests each element before using it. The cover step
 * darkens the offer underneath and stores two callbacks tied to it; a popup runs one of them on
 * its way out and clears the other with ResetAction.
 */
#include "offers/pack_offer_popup.h"

#include "app/game_service.h"
#include "data/game_config_lookup.h"
#include "data/game_config_manager.h"
#include "data/game_shop_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/offer_screens.h"
#include "offers/pack_table.h"

#include <cctype>
#include <cmath>

using GFramework::GUI::GUIBase;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

const PackageIAP* PackRow(const std::string& id) {
    GameConfigManager* config = FindGameConfig();
    return config && config->GameShopConfig ? config->GameShopConfig->GetPackageIAP(id) : nullptr;
}

const FishAssetsConfig* Assets() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishAssetsConfig ? config->FishAssetsConfig.get() : nullptr;
}

// Returns 0 for a missing configuration, price table or row alike, and DiscountPercent reads that
// 0 as "no price".
double PriceValue(const std::string& id) {
    GameConfigManager* config = FindGameConfig();
    if (!config || !config->StorePriceConfig) return 0;
    const StorePrice* price = config->StorePriceConfig->GetPrice(id);
    return price ? price->PriceValue : 0;
}

}  // namespace

void PackOfferPopup::BindLook(engine::Binder& bind) {
    bind.Optional("Title", Title).Optional("Items", Items).Optional("CoinGo", CoinGo).Optional("CoinText", CoinText);
    bind.Optional("OldPriceGo", OldPriceGo).Optional("OldPriceText", OldPriceText);
    bind.Optional("Badge", Badge).Optional("BadgeText", BadgeText);
}

std::string PackOfferPopup::ShortName(const std::string& packId) {
    // "com.velmor.megapack" gives "megapack", and so the title key "ID_GUI_PACK_MEGAPACK"; an id
    // without a dot is used whole.
    const auto dot = packId.rfind('.');
    return dot == std::string::npos ? packId : packId.substr(dot + 1);
}

std::string PackOfferPopup::TitleKey(const std::string& packId) {
    std::string name = ShortName(packId);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "ID_GUI_PACK_" + name;
}

int PackOfferPopup::DiscountPercent(const std::string& packId, const std::string& fullPackId) {
    const double price = PriceValue(packId), full = PriceValue(fullPackId);
    // A missing full price is 0 and so fails the second test, which also keeps the division below
    // from dividing by zero.
    if (price <= 0 || full <= price) return 0;
    // Rounded to the nearest whole: 4.99 against 9.99 is 50.05 and gives 50. A cut under half a
    // per cent, such as 9.99 against 10.00, gives 0, and the badge stays hidden.
    return static_cast<int>(std::lround((1.0 - price / full) * 100.0));
}

// Call only with Items bound, as ShowPack does: it is used as the new cell's parent without a test
// here.
void PackOfferPopup::AddItem(const std::string& sprite, const std::string& nameKey, const std::string& cellTemplate) {
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    engine::Object* cell = library.InstantiateTemplate(cellTemplate, Items.Get(), true);
    if (!cell) return;
    // With an empty sprite name the cell keeps the picture of its template; ShowPack passes one
    // when the asset is not found.
    if (engine::Object* picture = cell->FindDeep("Picture"))
        if (auto* image = picture->GetComponent<engine::Image>(); image && !sprite.empty()) image->SetSprite(sprite);
    if (engine::Object* name = cell->FindDeep("Name"))
        if (auto* label = name->GetComponent<engine::Label>()) label->SetKey(nameKey);
}

void PackOfferPopup::ShowPack(const std::string& packId, const std::string& fullPackId) {
    if (Title) Title->SetKey(TitleKey(packId));
    const PackageIAP* row = PackRow(packId);
    if (Items) {
        // The cells of the last showing go: the popup may sell another form this time.
        std::vector<engine::Object*> old;
        // The pointers are gathered first so that the loop calling Destroy does not walk a child
        // list that may change under it.
        for (const auto& child : Items->Children()) old.push_back(child.get());
        for (engine::Object* o : old) GetEngine().Destroy(o);
        // A missing row is logged but does not stop the drawing: no item cells are added, the
        // coins count as 0, and the prices are still filled in.
        if (!row) engine::Log::Error("Package {} has no UnlockData", packId);
        const FishAssetsConfig* assets = Assets();
        const pack_table::Pack* pack = pack_table::Find(packId);
        // The welcome packs turn the adverts off as well; that is on the offer too.
        if (pack && (pack->grant == PackGrant::Newbie || pack->grant == PackGrant::NoAds))
            AddItem("shop/noads", "ID_GUI_SHOP_NO_ADS", "PackItem");
        if (row) {
            for (const std::string& id : row->ListFishIDItem) {
                // An id without an asset still gets its cell, with the name key built from the id.
                const FishAsset* a = assets ? assets->FindFishAssetById(id) : nullptr;
                AddItem(a ? a->Icon : std::string(), "ID_FISH_NAME_" + id, "PackItem");
            }
            for (const std::string& id : row->ListBladeIDItem) {
                const BladeAsset* a = assets ? assets->FindBladeAssetById(id) : nullptr;
                AddItem(a ? a->Img : std::string(), "ID_BLADE_NAME_" + id, "PackItem");
            }
            for (const std::string& id : row->ListTrailIDItem) {
                const TrailAsset* a = assets ? assets->FindTrailAssetById(id) : nullptr;
                AddItem(a ? a->Img : std::string(), "ID_TRAIL_NAME_" + id, "PackItem");
            }
        }
    }
    const int coins = row ? row->AddCoin : 0;
    if (CoinGo) CoinGo->SetActive(coins > 0);
    if (CoinText) CoinText->SetText(engine::Localization::Substitute("+{0}", {std::to_string(coins)}));

    // The full price and the badge, when the pack undercuts another.
    auto iap = IAPManager::instance();
    // Stays empty when there is no IAPManager, no full pack or no price for it, and that hides the
    // struck-through price.
    const std::string fullPrice = iap && !fullPackId.empty() ? iap->GetPrice(fullPackId) : std::string();
    if (OldPriceGo) OldPriceGo->SetActive(!fullPrice.empty());
    if (OldPriceText && !fullPrice.empty()) OldPriceText->SetText(fullPrice);
    // The percentage comes from the price table while the struck-through price comes from
    // IAPManager, so either can show without the other.
    const int off = fullPackId.empty() ? 0 : DiscountPercent(packId, fullPackId);
    if (Badge) Badge->SetActive(off > 0);
    if (BadgeText && off > 0) BadgeText->SetKey("ID_GUI_PACK_OFF", {std::to_string(off)});
}

void PackOfferPopup::PutPrice(const engine::Ref<engine::Label>& label, const std::string& packId) {
    auto iap = IAPManager::instance();
    if (!label || !iap) return;
    if (std::string price = iap->GetPrice(packId); !price.empty()) label->SetText(price);
}

bool PackOfferPopup::IsOpen() const {
    using GFramework::GUI::GUIStatus;
    return handler && (handler->status == GUIStatus::Showing || handler->status == GUIStatus::Showed);
}

void PackOfferPopup::ResetAction() {
    ActionClose.Reset();
    ActionOpenIAPShop.Reset();
}

void PackOfferPopup::RunActionClose() {
    // Moved to a local and cleared before the run, so a callback that comes back here finds
    // nothing to run again, and one that sets a new ActionClose does not have it wiped afterwards.
    engine::Callback<> run = std::move(ActionClose);
    ActionClose.Reset();
    if (run) run();
}

void PackOfferPopup::RunActionOpenIAPShop() {
    engine::Callback<> run = std::move(ActionOpenIAPShop);
    ActionOpenIAPShop.Reset();
    if (run) run();
}

void PackOfferPopup::CoverOffer(bool miniGameOfferToo) {
    // Cleared before any early return, so callbacks from an earlier showing cannot outlive it when
    // nothing is covered this time.
    ResetAction();
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    int covered = -1;
    // The reached-item offer wins when both are shown; only one offer is ever covered.
    if (gui->IsShowed(GUIName::GUI_OfferProgressionHandler)) covered = GUIName::GUI_OfferProgressionHandler;
    else if (miniGameOfferToo && gui->IsShowed(GUIName::GUI_OfferPlayMiniGameHandler))
        covered = GUIName::GUI_OfferPlayMiniGameHandler;
    if (covered < 0) return;
    GUIBase* offer = gui->GetGUI<GUIBase>(covered);
    if (!offer) return;
    // The offer stays shown as far as the view manager knows; only its object goes dark.
    engine::Ref<GUIBase> view(offer);
    offer->GetObject().SetActive(false);
    // Owned by the offer: if it goes first, there is nothing to bring back.
    ActionClose = engine::Callback<>(offer, [view] {
        if (view) view->GetObject().SetActive(true);
    });
    ActionOpenIAPShop = engine::Callback<>(offer, [view, covered] {
        if (!view) return;
        // Undoes the cover step first; otherwise the offer would be closed with its object still
        // switched off.
        view->GetObject().SetActive(true);
        // Without its screen link the reached-item offer just stays visible again, while the mini
        // game's offer falls back to having its view hidden directly.
        if (covered == GUIName::GUI_OfferProgressionHandler) {
            if (OfferScreens::closeReachedItemOffer) OfferScreens::closeReachedItemOffer();
        } else if (OfferScreens::closeMiniGameOffer) {
            OfferScreens::closeMiniGameOffer();
        } else if (GUIManagerBase* g = Gui()) {
            g->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
        }
    });
}

void PackOfferPopup::ShowSpinner() {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
}

void PackOfferPopup::HideSpinner() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void PackOfferPopup::OpenShopPacks() {
    if (OfferScreens::openShopPacks) OfferScreens::openShopPacks();
}

void PackOfferPopup::AnnounceUnlock(const std::string& packId) {
    // The shop reveals what came; the home screen and the cells redraw their locks.
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, packId));
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
}

void PackOfferPopup::ButtonSound() {
    // Current() is asked for only after HasCurrent(); with no engine or no GameService the press
    // is simply silent.
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}
