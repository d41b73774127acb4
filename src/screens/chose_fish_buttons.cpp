// The home screen's buttons: Play and the places it leads to.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_no_ads_confirm_popup.h"
#include "offers/wellcome_newbie_popup.h"
#include "save/user_data_service.h"
#include "screens/home_links.h"
#include "services/analytics/analytic_service.h"
#include "services/leaderboard_manager.h"

#include <cmath>
#include <string_view>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Without a GUI manager the press is dropped quietly, so the button handlers need no check of
// their own before calling this.
void Open(int view, const GFramework::GUI::GUIParams& parameters = {}) {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(view, parameters);
}

void PressSound() {
    if (auto coordinator = GameService::instance()) coordinator->PlayBtnPress();
}

// Blank or empty text gives an empty string, which the callers test for. For " Blue " the first
// kept character is at 1 and the last at 4, so 4 - 1 + 1 = 4 characters are copied.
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
// Several buttons may share a view, and each needs its own row: a button left out of the table
// stays visible even when its view has no handler.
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
};

}  // namespace

// Hides each listed button whose view has no handler, or all of them when there is no GUI manager.
// It never shows one, so a rule that shows a button later, as ShowReviveCharmButton can, brings it
// back.
void ChoseFish::HideUnbuiltDestinations() {
    auto gui = GUIManagerBase::instance();
    for (const Destination& d : kDestinations)
        if (!gui || !gui->Handler(d.view)) SetShown(this->*d.element, false);
}

void ChoseFish::OnPlayClicked() {
    PressSound();
    auto service = UserDataService::instance();
    // Only the relic map with its tutorial finished gets the message first. With IsCanPlayGame
    // true the match starts as well, right after the message is opened.
    if (service->GetMapIdSelected() == "relic" && service->userData->Relic.isFinishTutorial) {
        Open(GUIName::GUI_MapRelicMessageHandler);
        // While the flag is off the relic message's own buttons start the match.
        if (!HomeLinks::IsCanPlayGame()) return;
    }
    PlayGame();
}

// Starts the match for both the Play button and the try-skin flow. The latter must set
// isUseTrySkin, and bladeId if it swaps the blade, before calling, because both are read here.
void ChoseFish::PlayGame() {
    auto service = UserDataService::instance();
    // This fills the carousel list, which CurrentCarouselFish reads below; on an empty list that
    // would return an empty id.
    RefreshFishRender();
    // The default goes into the field before the name is read from it below, so a blank field
    // starts the match as "Player1". A view without the field uses the saved name instead.
    if (YourNameInput && Trimmed(YourNameInput->Text()).empty()) YourNameInput->SetText("Player1");
    std::string fish = service->userData->FishIdSelected;
    // The lent fish replaces the selected one for this call only, since FishIdSelected is not
    // written. An empty carousel id falls back to the selected fish.
    if (service->isUseTrySkin && !CurrentCarouselFish().empty()) {
        fish = CurrentCarouselFish();
        AnalyticService::Instance()->TrySkin(fish);
    }
    std::string name = YourNameInput ? Trimmed(YourNameInput->Text()) : service->userData->PlayerName;
    GameService::Instance()->PlayGame(name, fish, bladeId, service->GetMapIdSelected());
}

// A negative tab makes the press sound and opens nothing.
void ChoseFish::OnClickOpenShop(int tab) {
    PressSound();
    if (tab < 0) return;
    // The shop gets the way back as a callback, because this view is hidden next and
    // OnClickCloseShop has to show it again.
    HomeLinks::OpenShop(tab, engine::Callback<>(this, [this] { OnClickCloseShop(); }));
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    auto service = UserDataService::instance();
    // The mark is for early players who open tab 2: a progression index of 2 gives 3 and passes,
    // an index of 3 gives 4 and does not. It is saved at once.
    if (tab == 2 && service->userData->CurrentIndexProgression + 1 <= 3) {
        service->MarkShopIAPShown();
        service->Save(true);
    }
}

void ChoseFish::OnClickCloseShop() {
    PressSound();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // Home is shown before the shop is hidden, so a view is up throughout. The carousel is then
    // rebuilt from the save as it stands after the visit.
    gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    gui->HideGUI(GUIName::GUI_ShopHandler);
    RefreshFishRender();
}

void ChoseFish::OnMapOceanClicked() {
    PressSound();
    HomeLinks::OpenOceanMap();
}

void ChoseFish::OnClickSetting() {
    PressSound();
    Open(GUIName::GUI_SettingHandler);
}

void ChoseFish::OnClickLeaderboard() {
    PressSound();
    // The flag is cleared before the view opens, so the leaderboard already finds it false while
    // showing.
    if (auto board = LeaderboardManager::instance()) board->isNeedUpPoint = false;
    Open(GUIName::GUI_LeaderboardHandler);
}

