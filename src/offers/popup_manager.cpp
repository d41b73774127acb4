/*
 * Decides which offer popup is due and hands it to the GUI manager, mostly through its queue.
 * CountMatchStart feeds playGameCount, CheckAllPackageIsPurchasedAndShowed picks one pack and
 * ShowPopUpPriority queues that pick, so the check has to run first. The Vurozuraz offer also
 * takes two steps: EndTrialVurozuraz marks it as due and ShowOfferBuyVurozuraz queues it. The
 * remaining popups each have their own conditions, read largely from the saved user document.
 */
#include "offers/popup_manager.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_lookup.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/wellcome_newbie_popup.h"
#include "save/user_data_service.h"

#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

constexpr int kChainFromMatch = 4;

UserDataService* Service() {
    auto service = UserDataService::instance();
    return service && service->userData ? service.Get() : nullptr;
}

GUIManagerBase* Gui() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

void Queue(int view, const GFramework::GUI::GUIParams& params = {}) {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUIQueue(view, params);
}

bool InBuild(int view) {
    GUIManagerBase* gui = Gui();
    return gui && gui->Handler(view);
}

bool Showing(int view) {
    GUIManagerBase* gui = Gui();
    return gui && gui->IsShowed(view);
}

bool Owned(const UserDataService& service, const std::string& pack) { return service.CheckPackagePurchared(pack); }

void QueueNewbieDiscount() {
    WellcomeNewbiePopup::Data data;
    data.IsDiscount = true;
    Queue(GUIName::GUI_WellcomeNewbiePopupHandler, {data});
}

}  // namespace

const std::vector<PopupManager::ChainEntry>& PopupManager::Chain() {
    static const std::vector<ChainEntry> chain = {
        {IAPManager::VurozurazOfferDiscount, GUIName::GUI_VurozurazOfferHandler},
        {IAPManager::elementalrare, GUIName::GUI_RareElementalPopupHandler},
        {IAPManager::elementalPack, GUIName::GUI_LegendElementalPopupHandler},
        {IAPManager::thefirstrare, GUIName::GUI_TheFirstRarePopupHandler},
        {IAPManager::yinyangofthesea, GUIName::GUI_YinYangPopupHandler},
        {IAPManager::mightymarine, GUIName::GUI_MightyMarinePopupHandler},
        {IAPManager::newlegendary, GUIName::GUI_OfferLengendPackHandler},
    };
    return chain;
}

void PopupManager::CountMatchStart() {
    // Without a running engine or a GameService the match is not counted, but the flag below is
    // still cleared.
    auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr;
    if (game && game->TutorialSession() < 0) ++playGameCount;
    // The trial's offer belongs to the screen right after the trial match.
    isOfferVurozurazDue = false;
}

void PopupManager::CheckAllPackageIsPurchasedAndShowed() {
    // Cleared ahead of the early returns, so a check that picks nothing leaves ShowPopUpPriority
    // an empty list and not the previous pick.
    listPopupNeedShow.clear();
    UserDataService* service = Service();
    if (!service || playGameCount < kChainFromMatch || service->isEnoughFragment) return;
    if (GUIManagerBase* gui = Gui(); gui && gui->IsShowed(GUIName::GUI_WelcomeMidAntumnHandler)) return;
    engine::Log::Info("check popup showed");
    for (const ChainEntry& entry : Chain()) {
        // The first entry neither bought nor shown ends the loop: with the first pack owned and
        // the second already shown, the third is picked. Once the chain is used up the list stays
        // empty.
        if (Owned(*service, entry.pack) || service->IsPopUpShowed(entry.view)) continue;
        listPopupNeedShow.push_back(entry.view);
        return;
    }
}

void PopupManager::ShowPopUpPriority() {
    engine::Log::Info("show popup");
    UserDataService* service = Service();
    if (!service || playGameCount < kChainFromMatch || service->isEnoughFragment || listPopupNeedShow.empty()) return;
    const int view = listPopupNeedShow.front();
    service->PopUpShowed(view);
    Queue(view);
    // Restarts the wait: at counts 1 to 3 nothing comes, at 4 the offer is queued and the count
    // drops to 0, so the next one needs four more counted starts.
    playGameCount = 0;
}

void PopupManager::ShowWelcomeNewbieInEndGame() {
    UserDataService* service = Service();
    if (!service || Owned(*service, IAPManager::wellcomnewbiediscount)) return;
    // isEnoughFragment is required here but stops the chain, so one and the same state does not
    // bring both offers.
    if (service->userData->CurrentIndexProgression == 1 && service->isEnoughFragment) QueueNewbieDiscount();
}

