// The coordinator's pack offers that screens open on their own (the result screen's
// animation hooks): each opens its pack popup under its rule, and only when that
// popup is part of the build, so no offer ever leads nowhere.
#include "app/game_service.h"

#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/mermaid_message.h"  // layering: the app's offer gates open the mermaid's message
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null covers both a missing service and a document not loaded yet, so callers need a single test
// before using userData.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

GUIManagerBase* Views() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui.Get() : nullptr;
}

// A true result also proves that the view manager exists, which is why the callers below use
// Views() without testing it again.
bool InBuild(int view) {
    GUIManagerBase* gui = Views();
    return gui && gui->Handler(view);
}

// Without a document this gives -1, which equals none of the exact indexes the popup gates ask
// for.
int Index() {
    UserDataService* users = Users();
    return users ? users->userData->CurrentIndexProgression : -1;
}

bool Bought(const std::string& pack) {
    UserDataService* users = Users();
    return users && users->CheckPackagePurchared("com.velmor." + pack);
}

}  // namespace

// With no view manager nothing can be on screen, so the answer is true.
bool GameService::IsNotShowTutorial() {
    GUIManagerBase* gui = Views();
    return !gui || (!gui->IsShowed(GUIName::GUI_MapOceanHandler) && !gui->IsShowed(GUIName::GUI_EndlessTutorialHandler));
}

bool GameService::IsCanShowNewbiePopup() {
    return !Bought("welcomenewbie") && !Bought("welcomenewbiediscount") && IsNotShowTutorial() && Index() == 1;
}

// True when each recorded purchase is one of the coin packs, and also when there are none. Ids
// match with or without the store prefix, so "1000gold" counts in both forms, while a single other
// pack makes it false. A missing document gives true.
bool GameService::CheckIAPPurchared() {
    UserDataService* users = Users();
    if (!users) return true;
    static const char* coins[] = {"1000gold", "2000gold", "5000gold", "offer1000gold"};
    return std::all_of(users->userData->listIAPPurchared.begin(), users->userData->listIAPPurchared.end(),
                       [](const std::string& id) {
                           return std::any_of(std::begin(coins), std::end(coins), [&id](const char* c) {
                               return id == std::string("com.velmor.") + c || id == c;
                           });
                       });
}

bool GameService::IsCanShowLegendPack() {
    UserDataService* users = Users();
    if (!users || !IsNotShowTutorial()) return false;
    const UserData& doc = *users->userData;
    int index = Index();
    // At index 24 the offer is due outright. From 25 on it needs a combo win that has ended and no
    // new one started.
    bool due = index == 24 || (index > 24 && doc.isEndCombowin && !doc.isStartComboWin);
    return due && !Bought("newlegendary") && CheckIAPPurchared();
}

bool GameService::IsCanShowMegaPack() { return (Index() == 9 || Index() == 20) && !Bought("megapack"); }

// The button waits until the played count has reached the length of the tutorial list, and goes
// away at index 7.
bool GameService::IsCanShowNewbieButton() {
    return !Bought("welcomenewbie") && !Bought("welcomenewbiediscount") && TutorialSession() <= 0 && Index() < 7;
}

bool GameService::Is3DayFromShowed() {
    UserDataService* users = Users();
    // Whole days are counted, so 2.9 days fail and 3.0 pass, and the day must also be new by
    // IsNewDay.
    return users && std::floor(users->DayShowNewbieOffer()) >= 3 && IsNewDay();
}

bool GameService::IsCanShowRareElement() {
    return (Index() == 2 || Index() == 23) && IsNotShowTutorial() && !Bought("elementalrare");
}

bool GameService::IsCanShowLegendElement() {
    return (Index() == 4 || Index() == 25) && IsNotShowTutorial() && !Bought("elemental");
}

// The pack is marked as shown only after its popup has opened, so a build without that popup does
// not use up the offer.
void GameService::ShowLegendPack() {
    UserDataService* users = Users();
    if (!users || !IsCanShowLegendPack() || users->userData->isShowNewLegend) return;
    if (!InBuild(GUIName::GUI_OfferLengendPackHandler)) return;
    Views()->ShowGUI(GUIName::GUI_OfferLengendPackHandler);
    users->MarkLegendPackShown();
}

void GameService::ShowMegaPack() {
    UserDataService* users = Users();
    if (!users || !IsCanShowMegaPack() || !InBuild(GUIName::GUI_MegaPopupHandler)) return;
    // Day 3.4 counts as 3. The comparison refuses any day up to the stored one: a stored 4 refuses
    // days 3 and 4 and lets day 5 through.
    double day = std::floor(users->DayUserPlayed());
    if (users->userData->dayShowMegaPack >= day) return;
    users->SetMegaPackShownUntil(day + 1);
    // The new day is saved before the popup is queued, so closing the game while it waits in the
    // queue does not bring the offer back at once.
    users->Save(true);
    Views()->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
}

void GameService::ShowMermaidMessage() {
    UserDataService* users = Users();
    if (!users || !IsCanShowNewbiePopup() || users->userData->isShowOfferNewbie) return;
    // The guide's welcome message comes with the mermaid's own view; until then the
    // flag stays clear, so the message is still due once it exists.
    if (!InBuild(GUIName::GUI_MermaidMessageHandler)) return;
    MermaidMessage::Data data;
    data.message = "wellcomnewbie";
    Views()->ShowGUI(GUIName::GUI_MermaidMessageHandler, {data});
    // The flag is set and saved only after the message was opened, which keeps it from opening
    // again.
    users->MarkNewbieOfferShown();
    users->Save(true);
}

void GameService::ShowRareElementalPack() {
    if (IsCanShowRareElement() && InBuild(GUIName::GUI_RareElementalPopupHandler))
        Views()->ShowGUI(GUIName::GUI_RareElementalPopupHandler);
}

void GameService::ShowLegendElementalPack() {
    if (IsCanShowLegendElement() && InBuild(GUIName::GUI_LegendElementalPopupHandler))
        Views()->ShowGUI(GUIName::GUI_LegendElementalPopupHandler);
}
