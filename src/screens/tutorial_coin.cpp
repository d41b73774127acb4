/*
 * Leads the player through a purchase in steps laid over two other screens. Show runs Step1, which
 * grants the coins; the shop button opens the shop and starts the Step2 routine, which lines this
 * view's copies up with the shop's real elements; Step3 is called from outside once the purchase
 * is made. OnClickClose refuses to close while the lesson is unfinished and the purchase is still
 * possible.
 */
#include "screens/tutorial_coin.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/recycling_grid_item.h"
#include "engine/core/shown.h"
#include "screens/end_game_v2.h"
#include "screens/item_unlock.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/shop_screen.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Overload for the cell, which is held as a component rather than an object. Calls with object
// references reach engine::SetShown through argument-dependent lookup.
void SetShown(const engine::Ref<GUI_FishItem>& cell, bool shown) {
    if (GUI_FishItem* c = cell.Get()) c->GetObject().SetActive(shown);
}

// The result screen's shop button.
engine::Object* ResultShopButton() {
    auto gui = GUIManagerBase::instance();
    EndGameV2* result = gui ? gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler) : nullptr;
    return result ? result->shopGo.Get() : nullptr;
}

// Changes visibility through alpha and leaves the object's active state alone, adding a group the
// first time one is needed.
void SetGroupAlpha(engine::Object& element, float alpha) {
    auto* group = element.GetComponent<engine::CanvasGroup>();
    if (!group) group = element.AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

bool Shown(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->IsShowed(view);
}

}  // namespace

void TutorialCoin::Bind(engine::Binder& bind) {
    bind.Field("btnShop", btnShop).Field("handShop", handShop).Field("coinBar", coinBar).Field("fishItem", fishItem);
    bind.Field("step1", step1).Field("step2", step2).Field("content", content).Field("toggleGroup", toggleGroup);
    bind.Field("textStep2", textStep2).Field("textStep3", textStep3);
    bind.Action("OnClickBtnShop", &TutorialCoin::OnClickBtnShop);
    bind.Action("OnClickClose", &TutorialCoin::OnClickClose);
}

bool TutorialCoin::Show(const GUIParams& parameters) {
    // Both flags are cleared here because the same view can be shown again after an earlier lesson
    // ended.
    isDoneStep3 = false;
    closing_ = false;
    Step1();
    const bool shown = GUIBase::Show(parameters);
    // Already in the shop (the result screen gone before the queue came here):
    // the lesson starts at the sailfish.
    if (!Shown(GUIName::GUI_EndGameV2Handler) && ShopScreen::Shown()) {
        // Step1 has just switched this on. Left active, it would make CanStillBuy answer true
        // without looking at the shop, and the overlay could not be closed before Step3.
        SetShown(step1, false);
        Start(&TutorialCoin::Step2);
    }
    return shown;
}

void TutorialCoin::Step1() {
    // The gift comes at every showing, wherever the overlay is shown, so the
    // lesson's purchase is always within reach.
    auto service = UserDataService::Instance();
    service->PlusCoinBalance(kGift);
    // Sent after the balance has changed, so a listener that reads it finds the gift included.
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    SetShown(step1, true);
    SetShown(step2, false);
    SetShown(btnShop, true);
    SetShown(handShop, true);
    // Over the result screen the key stands on its shop button; elsewhere it
    // keeps its own place and still leads to the shop.
    if (engine::Object* shopGo = Shown(GUIName::GUI_EndGameV2Handler) ? ResultShopButton() : nullptr; shopGo && btnShop) {
        // The real button turns transparent so that only the copy placed over it is seen;
        // OnClickBtnShop makes it opaque again.
        SetGroupAlpha(*shopGo, 0);
        btnShop->SetWorldPosition(shopGo->WorldPosition());
        btnShop->transform.localScale = shopGo->transform.localScale;
    }
    SetShown(coinBar, false);
    SetShown(fishItem, false);
    SetShown(toggleGroup, false);
    SetShown(textStep2, true);
    SetShown(textStep3, false);
}

void TutorialCoin::OnClickBtnShop() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // The shop is opened before Step2 starts, since that routine looks the shop up before its
    // first wait.
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{0, {}}});
    SetShown(step1, false);
    if (engine::Object* shopGo = ResultShopButton()) {
        shopGo->SetActive(true);
        SetGroupAlpha(*shopGo, 1);
    }
    Start(&TutorialCoin::Step2);
}

