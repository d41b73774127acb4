// The result screen's side doors (events, packs, the revive charm) and the hooks
// its clips and elements may call: pack offers, the try-skin tutorial, the revive
// charm's button, the switch panel's opacity and the waiting list's order. A door
// whose view is not part of the game stays hidden, so none leads nowhere.
#include "screens/end_game_v2.h"

#include "app/game_service.h"
#include "app/views/message_popup.h"
#include "data/xmas_season.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/core/shown.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/utils/utils.h"
#include "screens/switch_progression_xmas.h"
#include "offers/wellcome_newbie_popup.h"
#include "save/user_data_service.h"
#include "screens/gui_waiting_unlock_item.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "screens/midautumn/event_doors.h"
#include "screens/waiting_items/waiting_items.h"
#include "services/find_service.h"

#include <algorithm>
#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

GameService* Game() { return FindService<GameService>(); }

void PlayBtnPress() {
    if (GameService* game = Game()) game->PlayBtnPress();
}

bool InBuild(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->Handler(view);
}

void Open(int view, const GFramework::GUI::GUIParams& parameters = {}) {
    if (auto gui = GUIManagerBase::instance(); gui && gui->Handler(view)) gui->ShowGUI(view, parameters);
}

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Owns(const char* pack) {
    UserDataService* users = Users();
    return users && users->CheckPackagePurchared(pack);
}

}  // namespace

void EndGameV2::ShowSideDoors(int session) {
    // The passes' doors wait for their passes' views.
    SetShown(christmasGo, InBuild(GUIName::GUI_ChristmasEventHandler) && EventDoors::ChristmasTrackOn());
    SetShown(MidAutumnIconButton, InBuild(GUIName::GUI_MidAutumnEventHandler) && EventDoors::MidAutumnOn());
    // The switch brings the Christmas pass's panel in while counted matches feed the
    // pass; each showing starts from the road bar's own panel.
    if (SwitchProgression) SwitchProgression->Reset();
    UserDataService* doc = Users();
    GameService* game = GameService::instance().Get();
    bool pass = session < 0 && doc && game && InBuild(GUIName::GUI_XmasEventHandler) &&
                xmas_season::IsFed(game->FirebaseRemoteConfig, Utils::GetDateTimeUtcNow(),
                                   doc->userData->CurrentIndexProgression);
    // The switch comes once the road bar has paid its heads in.
    passSwitchDue_ = pass;
    SetShown(switchBtnXmas, false);
    // The newbie pack's door, as on the home screen: neither welcome pack bought,
    // the tutorial matches over, early on the road.
    UserDataService* users = Users();
    bool newbie = InBuild(GUIName::GUI_WellcomeNewbiePopupHandler) && session <= 0 && users &&
                  users->userData->CurrentIndexProgression < 7 && !Owns("com.velmor.welcomenewbie") &&
                  !Owns("com.velmor.welcomenewbiediscount");
    SetShown(NewbieButton, newbie);
    SetShown(NewbieButtonEffect, newbie);
    // The revive charm's door waits for its popup; ShowReviveCharmButton opens it.
    SetShown(reviveButton, false);
    SetShown(NoSlotEffect, false);
    // The waiting list: its season fills the empty slots after a counted match, and
    // the scroll view shows while a card holds an item.
    if (session <= 0) WaitingItems::FillEmptySlots();
    WaitingItems::ShowSlots(listItemWaitingUnlock);
    bool waiting = std::any_of(listItemWaitingUnlock.begin(), listItemWaitingUnlock.end(), [](const auto& item) {
        return item && item->itemStatus != StatusItem::Empty;
    });
    SetShown(ScrollViewItemWaiting, waiting);
    if (waiting) WaitingItems::TutorialOnce();
}

void EndGameV2::OnChrismasEventClicked() {
    PlayBtnPress();
    Open(GUIName::GUI_ChristmasEventHandler);
    if (auto analytics = AnalyticService::Instance())
        analytics->LogEvent("bp_click_endgame", ANALYTIC_MODULE::FIREBASE_APPSFLYER);
}

