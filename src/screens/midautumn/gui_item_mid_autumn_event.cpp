/*
 * Draws one reward cell of the pass and carries out its claim. Init copies the row and draws the
 * reward, CheckButton settles the lock, claim or owned look from the saved pass, and CheckItem
 * runs each frame to catch a ticket bought while the cell is on screen. The saved lists of
 * claimable and claimed ids are the shared state, and the claimed list wins over the claimable
 * one. A claim grants the reward, records the id, and passes the picture and text to the ticket
 * popup. The second component lights a level flag once the pass's fragment total reaches it.
 */
#include "screens/midautumn/gui_item_mid_autumn_event.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/midautumn/event_item_look.h"
#include "screens/midautumn/mid_autumn_ticket_popup.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null until the user data is loaded, so one test of the result covers both the service and its
// data.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void GUI_ItemMidAutumnEvent::Bind(engine::Binder& bind) {
    bind.Field("FullImage", FullImage).Field("TxtItemName", TxtItemName).Field("coinImage", coinImage);
    bind.Field("content", content).Field("bgLock", bgLock).Field("btnLock", btnLock);
    bind.Field("btnClaim", btnClaim).Field("btnOwned", btnOwned);
    bind.Action("OnButtonClaimClicked", &GUI_ItemMidAutumnEvent::OnButtonClaimClicked);
}

// The row is taken by value and spread over the cell's own fields, so the cell does not depend on
// the caller's list staying alive. Level and unlock type must be in place before CheckButton or a
// claim reads them.
void GUI_ItemMidAutumnEvent::Init(const std::string& id, MidAutumnEventRequire CurrentValueRequire) {
    ID = id;
    mItemData = CurrentValueRequire;
    totalFragment = mItemData.fragmentTotal;
    unlockType = mItemData.UnlockBy;
    itemType = mItemData.ItemType;
    bonusCoin = mItemData.BonusCoin;
    level = mItemData.level;
    ReloadObject();
}

void GUI_ItemMidAutumnEvent::ReloadObject() {
    if (TxtItemName) engine::SetShown(&TxtItemName->GetObject(), true);
    if (FullImage) {
        engine::SetShown(&FullImage->GetObject(), true);
        FullImage->GetObject().transform.localScale = {1, 1, 1};
    }
    // Coin art is off by default and turned on again only by the coin case, so a cell initialised
    // anew with another kind does not keep it.
    engine::SetShown(coinImage, false);
    switch (itemType) {
    case ItemType::Fish:
    case ItemType::Blade:
    case ItemType::Trail: {
        picture_ = EventItemLook::Picture(itemType, ID);
        // With no picture found, the template's sprite stays.
        if (FullImage && !picture_.empty()) FullImage->SetSprite(picture_);
        if (!TxtItemName) {
            engine::LogDebug("Localize null !!!");
            return;
        }
        TxtItemName->SetKey(EventItemLook::NameKey(itemType, ID));
        break;
    }
    case ItemType::Coin:
        if (FullImage) engine::SetShown(&FullImage->GetObject(), false);
        engine::SetShown(coinImage, true);
        if (TxtItemName) TxtItemName->SetText("+" + std::to_string(bonusCoin));
        break;
    case ItemType::None:
        // An empty row keeps its place in the track but shows nothing; CheckItem skips this kind
        // when it turns content back on.
        engine::SetShown(content, false);
        if (FullImage) engine::SetShown(&FullImage->GetObject(), false);
        if (TxtItemName) engine::SetShown(&TxtItemName->GetObject(), false);
        break;
    default: break;
    }
}

void GUI_ItemMidAutumnEvent::Look(bool locked, bool claim, bool owned) {
    engine::SetShown(bgLock, locked);
    engine::SetShown(btnLock, locked);
    engine::SetShown(btnClaim, claim);
    engine::SetShown(btnOwned, owned);
}

// Settles the look in order of precedence: locked below the level, then claimable, then owned. A
// reached ticket cell that is in neither list gets no Look call and keeps the look it had, which
// is how it waits for the ticket.
void GUI_ItemMidAutumnEvent::CheckButton() {
    UserDataService* users = Users();
    if (!users) return;
    const MidAutumnEventInfo& pass = users->userData->midAutumn;
    if (pass.curLevel < level) {
        Look(true, false, false);
        return;
    }
    // Cells that need no ticket become claimable as soon as the level is reached. The mark comes
    // before the list tests because pass refers to the live data, so they read its state after the
    // mark.
    if (unlockType != UnlockType::BuyAPIEvent && itemType != ItemType::None) users->MarkMidAutumnClaimable(ID);
    if (Has(pass.listCanUnlockItem, ID)) Look(false, true, false);
    // Tested last so that an id present in both lists ends up owned and not claimable.
    if (Has(pass.listUnlockedItem, ID)) Look(false, false, true);
}

