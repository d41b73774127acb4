#include "offers/currency_pack_offer.h"

#include "app/game_service.h"
#include "data/game_config_lookup.h"
#include "data/game_shop_config.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

const PackageIAP* PackRow(const std::string& id) {
    GameConfigManager* config = FindGameConfig();
    return config && config->GameShopConfig ? config->GameShopConfig->GetPackageIAP(id) : nullptr;
}

void Spinner(bool shown) {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    if (shown) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    else gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void ButtonSound() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}

}  // namespace

void CurrencyPackOffer::Bind(engine::Binder& bind) {
    for (int i = 0; i < 3; ++i) {
        bind.Field("AmountText" + std::to_string(i), AmountText[i]);
        bind.Field("PriceText" + std::to_string(i), PriceText[i]);
    }
    bind.Action("OnBuy0", &CurrencyPackOffer::OnBuy0);
    bind.Action("OnBuy1", &CurrencyPackOffer::OnBuy1);
    bind.Action("OnBuy2", &CurrencyPackOffer::OnBuy2);
    bind.Action("OnCloseClicked", &CurrencyPackOffer::OnCloseClicked);
}

bool CurrencyPackOffer::Show(const GUIParams& parameters) {
    isBuying = false;
    auto iap = IAPManager::instance();
    const auto packs = Packs();
    for (int i = 0; i < 3; ++i) {
        if (AmountText[i]) AmountText[i]->SetText(std::to_string(Amount(packs[i])));
        if (iap && PriceText[i])
            if (std::string price = iap->GetPrice(packs[i]); !price.empty()) PriceText[i]->SetText(price);
    }
    return GUIBase::Show(parameters);
}

void CurrencyPackOffer::Buy(int index) {
    ButtonSound();
    auto iap = IAPManager::instance();
    if (isBuying || !iap) return;
    isBuying = true;
    Spinner(true);
    // The grant adds the coins or diamonds and announces them; the popup stays for
    // another purchase.
    auto done = [this] {
        Spinner(false);
        isBuying = false;
    };
    iap->BuyProductID(Packs()[index], IAPManager::Success(this, [done](const std::string&) { done(); }),
                      IAPManager::Failure(this, [done](const std::string&, const std::string&) { done(); }));
}

void CurrencyPackOffer::OnCloseClicked() {
    if (isBuying) return;
    ButtonSound();
    // Opened at once by whoever was short, never through the queue.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(ViewId());
}

std::array<const char*, 3> CoinPackOffer::Packs() const {
    return {IAPManager::plus1000goldPack, IAPManager::goldcoinPack, IAPManager::goldchestPack};
}
int CoinPackOffer::ViewId() const { return GUIName::GUI_CoinPackOfferHandler; }
int CoinPackOffer::Amount(const std::string& packId) const {
    const PackageIAP* row = PackRow(packId);
    return row ? row->AddCoin : 0;
}

std::array<const char*, 3> DiamondPackOffer::Packs() const {
    return {IAPManager::diamondSmall, IAPManager::diamondMedium, IAPManager::diamondUltra};
}
int DiamondPackOffer::ViewId() const { return GUIName::GUI_DiamondPackOfferHandler; }
int DiamondPackOffer::Amount(const std::string& packId) const {
    const PackageIAP* row = PackRow(packId);
    return row ? row->AddDiamond : 0;
}
