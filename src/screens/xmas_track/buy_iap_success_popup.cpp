/*
 * Fills one popup in one of two ways, from the data passed when it is shown. A bought package
 * shows the object that matches its product id, while a claimed item shows a picture and a name
 * chosen by its type. Closing hides the popup first and then runs the caller's callback once.
 */
#include "screens/xmas_track/buy_iap_success_popup.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/midautumn/event_item_look.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void BuyIAPSuccessPopup::Bind(engine::Binder& bind) {
    bind.Field("title", title).Field("itemName", itemName).Field("ItemShow", ItemShow);
    bind.Field("TicketItem", TicketItem).Field("HappyDiscountItem", HappyDiscountItem);
    bind.Action("OnClickClose", &BuyIAPSuccessPopup::OnClickClose);
}

bool BuyIAPSuccessPopup::Show(const GUIParams& parameters) {
    // Showing with no parameters keeps the data from last time; parameters without a Data in front
    // clear it, and then neither look is applied.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        if (given) {
            data = *given;
        } else {
            data.reset();
            engine::Log::Info("======> Null Here");
        }
    }
    // Both looks read data without checking it, so they may be called only once it is known to be
    // set. If both flags are set, the item look runs second and its choice of visible parts
    // stands.
    if (data && data->isClaimIAPPackage) PackageLook();
    if (data && data->isClaimItem) ItemLook();
    return GUIBase::Show(parameters);
}

void BuyIAPSuccessPopup::PackageLook() {
    if (ItemShow) engine::SetShown(&ItemShow->GetObject(), false);
    if (itemName) engine::SetShown(&itemName->GetObject(), false);
    if (title) engine::SetShown(&title->GetObject(), true);
    engine::SetShown(TicketItem, data->productIAP_ID == "com.velmor.christmasticket");
    engine::SetShown(HappyDiscountItem, data->productIAP_ID == "com.velmor.discounthellochristmas");
}

void BuyIAPSuccessPopup::ItemLook() {
    engine::SetShown(TicketItem, false);
    engine::SetShown(HappyDiscountItem, false);
    if (ItemShow) engine::SetShown(&ItemShow->GetObject(), true);
    if (itemName) engine::SetShown(&itemName->GetObject(), true);
    if (title) {
        engine::SetShown(&title->GetObject(), true);
        title->SetKey("ID_GUI_SUCCESS");
    }
    const std::string& id = data->itemID;
    glm::vec3 scale{1, 1, 1};
    std::string picture;
    switch (data->itemType) {
    case ItemType::None: {
        // Here the id decides the picture: "energy" has its own, and any other id gets the coin
        // picture.
        picture = EventItemLook::ItemPicture(id == "energy" ? "energy" : "3coins");
        scale = id == "energy" ? glm::vec3(0.94f, 0.8f, 1) : glm::vec3(0.94f, 1, 1);
        auto config = GameConfigManager::instance();
        const ChrismasEventItemData* row = config ? config->FishDataConfig->FindItemDatasByID(id) : nullptr;
        // The amount comes from the item's config row: a BonusCoin of 50 reads "+50", and a
        // missing row or config reads "+0".
        if (itemName) itemName->SetText("+" + std::to_string(row ? row->requireUnlock.BonusCoin : 0));
        break;
    }
    case ItemType::Fish: scale = {0.95f, 1, 1}; break;
    case ItemType::Blade: scale = {1.5f, 0.61f, 1}; break;
    case ItemType::Trail: scale = {1.4f, 1, 1}; break;
    case ItemType::Map: scale = {2, 1.2f, 1}; break;
    default: break;
    }
    // Type None has set its picture and amount in the switch; the other types look both up by type
    // and id.
    if (data->itemType != ItemType::None) {
        picture = EventItemLook::Picture(data->itemType, id);
        if (itemName) itemName->SetKey(EventItemLook::NameKey(data->itemType, id));
    }
    if (ItemShow) {
        // With no picture found, the sprite already on the image stays, but the scale below is
        // still applied.
        if (!picture.empty()) ItemShow->SetSprite(picture);
        // The picture's box is laid out for a fish; the other kinds stretch it their way.
        ItemShow->GetObject().transform.localScale = scale;
    }
}

void BuyIAPSuccessPopup::OnClickClose() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_BuyIAPSuccessPopupHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUI(GUIName::GUI_BuyIAPSuccessPopupHandler);
    engine::SetShown(TicketItem, false);
    engine::SetShown(HappyDiscountItem, false);
    if (data && data->onClose) {
        // The callback is moved out and the stored one reset before the call, because it may show
        // this popup again and replace data while it runs. It also can't run a second time from
        // the same data.
        engine::Callback<> close = std::move(data->onClose);
        data->onClose.Reset();
        close();
    }
}