void GUI_ItemMidAutumnEvent::CheckItem() {
    UserDataService* users = Users();
    if (!users) return;
    if (itemType != ItemType::None) engine::SetShown(content, true);
    const MidAutumnEventInfo& pass = users->userData->midAutumn;
    if (pass.curLevel < level) return;
    // The test against the claimable list keeps this per-frame check from marking again an id that
    // is already there.
    if (unlockType == UnlockType::BuyAPIEvent && pass.isBuyTicket && !Has(pass.listCanUnlockItem, ID)) {
        users->MarkMidAutumnClaimable(ID);
        // A cell claimed before the ticket came back keeps its claimed look.
        if (Has(pass.listUnlockedItem, ID)) Look(false, false, true);
        else Look(false, true, false);
    }
}

std::string GUI_ItemMidAutumnEvent::State() const {
    // An unbound object counts as hidden. The order of the tests below matters only if several
    // looks are active at once.
    auto shown = [](const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); };
    if (shown(btnOwned)) return "owned";
    if (shown(btnClaim)) return "claim";
    if (shown(bgLock)) return "locked";
    return "";
}

void GUI_ItemMidAutumnEvent::OnButtonClaimClicked() {
    UserDataService* users = Users();
    if (!users) return;
    const MidAutumnEventInfo& pass = users->userData->midAutumn;
    // Only a claimable cell pays, and only once: a second tap finds it claimed.
    if (pass.curLevel < level || !Has(pass.listCanUnlockItem, ID) || Has(pass.listUnlockedItem, ID)) return;
    bool refreshHome = false;
    // The reward and the record of its claim go through the same Together call, so the claimed
    // list is updated along with the grant.
    users->Together([&] {
        switch (itemType) {
        case ItemType::Fish:
            // The claimed fish also becomes the home screen's last selected one, which is why that
            // screen is refreshed afterwards. Blades do the same; trails are selected without such
            // a note.
            ChoseFish::LastSelectFishAssetID() = ID;
            users->SelectFish(ID);
            users->UnlockFish(ID, false);
            refreshHome = true;
            break;
        case ItemType::Blade:
            ChoseFish::LastSelectBladeAssetID() = ID;
            users->SelectBlade(ID);
            users->UnlockBlade(ID, false);
            refreshHome = true;
            break;
        case ItemType::Trail:
            users->SelectTrail(ID);
            users->UnlockTrail(ID, false);
            refreshHome = true;
            break;
        case ItemType::Coin:
            users->PlusCoinBalance(bonusCoin);
            break;
        default: break;
        }
        users->RecordMidAutumnClaim(ID);
    });
    // The balance operation has played the coin sound.
    if (itemType == ItemType::Coin) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    auto gui = GUIManagerBase::instance();
    if (refreshHome && gui)
        if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
    // Set directly instead of through CheckButton, as the outcome is already known here.
    Look(false, false, true);
    if (gui) {
        // The popup is shown first and then handed the reward. For coins the flag tells it what to
        // draw, and the text is the cell's own label, such as "+100" for a bonus of 100.
        gui->ShowGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
        if (auto* popup = gui->GetGUI<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler))
            popup->ShowReward(itemType == ItemType::Coin, picture_, TxtItemName ? TxtItemName->Text() : std::string());
    }
    if (auto analytics = AnalyticService::instance()) analytics->LevelClaimRewardMidAutumn(level);
}

void GUI_FragmentMidAutumn::Bind(engine::Binder& bind) {
    bind.Field("fragmentText", fragmentText).Field("circleGreen", circleGreen);
}

void GUI_FragmentMidAutumn::Update() {
    UserDataService* users = Users();
    // The mark is only ever switched on. Reaching the flag exactly is enough: a flag at 30 lights
    // at a total of 30, not at 29.
    if (users && users->userData->midAutumn.fragmentTotal >= curFragment) engine::SetShown(circleGreen, true);
}