void EndGameV2::OnClickMidAutumn() {
    PlayBtnPress();
    Open(GUIName::GUI_MidAutumnEventHandler);
    if (auto analytics = AnalyticService::Instance())
        analytics->LogEvent("MAF_bp_click_endgame", ANALYTIC_MODULE::FIREBASE);
}

void EndGameV2::OnNewbiePackClicked() {
    PlayBtnPress();
    WellcomeNewbiePopup::Data pack;
    pack.IsDiscount = false;
    Open(GUIName::GUI_WellcomeNewbiePopupHandler, {pack});
}

void EndGameV2::OnNewbieDiscountPackClicked() {
    PlayBtnPress();
    WellcomeNewbiePopup::Data pack;
    pack.IsDiscount = true;
    Open(GUIName::GUI_WellcomeNewbiePopupHandler, {pack});
}

void EndGameV2::OnClickReviveCharmIcon() {
    PlayBtnPress();
    Open(GUIName::GUI_ReviveCharmPopupHandler);
}

void EndGameV2::OnClickRevive() {
    auto ads = AdsManager::instance();
    if (!ads) return;
    ads->ShowRewardVideoAds("Revive", AdsManager::RewardedDone(this, [](bool success, const std::string&) {
                                if (success) return;
                                MessagePopup::Data warning;
                                warning.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
                                warning.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
                                Open(GUIName::GUI_MessagePopupHandler, {warning});
                            }));
}

void EndGameV2::ShowMermaidMessage() {
    if (GameService* game = Game()) game->ShowMermaidMessage();
}

void EndGameV2::ShowLegendPack() {
    if (GameService* game = Game()) game->ShowLegendPack();
}

void EndGameV2::ShowMegaPack() {
    if (GameService* game = Game()) game->ShowMegaPack();
}

void EndGameV2::ShowRareElementalPack() {
    if (GameService* game = Game()) game->ShowRareElementalPack();
}

void EndGameV2::ShowLegendElementalPack() {
    if (GameService* game = Game()) game->ShowLegendElementalPack();
}

void EndGameV2::ShowNewbieDiscountPack() {
    if (GameService* game = Game()) game->ShowNewbieDiscountPack();
}

void EndGameV2::ShowTutorialTrySkin() {
    UserDataService* users = Users();
    if (!users || users->userData->CurrentIndexProgression != 2 || users->userData->isShowedTutorialTrySkin) return;
    if (auto gui = GUIManagerBase::instance(); gui && gui->Handler(GUIName::GUI_TutorialTrySkinHandler))
        gui->ShowGUIQueue(GUIName::GUI_TutorialTrySkinHandler);
}

void EndGameV2::ShowReviveCharmButton() {
    UserDataService* users = Users();
    if (!users) return;
    if (!users->userData->isShowTrialReviveCharm && users->userData->CurrentIndexProgression + 1 < 4) return;
    SetShown(reviveButton, InBuild(GUIName::GUI_ReviveCharmPopupHandler) && !Owns("com.velmor.revivecharm"));
}

void EndGameV2::OpacityProgressXmas() {
    if (!progressDefault) return;
    std::vector<engine::Graphic*> graphics;
    progressDefault->GetComponentsInChildren(graphics, true);
    for (engine::Graphic* g : graphics) {
        // Pictures go opaque white; texts keep their own colour, fully opaque.
        if (dynamic_cast<engine::Image*>(g))
            g->color = {1, 1, 1, 1};
        else
            g->color.a = 1;
    }
    std::vector<engine::Button*> buttons;
    progressDefault->GetComponentsInChildren(buttons, true);
    for (engine::Button* b : buttons) b->interactable = true;
}

void EndGameV2::SortItemWaiting() {
    for (const auto& item : listItemWaitingUnlock) {
        if (!item || item->itemStatus != StatusItem::Empty) continue;
        engine::Object& card = item->GetObject();
        if (engine::Object* parent = card.Parent())
            card.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
    }
}

void EndGameV2::ShowPassSwitch() { SetShown(switchBtnXmas, passSwitchDue_); }