void PopupManager::ShowWelcomeNewbieInHome() {
    UserDataService* service = Service();
    if (!service || isShowNewbiePopup || Owned(*service, IAPManager::wellcomnewbiediscount)) return;
    QueueNewbieDiscount();
    // Set only after queuing, so a call made before the user document was loaded does not use up
    // this run's showing.
    isShowNewbiePopup = true;
}

void PopupManager::ShowOfferBuyVurozuraz() {
    // A trial whose match never reached its end (the game closed in it) ends here.
    EndTrialVurozuraz();
    // Reads and clears the flag in one step, so a second call without another trial queues
    // nothing.
    if (!std::exchange(isOfferVurozurazDue, false)) return;
    Queue(GUIName::GUI_VurozurazOfferHandler);
}

void PopupManager::EndTrialVurozuraz() {
    UserDataService* service = Service();
    if (!service) return;
    const UserData& doc = *service->userData;
    // Acts only on a trial that was started and is not yet finished; once the finish is recorded,
    // a repeated call owes no second offer.
    if (!doc.isEnableTrialVurozuraz || doc.isFinishTrialVurozuraz) return;
    // The trial fish goes back to the player's own.
    service->EndVurozurazTrial();
    isOfferVurozurazDue = true;
}

void PopupManager::CheckPopUpTutorialRelic() {
    UserDataService* service = Service();
    if (!service || service->userData->Relic.isFinishTutorial) return;
    // Nothing is marked here, so the chooser is queued at each call on this map until the relic
    // tutorial is finished.
    if (service->GetMapIdSelected() == "relic") Queue(GUIName::GUI_OfferLegendWeaponHandler);
}

void PopupManager::GiftEndMidAutumn() {
    UserDataService* service = Service();
    if (!service || !Owned(*service, IAPManager::MidAutumnTicketDiscount)) return;
    if (service->userData->midAutumn.isShowGiftEndMidAutumn) return;
    Queue(GUIName::GUI_EndMidAutumnHandler);
    service->MarkMidAutumnEndGiftShown();
}

void PopupManager::ShowFirstRarePopup() {
    UserDataService* service = Service();
    if (!service || service->userData->CurrentIndexProgression != 6 || service->userData->IsShowPopup) return;
    if (service->isPackPurchared || !InBuild(GUIName::GUI_TheFirstRarePopupHandler)) return;
    // Gui() needs no null check: InBuild has just returned true, which requires a manager.
    Gui()->ShowGUI(GUIName::GUI_TheFirstRarePopupHandler);
    service->MarkFirstRarePopupShown();
}

void PopupManager::ShowReviveCharmPopup() {
    UserDataService* service = Service();
    if (!service) return;
    const UserData& doc = *service->userData;
    if (doc.CurrentIndexProgression < 2 || !doc.isShowTrialReviveCharm || doc.isShowPopupReviveCharm) return;
    // Must stay ahead of EndReviveCharmTrial: if the view is absent, the trial is left as it is
    // instead of ending without its offer.
    if (!InBuild(GUIName::GUI_ReviveCharmPopupHandler)) return;
    Queue(GUIName::GUI_ReviveCharmPopupHandler);
    // The trial's charm goes back with the offer of the real one.
    service->EndReviveCharmTrial();
}

void PopupManager::ShowWelcomeMidAutumn() {
    UserDataService* service = Service();
    if (!service) return;
    const UserData& doc = *service->userData;
    if (doc.midAutumn.curLevel <= 0 || doc.midAutumn.isShowWelcome) return;
    // Returning before the mark below keeps the welcome due for a later call, when neither screen
    // is up.
    if (Showing(GUIName::GUI_MapOceanHandler) || Showing(GUIName::GUI_TutorialCoinHandler)) return;
    if (!InBuild(GUIName::GUI_WelcomeMidAntumnHandler)) return;
    Queue(GUIName::GUI_WelcomeMidAntumnHandler);
    service->MarkMidAutumnWelcomeShown();
}

void PopupManager::PopupCheckBladeMapRelic() {
    // Play stays allowed unless the method runs to its end, so absent data or another map mode
    // does not block it. On a relic map, a blade below legend or an id that finds no blade does.
    isCanPlayGame = true;
    UserDataService* service = Service();
    GameConfigManager* config = FindGameConfig();
    if (!service || !config || !config->FishDataConfig) return;
    const MapData* map = config->FishDataConfig->GetMapById(service->GetMapIdSelected());
    if (!map || map->MapMode != MapMode::Relic) return;
    const BladeData* blade = config->FishDataConfig->GetBladeShopById(service->userData->BladeIdSelected);
    if (blade && blade->ShopData.Rate == ItemRate::Legend) return;
    // Only a legend blade wakes the relics: the message offers one first.
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
    isCanPlayGame = false;
}
