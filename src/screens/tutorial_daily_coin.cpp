/*
 * Pins this overlay's pointers to elements of two other screens by copying their positions on
 * every update. While the home screen shows, the pointer follows its shop icon; while the shop
 * shows, the highlight follows the daily coin cell. Tapping the shop button sets a flag in the
 * user data, which a later update uses to scroll the shop's list once and then clears.
 */
#include "screens/tutorial_daily_coin.h"

#include "app/game_service.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/shop/gui_daily_coin.h"
#include "screens/shop/shop_screen.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

bool Shown(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->IsShowed(view);
}

}  // namespace

void TutorialDailyCoin::Bind(engine::Binder& bind) {
    bind.Field("shopIconPointer", shopIconPointer).Field("mermaid", mermaid);
    bind.Field("packHighlight", packHighlight).Field("dailyCoinHighlight", dailyCoinHighlight);
    bind.Field("content", content);
    bind.Action("OnClickShop", &TutorialDailyCoin::OnClickShop);
}

bool TutorialDailyCoin::Show(const GUIParams& parameters) {
    // Only the icon pointer starts visible. OnClickShop brings in the mermaid and the pack
    // highlight, and FollowDailyCoin the remaining one.
    SetShown(shopIconPointer, true);
    SetShown(mermaid, false);
    SetShown(packHighlight, false);
    SetShown(dailyCoinHighlight, false);
    return GUIBase::Show(parameters);
}

void TutorialDailyCoin::Update() {
    GUIBase::Update();
    // The two checks are independent, so both followers run if both screens are shown in the same
    // frame.
    if (Shown(GUIName::GUI_ChoseFishHandler)) FollowShopIcon();
    if (Shown(GUIName::GUI_ShopHandler)) FollowDailyCoin();
}

void TutorialDailyCoin::FollowShopIcon() {
    auto gui = GUIManagerBase::instance();
    ChoseFish* home = gui ? gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler) : nullptr;
    if (!home || !home->iapShopIcon || !shopIconPointer) return;
    shopIconPointer->SetWorldPosition(home->iapShopIcon->WorldPosition());
    shopIconPointer->transform.localScale = home->iapShopIcon->transform.localScale;
}

void TutorialDailyCoin::FollowDailyCoin() {
    ShopScreen* shop = ShopScreen::Shown();
    auto* daily = shop ? shop->GetObject().GetComponentInChildren<GUI_DailyCoin>(true) : nullptr;
    if (!daily || !shop->scrollViewIAP) return;
    engine::Object& cell = daily->GetObject();
    auto service = UserDataService::instance();
    // The highlight is switched on only while the flag is set; after it is cleared, the highlight
    // stays on and just keeps following.
    if (service && service->userData && service->userData->isClickIconIAPTutorial) {
        // Once, as soon as the list has laid the cell out: bring it into view.
        const float x = cell.transform.localPosition.x;
        // At x = 0 the flag is kept, so the next update tries again. For a cell at 900 the content
        // moves to kCellLanding - 900, which puts the cell at kCellLanding; the vertical position
        // is unchanged.
        if (x > 0) {
            shop->scrollViewIAP->SetContentPosition({kCellLanding - x, shop->scrollViewIAP->ContentPosition().y});
            service->SetIAPTutorialIconClicked(false);
        }
        SetShown(dailyCoinHighlight, true);
    }
    if (dailyCoinHighlight) dailyCoinHighlight->SetWorldPosition(cell.WorldPosition());
    if (content) {
        // Copying the list's scroll position keeps this overlay's content level with the shop's
        // while the player drags it.
        const glm::vec2 at = shop->scrollViewIAP->ContentPosition();
        content->transform.localPosition.x = at.x;
        content->transform.localPosition.y = at.y;
    }
}

void TutorialDailyCoin::OnClickShop() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) {
        gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{ShopScreen::PackTab, {}}});
        gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    }
    if (auto service = UserDataService::instance(); service && service->userData) {
        // Set before the save so that it is stored too; FollowDailyCoin waits for this flag before
        // it scrolls.
        service->SetIAPTutorialIconClicked(true);
        service->MarkShopIAPShown();
        service->Save(true);
        engine::Log::Info("save shop iap");
    }
    SetShown(shopIconPointer, false);
    SetShown(mermaid, true);
    SetShown(packHighlight, true);
}
