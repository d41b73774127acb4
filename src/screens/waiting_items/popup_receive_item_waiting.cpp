/*
 * Drives two views around the waiting slots. The first builds one card for each received item, and
 * its Next button hides the popup, frees those slots, refreshes the home screen and saves. The
 * second puts a copy of the result screen's waiting list in its own tree and keeps the copy's
 * position and countdown texts in step with the original on each update, until it is closed.
 */
#include "screens/waiting_items/popup_receive_item_waiting.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_clone.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/end_game_v2.h"
#include "screens/gui_waiting_unlock_item.h"
#include "screens/waiting_items/waiting_items.h"
#include "services/ads/ads_manager.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void PopupReceiveItemWaiting::Bind(engine::Binder& bind) {
    bind.Field("listItemPos", listItemPos);
    bind.Action("OnClickNext", &PopupReceiveItemWaiting::OnClickNext);
}

bool PopupReceiveItemWaiting::Show(const GUIParams& parameters) {
    // Cards of an earlier showing are destroyed before new ones are made, and itemCheckNow is
    // emptied too because it may refer to one of them.
    for (auto& card : listItem)
        if (card) GetEngine().Destroy(&card->GetObject());
    listItem.clear();
    itemCheckNow = {};
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    for (const WaitingItemInfo& item : WaitingItems::ItemsToReceive()) {
        engine::Object* made = listItemPos ? library.InstantiateTemplate(kCardTemplate, listItemPos.Get(), true) : nullptr;
        auto* card = made ? made->GetComponent<GUI_WaitingUnlockItem>() : nullptr;
        // A card that can't be built is logged and skipped. The other items still get theirs, and
        // OnClickNext frees the skipped item's slot all the same.
        if (!card) {
            engine::Log::Error("PopupReceiveItemWaiting: no card from {}", kCardTemplate);
            continue;
        }
        // A received item shows its picture and the equip button, no wait.
        card->ShowReceived(item.id, item.type);
        listItem.emplace_back(card);
    }
    return GUIBase::Show(parameters);
}

void PopupReceiveItemWaiting::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void PopupReceiveItemWaiting::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
}

void PopupReceiveItemWaiting::UnlockItem(const std::string& id, const std::string& type) {
    auto users = UserDataService::instance();
    if (!users || !users->userData) return;
    if (type == "fish") users->UnlockFish(id, false);
    else if (type == "blade") users->UnlockBlade(id, false);
    else if (type == "trail") users->UnlockTrail(id, false);
}

// Leaves itemCheckNow as the one checked card of its kind. With fish A checked and fish B in
// itemCheckNow, A gets SetForUnlock while a checked blade is left alone. With itemCheckNow empty,
// nothing changes.
void PopupReceiveItemWaiting::ResetButton() {
    for (auto& card : listItem)
        if (card && card.Get() != itemCheckNow.Get() && itemCheckNow && card->isChecked &&
            card->itemType == itemCheckNow->itemType)
            card->SetForUnlock();
}

void PopupReceiveItemWaiting::OnClickNext() {
    auto gui = GUIManagerBase::instance();
    // The Android back key comes through here too, so a press while the popup isn't shown must not
    // clear slots or save.
    if (!gui || !gui->IsShowed(GUIName::GUI_PopupReceiveItemWaitingHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUI(GUIName::GUI_PopupReceiveItemWaitingHandler);
    // The slots are freed before the home screen refreshes, so the refresh no longer finds these
    // items waiting to be seen. The save comes last and takes in the freed slots.
    WaitingItems::ClearReceived();
    if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
    if (auto users = UserDataService::instance(); users && users->userData) users->Save(true);
}

void TutorialItemWaiting::Bind(engine::Binder& bind) {
    bind.Field("waitingListTrans", waitingListTrans);
    bind.Action("OnClickClose", &TutorialItemWaiting::OnClickClose);
}

bool TutorialItemWaiting::Show(const GUIParams& parameters) {
    // The old copy goes and both references are emptied up front, so when no result screen is up
    // Update has nothing to follow and returns early.
    if (waitingList) GetEngine().Destroy(waitingList.Get());
    waitingList = {};
    source_ = {};
    auto gui = GUIManagerBase::instance();
    EndGameV2* screen = nullptr;
    // Either result screen is read as an EndGameV2; the endless one is asked for only when the
    // ordinary one isn't shown.
    if (gui && gui->IsShowed(GUIName::GUI_EndGameV2Handler)) screen = gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    else if (gui && gui->IsShowed(GUIName::GUI_EndGameEndlessHandler))
        screen = gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameEndlessHandler);
    if (screen && screen->ScrollViewItemWaiting && waitingListTrans) {
        source_ = screen->ScrollViewItemWaiting;
        if (engine::Object* copy = engine::CloneUi(*source_, waitingListTrans.Get())) {
            waitingList = copy;
            // The copy only shows: its buttons take no touch.
            std::vector<engine::Button*> buttons;
            copy->GetComponentsInChildren(buttons, true);
            for (engine::Button* b : buttons) b->interactable = false;
            // The copy hangs under another parent, so it is placed by world position rather than
            // by its local one.
            copy->SetWorldPosition(source_->WorldPosition());
        }
    }
    return GUIBase::Show(parameters);
}

void TutorialItemWaiting::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void TutorialItemWaiting::Update() {
    GUIBase::Update();
    if (!waitingList || !source_) return;
    waitingList->SetWorldPosition(source_->WorldPosition());
    // The copied cards' countdowns follow the cards they were copied from.
    std::vector<engine::Label*> from, to;
    source_->GetComponentsInChildren(from, true);
    waitingList->GetComponentsInChildren(to, true);
    // Labels are paired by index, which relies on the copy listing its labels in the same order as
    // the original. If timeText is second among three labels, only index 1 is copied across. The
    // shorter list ends the loop.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i]->GetObject().name == "timeText") to[i]->SetText(from[i]->Text());
}

void TutorialItemWaiting::OnClickClose() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_TutorialItemWaitingHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUIQueue(GUIName::GUI_TutorialItemWaitingHandler);
}