void ChoseFish::OnClickChristmas() {
    PressSound();
    Open(GUIName::GUI_ChristmasEventHandler);
    AnalyticService::Instance()->HomeClickBp();
}

void ChoseFish::OnClickMidAutumnBanner() {
    PressSound();
    Open(GUIName::GUI_MidAutumnEventHandler);
}

void ChoseFish::OnclickHelloChrismasDiscount() {
    PressSound();
    Open(GUIName::GUI_ChristmasHappyPopupHandler);
}

void ChoseFish::OnNewbiePackClicked() {
    PressSound();
    // Both newbie buttons open the same popup; IsDiscount alone tells it which offer was pressed.
    WellcomeNewbiePopup::Data data;
    data.IsDiscount = false;
    Open(GUIName::GUI_WellcomeNewbiePopupHandler, {data});
}

void ChoseFish::OnNewbieDiscountPackClicked() {
    PressSound();
    WellcomeNewbiePopup::Data data;
    data.IsDiscount = true;
    Open(GUIName::GUI_WellcomeNewbiePopupHandler, {data});
}

void ChoseFish::OnClickMegaBtn() {
    PressSound();
    Open(GUIName::GUI_MegaPopupHandler);
}

void ChoseFish::OnClickCoinPlus() {
    PressSound();
    Open(GUIName::GUI_CoinPackOfferHandler);
}

void ChoseFish::OnClickDiamondPlus() {
    PressSound();
    Open(GUIName::GUI_DiamondPackOfferHandler);
}

void ChoseFish::OnClickReviveCharmIcon() {
    PressSound();
    Open(GUIName::GUI_ReviveCharmPopupHandler);
}

void ChoseFish::OnClickVurozurazBanner() {
    PressSound();
    Open(GUIName::GUI_VurozurazOfferHandler);
}

void ChoseFish::OnClickXmasIcon() {
    // Goes through the popup queue instead of opening directly like the other buttons.
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
}

void ChoseFish::OnClickShowPopUpItem() {
    // Nothing sets the flag, so the button only says the items are not ready.
    if (isHaveItemReceive) {
        Open(GUIName::GUI_PopupReceiveItemWaitingHandler);
        return;
    }
    if (!textItemNotReady || !btnReceiveItemWaiting) return;
    auto& tweens = GetEngine().Tweens();
    // A second tap may come while the note still rises or fades. The old tweens must end first, or
    // they would fight the new ones over position and alpha.
    tweens.Kill(textItemNotReady.Get());
    SetShown(textItemNotReady, true);
    // One world unit is a hundred canvas units here, as for the fish models.
    float canvasUnit = glm::length(glm::vec3(GetObject().WorldMatrix()[1]));
    glm::vec3 start = btnReceiveItemWaiting->WorldPosition();
    start.y += 100 * canvasUnit;
    textItemNotReady->SetWorldPosition(start);
    auto* group = textItemNotReady->GetComponent<engine::CanvasGroup>();
    // An earlier fade leaves alpha at 0, so it is restored before the note is shown again.
    if (group) group->alpha = 1;
    engine::Ref<engine::Object> note = textItemNotReady;
    float rise = 50 * canvasUnit;
    tweens.Progress(note.Get(), 0.5, [note, start, rise](float p) {
        if (note) note->SetWorldPosition({start.x, start.y + rise * p, start.z});
    });
    // The fade runs three times as long as the rise. Linear easing hands p over unchanged, so the
    // power below is the only curve.
    tweens.Progress(note.Get(), 1.5, [note, group](float p) {
        // An ease-in over five powers: the note stays, then fades quickly.
        float faded = std::pow(p, 5.0f);
        // At p = 0.5 faded is about 0.03 and alpha 0.97; at p = 0.9 they are about 0.59 and 0.41.
        // The note is tested first because group is a plain pointer to one of its components.
        if (note && group) group->alpha = 1 - faded;
    }).SetEase(engine::Ease::Linear);
}

void ChoseFish::OnClickNoAds() {
    IAPNoAdsConfirmPopup::Data data;
    // Once the pack is obtained the no-ads button goes and the purchase is reported.
    data.onSuccess = engine::Callback<>(this, [this] {
        ApplyNoAdsRule();
        AnalyticService::Instance()->RemoveAdsHome();
    });
    Open(GUIName::GUI_IAPNoAdsConfirmHandler, {data});
}

void ChoseFish::OnClickEditFishName() {
    if (YourNameInput) YourNameInput->ActivateInputField();
}

// A blank edit puts the saved name back in the field, so the stored name is never replaced by an
// empty one. Otherwise the trimmed text is stored.
void ChoseFish::OnFishNameFisnishEdit(const std::string& text) {
    auto service = UserDataService::instance();
    std::string name = Trimmed(text);
    if (name.empty()) {
        name = service->userData->PlayerName;
        if (YourNameInput) YourNameInput->SetText(name);
    }
    service->SetPlayerName(name);
}
