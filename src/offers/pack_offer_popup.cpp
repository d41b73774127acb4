#include "offers/pack_offer_popup.h"

#include "app/game_service.h"
#include "data/game_config_lookup.h"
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
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/pack_offer_table.h"

#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

constexpr const char* kProductPrefix = "com.velmor.";

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

void ButtonSound() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
}

const PackageIAP* PackRow(const std::string& id) {
    GameConfigManager* config = FindGameConfig();
    return config && config->GameShopConfig ? config->GameShopConfig->GetPackageIAP(id) : nullptr;
}

const FishAssetsConfig* Assets() {
    GameConfigManager* config = FindGameConfig();
    return config && config->FishAssetsConfig ? config->FishAssetsConfig.get() : nullptr;
}

}  // namespace

void PackOfferPopup::Bind(engine::Binder& bind) {
    bind.Field("Title", Title).Field("PriceText", PriceText).Field("Items", Items).Field("BuyButton", BuyButton);
    bind.Optional("Subtitle", Subtitle).Optional("CoinText", CoinText).Optional("CoinGo", CoinGo);
    bind.Optional("OldPriceText", OldPriceText).Optional("OldPriceGo", OldPriceGo);
    bind.Action("OnBuyClicked", &PackOfferPopup::OnBuyClicked);
    bind.Action("OnCloseClicked", &PackOfferPopup::OnCloseClicked);
}

int PackOfferPopup::ViewId() const {
    GUIManagerBase* gui = Gui();
    if (!gui) return -1;
    for (int id = 0; id < GUIName::Count; ++id)
        if (gui->IsGUI(id, this)) return id;
    return -1;
}

std::string PackOfferPopup::PackId() const {
    const pack_offer::Entry* entry = pack_offer::ForView(ViewId());
    return entry ? entry->pack : std::string();
}

std::string PackOfferPopup::TitleKey(const std::string& packId) {
    std::string name = packId.rfind(kProductPrefix, 0) == 0 ? packId.substr(std::char_traits<char>::length(kProductPrefix)) : packId;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "ID_GUI_PACK_" + name;
}

bool PackOfferPopup::Show(const GUIParams& parameters) {
    isBuying = false;
    Fill();
    return GUIBase::Show(parameters);
}

void PackOfferPopup::AddItem(const std::string& sprite, const std::string& nameKey) {
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    engine::Object* cell = library.InstantiateTemplate("PackItem", Items.Get(), true);
    if (!cell) return;
    if (engine::Object* picture = cell->FindDeep("Picture"))
        if (auto* image = picture->GetComponent<engine::Image>(); image && !sprite.empty()) image->SetSprite(sprite);
    if (engine::Object* name = cell->FindDeep("Name"))
        if (auto* label = name->GetComponent<engine::Label>()) label->SetKey(nameKey);
}

void PackOfferPopup::Fill() {
    const std::string pack = PackId();
    if (Title) Title->SetKey(TitleKey(pack));
    if (Items) {
        // The cells of the last showing go; the pack may differ this time.
        std::vector<engine::Object*> old;
        for (const auto& child : Items->Children()) old.push_back(child.get());
        for (engine::Object* o : old) GetEngine().Destroy(o);
    }
    const PackageIAP* row = PackRow(pack);
    if (!row) engine::Log::Error("Package {} has no UnlockData", pack);
    const FishAssetsConfig* assets = Assets();
    if (row && Items) {
        for (const std::string& id : row->ListFishIDItem) {
            const FishAsset* a = assets ? assets->FindFishAssetById(id) : nullptr;
            AddItem(a ? a->Icon : std::string(), "ID_FISH_NAME_" + id);
        }
        for (const std::string& id : row->ListBladeIDItem) {
            const BladeAsset* a = assets ? assets->FindBladeAssetById(id) : nullptr;
            AddItem(a ? a->Img : std::string(), "ID_BLADE_NAME_" + id);
        }
        for (const std::string& id : row->ListTrailIDItem) {
            const TrailAsset* a = assets ? assets->FindTrailAssetById(id) : nullptr;
            AddItem(a ? a->Img : std::string(), "ID_TRAIL_NAME_" + id);
        }
    }
    const int coins = row ? row->AddCoin : 0;
    if (CoinGo) CoinGo->SetActive(coins > 0);
    if (CoinText) CoinText->SetText(engine::Localization::Substitute("+{0}", {std::to_string(coins)}));

    auto iap = IAPManager::instance();
    // An empty price keeps the label's authored text.
    if (iap && PriceText)
        if (std::string price = iap->GetPrice(pack); !price.empty()) PriceText->SetText(price);
    // The struck-through full price, when the pack is a discount and has one.
    const std::string original = OriginalPackId();
    const std::string originalPrice = iap && !original.empty() ? iap->GetPrice(original) : std::string();
    if (OldPriceGo) OldPriceGo->SetActive(!originalPrice.empty());
    if (OldPriceText && !originalPrice.empty()) OldPriceText->SetText(originalPrice);
}

void PackOfferPopup::OnBuyClicked() {
    ButtonSound();
    if (isBuying) return;
    Purchase([this](const std::string& id) { OnPurchased(id); });
}

void PackOfferPopup::Purchase(std::function<void(const std::string&)> onSuccess) {
    auto iap = IAPManager::instance();
    GUIManagerBase* gui = Gui();
    if (isBuying || !iap) return;
    isBuying = true;
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    iap->BuyProductID(PackId(),
                      IAPManager::Success(this,
                                          [this, onSuccess](const std::string& id) {
                                              if (GUIManagerBase* g = Gui()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
                                              isBuying = false;
                                              onSuccess(id);
                                          }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) {
                          if (GUIManagerBase* g = Gui()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
                          isBuying = false;
                      }));
}

void PackOfferPopup::OnPurchased(const std::string& packId) {
    // The shop reveals what came, when it is open; the home screen and the cells
    // redraw their locks.
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, packId));
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    Close();
}

void PackOfferPopup::OnCloseClicked() {
    // The store's sheet is up while a purchase runs; it answers for the popup.
    if (isBuying) return;
    ButtonSound();
    Close();
}

void PackOfferPopup::OnBackKeyAndroid() { OnCloseClicked(); }

void PackOfferPopup::Close() {
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(ViewId());
}
