// The home screen's buttons: Play and the places it leads to.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/wellcome_newbie_popup.h"
#include "save/user_data_service.h"
#include "services/leaderboard_manager.h"

#include <string_view>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

void Open(int view) {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(view);
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// Each button that leads to another view, with that view.
struct Destination {
    engine::Ref<engine::Object> ChoseFish::*element;
    int view;
};
constexpr Destination kDestinations[] = {
    {&ChoseFish::btnShopFish, GUIName::GUI_ShopHandler},
    {&ChoseFish::btnShopBlade, GUIName::GUI_ShopHandler},
    {&ChoseFish::btnShop, GUIName::GUI_ShopHandler},
    {&ChoseFish::iapShopIcon, GUIName::GUI_ShopHandler},
    {&ChoseFish::MapButton, GUIName::GUI_MapOceanHandler},
    {&ChoseFish::LeagueButton, GUIName::GUI_LeaderboardHandler},
    {&ChoseFish::PlayOnlineGO, GUIName::GUI_LobbyHandler},
    {&ChoseFish::btnCoinPlus, GUIName::GUI_CoinPackOfferHandler},
    {&ChoseFish::btnDiamondPlus, GUIName::GUI_DiamondPackOfferHandler},
    {&ChoseFish::iap_NoAds, GUIName::GUI_IAPNoAdsConfirmHandler},
    {&ChoseFish::NewbieButtonEffect, GUIName::GUI_WellcomeNewbiePopupHandler},
    {&ChoseFish::NewbieDiscountButton, GUIName::GUI_WellcomeNewbiePopupHandler},
    {&ChoseFish::MegaButton, GUIName::GUI_MegaPopupHandler},
    {&ChoseFish::xmasIcon, GUIName::GUI_XmasEventHandler},
    {&ChoseFish::ChristmasButton, GUIName::GUI_ChristmasEventHandler},
    {&ChoseFish::MidAutumnButton, GUIName::GUI_MidAutumnEventHandler},
    {&ChoseFish::HelloChristmasButton, GUIName::GUI_ChristmasHappyPopupHandler},
    {&ChoseFish::vurozurazBannerButton, GUIName::GUI_VurozurazOfferHandler},
    {&ChoseFish::reviveButton, GUIName::GUI_ReviveCharmPopupHandler},
    {&ChoseFish::btnReceiveItemWaiting, GUIName::GUI_PopupReceiveItemWaitingHandler},
};

}  // namespace

void ChoseFish::HideUnbuiltDestinations() {
    auto gui = GUIManagerBase::instance();
    for (const Destination& d : kDestinations)
        if (!gui || !gui->Handler(d.view)) SetShown(this->*d.element, false);
    // The fish carousel's arrows and the item badges come with the carousel.
    SetShown(btnNextSkin, false);
    SetShown(btnPreSkin, false);
}

void ChoseFish::OnPlayClicked() {
    auto service = UserDataService::instance();
    // On the relic map with its tutorial done, the relic message starts the match;
    // the check that would let Play go on as well is never made, so Play stops here.
    if (service->GetMapIdSelected() == "relic" && service->userData->Relic.isFinishTutorial) {
        Open(GUIName::GUI_MapRelicMessageHandler);
        return;
    }
    PlayGame();
}

void ChoseFish::PlayGame() {
    auto service = UserDataService::instance();
    RefreshFishRender();
    if (YourNameInput && Trimmed(YourNameInput->Text()).empty()) YourNameInput->SetText("Player1");
    std::string fish = service->userData->FishIdSelected;
    if (service->isUseTrySkin && fishIndex >= 0 && fishIndex < static_cast<int>(listFishIdTrySkin.size()))
        fish = listFishIdTrySkin[fishIndex];
    std::string name = YourNameInput ? Trimmed(YourNameInput->Text()) : service->userData->PlayerName;
    GameService::Instance()->PlayGame(name, fish, bladeId, service->GetMapIdSelected());
}

void ChoseFish::OnClickSetting() { Open(GUIName::GUI_SettingHandler); }

void ChoseFish::OnClickLeaderboard() {
    if (auto board = LeaderboardManager::instance()) board->isNeedUpPoint = false;
    Open(GUIName::GUI_LeaderboardHandler);
}

void ChoseFish::OnClickChristmas() { Open(GUIName::GUI_ChristmasEventHandler); }
void ChoseFish::OnClickMidAutumnBanner() { Open(GUIName::GUI_MidAutumnEventHandler); }
void ChoseFish::OnclickHelloChrismasDiscount() { Open(GUIName::GUI_ChristmasHappyPopupHandler); }
void ChoseFish::OnClickMegaBtn() { Open(GUIName::GUI_MegaPopupHandler); }
void ChoseFish::OnClickCoinPlus() { Open(GUIName::GUI_CoinPackOfferHandler); }
void ChoseFish::OnClickDiamondPlus() { Open(GUIName::GUI_DiamondPackOfferHandler); }
void ChoseFish::OnClickReviveCharmIcon() { Open(GUIName::GUI_ReviveCharmPopupHandler); }
void ChoseFish::OnClickVurozurazBanner() { Open(GUIName::GUI_VurozurazOfferHandler); }

void ChoseFish::OnNewbiePackClicked() {
    WellcomeNewbiePopup::Data data;
    data.IsDiscount = false;
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_WellcomeNewbiePopupHandler, {data});
}

void ChoseFish::OnNewbieDiscountPackClicked() {
    WellcomeNewbiePopup::Data data;
    data.IsDiscount = true;
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_WellcomeNewbiePopupHandler, {data});
}

void ChoseFish::OnClickXmasIcon() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
}

void ChoseFish::OnFishNameFisnishEdit(const std::string& text) {
    auto service = UserDataService::instance();
    std::string name = Trimmed(text);
    if (name.empty()) {
        name = service->userData->PlayerName;
        if (YourNameInput) YourNameInput->SetText(name);
    }
    service->SetPlayerName(name);
}