// Aligns in two passes, each after a 0.1 second wait. The first copies the coin bar and scrolls
// the shop's grid to the fish; the second looks for the real cell among the items the grid then
// shows, and places the copy over it.
engine::Routine TutorialCoin::Step2() {
    SetShown(btnShop, false);
    SetShown(handShop, false);
    SetShown(coinBar, true);
    SetShown(step2, true);
    auto gui = GUIManagerBase::instance();
    ShopScreen* shop = gui ? gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler) : nullptr;
    co_await engine::Wait::Seconds(0.1);
    if (!shop) co_return;
    if (shop->coinBar && coinBar) {
        coinBar->transform.localScale = shop->coinBar->transform.localScale;
        coinBar->SetWorldPosition(shop->coinBar->WorldPosition());
    }
    // Positions count the native-ad places; a fish not listed is looked for at 0.
    int position = 0;
    // Null entries are skipped but still counted: with a null at 2 and the fish at 5, position is
    // 5, matching the grid's index.
    for (int i = 0; i < static_cast<int>(shop->listFishData.size()); ++i)
        if (shop->listFishData[i] && shop->listFishData[i]->Id == kFishId) {
            position = i;
            break;
        }
    engine::Log::Info("find the fish {}", position);
    if (shop->fishShop) shop->fishShop->MoveToIndex(position, {0, -300});
    if (ShopScreen::Shown() && shop->scrollViewFishContent && content)
        content->transform.localPosition.y = shop->scrollViewFishContent->transform.localPosition.y;
    SetShown(fishItem, true);
    if (fishItem) {
        auto config = GameConfigManager::Instance();
        // A fish absent from the config yields null, and the cell is then initialised without shop
        // data.
        const FishData* fish = config->FishDataConfig->GetFishShopById(kFishId);
        fishItem->Init(kFishId, fish ? &fish->ShopData : nullptr, position, nullptr);
    }
    co_await engine::Wait::Seconds(0.1);
    // Checked again because the shop may have been left during the wait.
    if (!ShopScreen::Shown() || !shop->fishShop || !fishItem) co_return;
    for (engine::RecyclingGridItem* item : shop->fishShop->ShownItems()) {
        auto* cell = item ? item->GetObject().GetComponent<GUI_FishItem>() : nullptr;
        // If no shown cell carries the id, the copy keeps the place and scale it had.
        if (!cell || cell->Id != kFishId) continue;
        fishItem->GetObject().transform.localScale = cell->GetObject().transform.localScale;
        fishItem->GetObject().SetWorldPosition(cell->GetObject().WorldPosition());
        break;
    }
}

// Moves the lesson from the cell to the tabs. The flag makes repeated calls harmless, and once set
// it lets OnClickClose through whatever CanStillBuy says.
void TutorialCoin::Step3() {
    if (isDoneStep3) return;
    auto gui = GUIManagerBase::instance();
    ShopScreen* shop = gui ? gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler) : nullptr;
    if (shop && shop->toggleGroup && toggleGroup) toggleGroup->SetWorldPosition(shop->toggleGroup->WorldPosition());
    SetShown(textStep2, false);
    SetShown(textStep3, true);
    SetShown(toggleGroup, true);
    SetShown(fishItem, false);
    SetShown(coinBar, false);
    isDoneStep3 = true;
}

bool TutorialCoin::CanStillBuy() const {
    // The shop key is still on offer here, so the purchase counts as reachable before the shop is
    // open.
    if (step1 && step1->ActiveSelf()) return true;
    if (!ShopScreen::Shown()) return false;
    auto users = UserDataService::instance();
    if (!users || !users->userData) return false;
    std::optional<ItemUnlockStatus> status = ItemUnlock(ShopItemType::Fish, kFishId).CheckUnlockStatus();
    // Exactly the price is enough: with a price of 200, a balance of 200 passes and 199 does not.
    // A fish with no status, or in a state other than Coin, cannot be bought.
    return status && status->state == ItemLockState::Coin && users->userData->CoinBalance >= status->coinPrice;
}

void TutorialCoin::OnClickClose() {
    // Before Step3 a tap is ignored as long as CanStillBuy holds; closing_ then keeps a second tap
    // from hiding the view twice.
    if (closing_ || (!isDoneStep3 && CanStillBuy())) return;
    closing_ = true;
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_TutorialCoinHandler);
}

void TutorialCoin::OnBackKeyAndroid() { OnClickClose(); }
