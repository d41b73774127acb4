// The coordinator's offer rules: which pack offers the player's place on the
// road, the days played and the packs bought allow, and the offers they open.
#include "app/game_service.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/mermaid_message.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

int Index() {
    UserDataService* users = Users();
    return users ? users->userData->CurrentIndexProgression : -1;
}

bool Bought(const char* pack) {
    UserDataService* users = Users();
    return users && users->CheckPackagePurchared(pack);
}

bool Showing(int view) {
    auto gui = GUIManagerBase::instance();
    return gui && gui->IsShowed(view);
}

int Day() {
    UserDataService* users = Users();
    return users ? static_cast<int>(std::floor(users->DayUserPlayed())) : 0;
}

void Open(int view, const GFramework::GUI::GUIParams& parameters = {}) {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(view, parameters);
}

}  // namespace

bool GameService::IsNotShowTutorial() {
    return !Showing(GUIName::GUI_MapOceanHandler) && !Showing(GUIName::GUI_EndlessTutorialHandler);
}

bool GameService::IsCanShowNewbiePopup() {
    return !Bought(IAPManager::wellcomnewbie) && !Bought(IAPManager::wellcomnewbiediscount) && IsNotShowTutorial() &&
           Index() == 1;
}

bool GameService::CheckIAPPurchared() {
    UserDataService* users = Users();
    if (!users) return true;
    static const std::string coinPacks[] = {IAPManager::plus1000goldPack, IAPManager::goldcoinPack,
                                            IAPManager::goldchestPack, IAPManager::offer1000goldPack};
    return std::all_of(users->userData->listIAPPurchared.begin(), users->userData->listIAPPurchared.end(),
                       [](const std::string& id) { return std::find(std::begin(coinPacks), std::end(coinPacks), id) != std::end(coinPacks); });
}

bool GameService::IsCanShowLegendPack() {
    UserDataService* users = Users();
    if (!users || !IsNotShowTutorial()) return false;
    const UserData& doc = *users->userData;
    int index = doc.CurrentIndexProgression;
    bool atStep = index == 24 || (index > 24 && doc.isEndCombowin && !doc.isStartComboWin);
    return atStep && !Bought(IAPManager::newlegendary) && CheckIAPPurchared();
}

bool GameService::IsCanShowMegaPack() { return (Index() == 9 || Index() == 20) && !Bought(IAPManager::megaPack); }

bool GameService::IsCanShowNewbieButton() {
    return !Bought(IAPManager::wellcomnewbie) && !Bought(IAPManager::wellcomnewbiediscount) && TutorialSession() <= 0 &&
           Index() < 7;
}

bool GameService::IsCanShowRareElement() {
    return (Index() == 2 || Index() == 23) && IsNotShowTutorial() && !Bought(IAPManager::elementalrare);
}

bool GameService::IsCanShowLegendElement() {
    return (Index() == 4 || Index() == 25) && IsNotShowTutorial() && !Bought(IAPManager::elementalPack);
}

bool GameService::Is3DayFromShowed() {
    UserDataService* users = Users();
    return users && std::floor(users->DayShowNewbieOffer()) >= 3 && IsNewDay();
}

void GameService::ShowLegendPack() {
    UserDataService* users = Users();
    if (!users || !IsCanShowLegendPack() || users->userData->isShowNewLegend) return;
    Open(GUIName::GUI_OfferLengendPackHandler);
    users->userData->isShowNewLegend = true;
}

void GameService::ShowMegaPack() {
    UserDataService* users = Users();
    if (!users || !IsCanShowMegaPack()) return;
    int day = Day();
    if (!(users->userData->dayShowMegaPack < day)) return;
    users->userData->dayShowMegaPack = static_cast<float>(day + 1);
    users->Save(true);
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
}

void GameService::ShowMermaidMessage() {
    UserDataService* users = Users();
    if (!users || !IsCanShowNewbiePopup() || users->userData->isShowOfferNewbie) return;
    MermaidMessage::Data data;
    data.message = "wellcomnewbie";
    Open(GUIName::GUI_MermaidMessageHandler, {data});
    users->userData->isShowOfferNewbie = true;
    users->Save(true);
}

void GameService::ShowRareElementalPack() {
    if (IsCanShowRareElement()) Open(GUIName::GUI_RareElementalPopupHandler);
}

void GameService::ShowLegendElementalPack() {
    if (IsCanShowLegendElement()) Open(GUIName::GUI_LegendElementalPopupHandler);
}
