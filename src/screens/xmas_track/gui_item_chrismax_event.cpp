/*
 * Fills one row of the track from the save and pays its reward when claimed. Init keeps the row's
 * data and calls Reload, which draws the reward, then the progress bars, then one of four looks
 * set on the state switcher. A claim is accepted only in the claim look; it writes the reward to
 * the save, tells the coin display and the home screen, shows the success popup and ends with
 * Reload. The row stores no progress of its own: level, heads, ticket and ownership are read from
 * the user data each time.
 */
#include "screens/xmas_track/christmas_event.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/midautumn/event_item_look.h"
#include "screens/xmas_track/buy_iap_success_popup.h"
#include "services/analytics/analytic_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

constexpr glm::vec4 kPurple{0.5f, 0, 0.5f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{0.57f, 0.57f, 0.57f, 1};

// These values are passed to the switcher as state numbers, so they must match the states set up
// in the row's view.
enum Look { kLocked = 0, kLockedByTicket = 1, kClaim = 2, kClaimed = 3 };

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

void Tint(const engine::Ref<engine::Image>& image, glm::vec4 colour) {
    if (image) image->color = colour;
}

// The clamp keeps 30 heads of 20, a ratio of 1.5, at a full bar.
void Fill(const engine::Ref<engine::Slider>& bar, float value) {
    if (bar) bar->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

// Skins and maps have no separate claimed mark: owning the reward counts as claimed, however it
// was obtained. For coins and energy the row's id is looked up among the unlocked items instead,
// so two such rows with one id would count as claimed together.
bool IsClaimed(const UserDataService& users, ItemType kind, const std::string& id) {
    switch (kind) {
    case ItemType::None: return users.isItemUnlock(id);
    case ItemType::Fish: return users.IsFishUnlocked(id);
    case ItemType::Blade: return users.IsBladeUnlocked(id);
    case ItemType::Trail: return users.IsTrailUnlocked(id);
    case ItemType::Map: return users.IsMapUnlocked(id);
    default: return false;
    }
}

}  // namespace

void GUI_ItemChrismaxEvent::Bind(engine::Binder& bind) {
    bind.Field("FullImage", FullImage).Field("BgImage", BgImage).Field("TicketImage", TicketImage);
    bind.Field("LvImage", LvImage).Field("fishDieImage", fishDieImage).Field("btnLockImage", btnLockImage);
    bind.Field("btnLockIAPImage", btnLockIAPImage).Field("TxtItemName", TxtItemName).Field("TxtLvRequire", TxtLvRequire);
    bind.Field("TxTHeadRequire", TxTHeadRequire).Field("TxtCurrentHead", TxtCurrentHead).Field("TxtHeadLv0", TxtHeadLv0);
    bind.Field("Lv0Location", Lv0Location).Field("CurrentLocation", CurrentLocation);
    bind.Field("ProgressionLv0", ProgressionLv0).Field("Progression", Progression).Field("states", states);
    bind.Action("OnButtonClaimClicked", &GUI_ItemChrismaxEvent::OnButtonClaimClicked);
    bind.Action("ShowTicketPopup", &GUI_ItemChrismaxEvent::ShowTicketPopup);
}

void GUI_ItemChrismaxEvent::Init(const std::string& id, const ChrismasEventItemRequire& require) {
    ID = id;
    mItemData = require;
    Reload();
}

// Without a switcher the answer is -1, which matches no look, so such a row cannot be claimed.
int GUI_ItemChrismaxEvent::State() const { return states ? states->State() : -1; }

void GUI_ItemChrismaxEvent::Reload() {
    UserDataService* users = Users();
    if (!users) return;
    const ItemType kind = mItemData.ItemType;
    if (TxtItemName) engine::SetShown(&TxtItemName->GetObject(), true);
    picture_ = kind == ItemType::None ? EventItemLook::ItemPicture(ID == "energy" ? "energy" : "3coins")
                                      : EventItemLook::Picture(kind, ID);
    if (FullImage && !picture_.empty()) FullImage->SetSprite(picture_);
    if (kind == ItemType::None) {
        if (TxtItemName) TxtItemName->SetText("+" + std::to_string(mItemData.BonusCoin));
    } else if (TxtItemName) {
        TxtItemName->SetKey(EventItemLook::NameKey(kind, ID));
    } else {
        engine::LogDebug("Localize null !!!");
    }
    if (ProgressionLv0) engine::SetShown(&ProgressionLv0->GetObject(), mItemData.isFistOne);
    // The marker of the heads toward level 1 goes with the first row's bar.
    engine::SetShown(Lv0Location, mItemData.isFistOne);
    if (Progression) engine::SetShown(&Progression->GetObject(), !mItemData.isFistOne);
    if (TicketImage) engine::SetShown(&TicketImage->GetObject(), mItemData.UnlockBy == UnlockType::BuyAPIEvent);
    if (TxtLvRequire) TxtLvRequire->SetText(std::to_string(mItemData.LvUnlock));
    if (TxTHeadRequire) TxTHeadRequire->SetText(std::to_string(mItemData.ValueRequire));

    const int level = users->userData->CurrentLvChrismasEventProgression;
    const int heads = users->userData->CurrentHeadChrismasProgression;
    // At least 1, so a row that needs no heads does not divide by zero.
    const float need = mItemData.ValueRequire > 0 ? static_cast<float>(mItemData.ValueRequire) : 1.0f;
    // Rows up to the level are full, the next one shows the heads gathered and later ones are
    // empty. At level 4 with 5 heads, the row for level 5 that needs 20 fills to 0.25, row 4 is
    // full and row 6 stays at 0.
    if (level > 0) {
        Fill(ProgressionLv0, 1);
        engine::SetShown(Lv0Location, false);
        bool reached = level >= mItemData.LvUnlock;
        Fill(Progression, reached ? 1 : 0);
        Tint(LvImage, reached ? kWhite : kPurple);
        engine::SetShown(CurrentLocation, false);
        if (mItemData.LvUnlock == level + 1) {
            float bar = static_cast<float>(heads) / need;
            Fill(Progression, bar);
            if (TxtCurrentHead) TxtCurrentHead->SetText(std::to_string(heads));
            engine::SetShown(CurrentLocation, bar < 1);
            Tint(LvImage, bar < 1 ? kPurple : kWhite);
        }
    } else {
        // At level 0 the heads go to the separate first bar, and just the row for level 1 shows
        // them.
        if (mItemData.LvUnlock == 1) {
            float bar = static_cast<float>(heads) / need;
            Fill(ProgressionLv0, bar);
            if (TxtHeadLv0) TxtHeadLv0->SetText(std::to_string(heads));
            if (bar >= 1) engine::SetShown(Lv0Location, false);
        }
        Fill(Progression, 0);
        Tint(LvImage, kPurple);
        engine::SetShown(CurrentLocation, false);
    }

    // The order of these tests matters: a row above the level is locked even when its reward is
    // owned, and ownership is tested before the ticket, so a claimed gold row stays claimed
    // without one. Each branch sets its tints again because Reload may run on a row that had
    // another look.
    if (level < mItemData.LvUnlock) {
        if (states) states->SetState(kLocked, true);
        Tint(LvImage, kPurple);
        for (auto* image : {&FullImage, &btnLockImage, &BgImage, &fishDieImage}) Tint(*image, kGrey);
    } else if (IsClaimed(*users, kind, ID)) {
        if (states) states->SetState(kClaimed, true);
        for (auto* image : {&LvImage, &FullImage, &BgImage}) Tint(*image, kWhite);
    } else if (mItemData.UnlockBy == UnlockType::BuyAPIEvent && !users->userData->IsBuyXmasTicket) {
        if (states) states->SetState(kLockedByTicket, true);
        Tint(FullImage, kGrey);
        Tint(BgImage, kGrey);
        Tint(btnLockIAPImage, kWhite);
    } else {
        if (states) states->SetState(kClaim, true);
        for (auto* image : {&LvImage, &FullImage, &BgImage}) Tint(*image, kWhite);
    }
}

void GUI_ItemChrismaxEvent::OnButtonClaimClicked() {
    UserDataService* users = Users();
    auto gui = GUIManagerBase::instance();
    if (!users || !gui) return;
    // Only a claimable level pays, and only once.
    if (State() != kClaim || users->userData->CurrentLvChrismasEventProgression < mItemData.LvUnlock) return;
    const ItemType kind = mItemData.ItemType;
    // The look may be older than the save, so ownership is asked again before anything is paid.
    if (IsClaimed(*users, kind, ID)) return;
    const bool hadTicket = users->userData->IsBuyXmasTicket;
    users->Together([&] {
        switch (kind) {
        case ItemType::None:
            // This mark is what IsClaimed looks up for coins and energy; without it the row could
            // be paid again.
            users->UnlockItemChristmas(ID);
            if (ID == "energy") users->PlusEnergy(mItemData.BonusCoin);
            else users->PlusCoinBalance(mItemData.BonusCoin);
            break;
        case ItemType::Fish:
            // A claimed fish also becomes the selected one, in the save and in the chooser's
            // remembered choice, and the bonus coins come on top.
            ChoseFish::LastSelectFishAssetID() = ID;
            users->SelectFish(ID);
            users->UnlockFish(ID, false);
            users->PlusCoinBalance(mItemData.BonusCoin);
            break;
        case ItemType::Blade:
            ChoseFish::LastSelectBladeAssetID() = ID;
            users->SelectBlade(ID);
            users->UnlockBlade(ID, false);
            users->PlusCoinBalance(mItemData.BonusCoin);
            break;
        case ItemType::Trail:
            users->SelectTrail(ID);
            users->UnlockTrail(ID, false);
            users->PlusCoinBalance(mItemData.BonusCoin);
            break;
        case ItemType::Map:
            users->ActivateOceanMap();
            users->UnlockMap(ID);
            users->PlusCoinBalance(mItemData.BonusCoin);
            break;
        default: break;
        }
    });
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
    BuyIAPSuccessPopup::Data success;
    success.isClaimItem = true;
    success.isClaimIAPPackage = false;
    success.itemType = kind;
    success.itemID = ID;
    gui->ShowGUI(GUIName::GUI_BuyIAPSuccessPopupHandler, {success});
    auto analytics = AnalyticService::instance();
    if (kind == ItemType::Map && analytics) analytics->UnlockMapEvent(ID);
    if (kind == ItemType::None) {
        // Offers follow coin or energy claims only: level 3 brings the ticket offer if the ticket
        // was not owned before the claim, level 22 the discount offer if its pack was not bought.
        if (!hadTicket && mItemData.LvUnlock == 3) ShowTicketPopup();
        if (mItemData.LvUnlock == 22 && !users->CheckPackagePurchared("com.velmor.hellochristmas")) ShowDiscountPopup();
    }
    if (analytics) analytics->ClaimBattlePassLv(mItemData.LvUnlock);
    // The reward now counts as owned, so the row turns from claim to claimed.
    Reload();
}

void GUI_ItemChrismaxEvent::ShowTicketPopup() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ChristmasTicketPopupHandler);
}

void GUI_ItemChrismaxEvent::ShowDiscountPopup() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ChristmasHappyPopupHandler);
}
