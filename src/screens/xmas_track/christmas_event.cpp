/*
 * Shows the event's reward rows in a recycling grid, together with the ticket buttons and the
 * energy count. Each showing reloads the rows from the config and sets the grid up once, later
 * only refreshing it; the list is then moved to the row for the player's level. The end of showing
 * may bring up the energy offer, and the end of hiding may lead on to the ocean map. A watched
 * video refills energy and redraws the count. The day counter stands apart and keeps its start
 * date in the player prefs.
 */
#include "screens/xmas_track/christmas_event.h"

#include "app/game_service.h"
#include "app/views/message_popup.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/shown.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/date_text.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/ocean_tutorial.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <optional>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

constexpr const char* kDayUserPlayedChristmasEvent = "DAY_USER_PLAYED_CHRISTMAS_EVENT";

// The first day as this run knows it, and the stored text it was read from, so
// a store that changed under it (another profile) is read again.
std::optional<engine::SystemTime> firstDay;
// Held next to firstDay so that a date is parsed again only when the stored text differs from this
// one.
std::string firstDayText;

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

}  // namespace

// Gives the days since the first call that found no stored date. That call stores today's date and
// counts from the present moment, so it returns zero.
double ChristmasEvent::DayUserPlayedChristmasEvent() {
    engine::SystemTime now = engine::Engine::Current().Date().UtcNow();
    if (!PlayerPrefsHelper::HasKey(kDayUserPlayedChristmasEvent)) {
        firstDay = now;
        firstDayText = DateText::FormatDate(now);
        PlayerPrefsHelper::SetString(kDayUserPlayedChristmasEvent, firstDayText);
        PlayerPrefsHelper::Save();
    } else {
        std::string text = PlayerPrefsHelper::GetString(kDayUserPlayedChristmasEvent);
        if (!firstDay || text != firstDayText) {
            auto parsed = DateText::ParseDate(text);
            // Text that can't be parsed counts as a start at today's midnight. The stored text
            // isn't rewritten, and this start holds for the run as long as that text stays the
            // same.
            firstDay = parsed ? parsed->time : DateText::Midnight(now);
            firstDayText = text;
        }
    }
    double days = DateText::DaysBetween(*firstDay, now);
    engine::Log::Info("====> DayUserPlayedChristmasEvent:: {}", days);
    return days;
}

void ChristmasEvent::Bind(engine::Binder& bind) {
    bind.Field("christmasView", christmasView).Field("btnTicket", btnTicket).Field("btnTicketFake", btnTicketFake);
    bind.Field("btnBuyEnergy", btnBuyEnergy).Field("txtEnergy", txtEnergy);
    bind.Optional("txtCountDown", txtCountDown).Optional("txtExpire", txtExpire);
    bind.Action("OnCloseClicked", &ChristmasEvent::OnCloseClicked);
    bind.Action("OnTicketClicked", &ChristmasEvent::OnTicketClicked);
    bind.Action("OnBuyEnergyClicked", &ChristmasEvent::OnBuyEnergyClicked);
}

void ChristmasEvent::ShowEnergy() {
    UserDataService* users = Users();
    if (!users) return;
    // Energy can be bought only once it has run out: 3 of 10 shows "3/10" and no button, 0 of 10
    // shows "0/10" with it.
    engine::SetShown(btnBuyEnergy, users->userData->CurrentEnergy <= 0);
    if (txtEnergy)
        txtEnergy->SetText(std::to_string(users->userData->CurrentEnergy) + "/" + std::to_string(users->userData->MaxEnergy));
}

bool ChristmasEvent::Show(const GUIParams& parameters) {
    UserDataService* users = Users();
    bool ticket = users && users->userData->IsBuyXmasTicket;
    // Exactly one of the two ticket buttons shows; without user data it is the one for players who
    // have no ticket.
    engine::SetShown(btnTicket, !ticket);
    engine::SetShown(btnTicketFake, ticket);
    ShowEnergy();
    Init();
    return GUIBase::Show(parameters);
}

void ChristmasEvent::Init() {
    auto config = GameConfigManager::instance();
    // Reloaded on each showing and before the count is taken, since MakeCell indexes this same
    // list. Without a config the list is empty.
    listChristmasEventItemData = config ? config->FishDataConfig->ChrismasEventItemDatas : std::vector<ChrismasEventItemData>{};
    if (!christmasView) return;
    int count = static_cast<int>(listChristmasEventItemData.size());
    // The grid takes its cell callback only once. Later showings pass the new count and then
    // refresh, so that cells already on screen pick up changed rows.
    if (!isInit) {
        christmasView->Init(count, this, [this](engine::RecyclingGrid& grid, int index, int, int) { return MakeCell(grid, index); });
        isInit = true;
    } else {
        christmasView->SetCount(count, false);
        christmasView->RefreshShown();
    }
}

engine::RecyclingGridItem* ChristmasEvent::MakeCell(engine::RecyclingGrid& grid, int index) {
    // Returns null for an index outside the list, so the row lookup below stays in range.
    if (index < 0 || index >= static_cast<int>(listChristmasEventItemData.size())) return nullptr;
    engine::RecyclingGridItem* item = grid.NewItem(kCellTemplate);
    if (!item) {
        engine::Log::Error("Item: {}", kCellTemplate);
        return nullptr;
    }
    // The template has to carry a GUI_ItemChrismaxEvent; with another item type the cast gives
    // null, and the row is logged and left out.
    auto* cell = dynamic_cast<GUI_ItemChrismaxEvent*>(item);
    if (!cell) {
        engine::Log::Error("item script: {}", item->GetObject().name);
        return nullptr;
    }
    const ChrismasEventItemData& row = listChristmasEventItemData[index];
    // Cells are reused for other rows as the list scrolls, so the id and the unlock data are both
    // replaced before Reload.
    cell->ID = row.Id;
    cell->mItemData = row.requireUnlock;
    cell->Reload();
    return cell;
}

void ChristmasEvent::OnBeginShowing() {
    UserDataService* users = Users();
    // Show has already run Init by now, so the grid knows its row count when it is asked to move.
    if (christmasView && users) christmasView->MoveToIndex(OpeningRow(users->userData->CurrentLvChrismasEventProgression));
    GUIBase::OnBeginShowing();
}

void ChristmasEvent::OnEndShowing() {
    GUIBase::OnEndShowing();
    UserDataService* users = Users();
    // With no energy left, a roll below 30 out of 100 opens the offer, so roughly three showings
    // in ten bring it up.
    if (users && users->userData->CurrentEnergy <= 0 && GetEngine().Random("offers").Range(0, 100) < 30)
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_OfferEnergyHandler);
}

void ChristmasEvent::OnEndHidding() {
    GUIBase::OnEndHidding();
    UserDataService* users = Users();
    auto gui = GUIManagerBase::instance();
    // The ocean map follows only while it is active for the player and its tutorial is unfinished.
    if (!users || !gui || !users->userData->IsActiveMapOcean || MapOcean::IsFinishTutorial()) return;
    OceanTutorial::Placement placement = OceanTutorial::Placement::Home;
    // The placement tells the map which screen lies underneath. Home is assumed when neither
    // result screen is shown.
    if (gui->IsShowed(GUIName::GUI_EndGameV2Handler)) placement = OceanTutorial::Placement::EndGame;
    else if (gui->IsShowed(GUIName::GUI_EndGameEndlessHandler)) placement = OceanTutorial::Placement::EndGame_Endless;
    gui->ShowGUI(GUIName::GUI_MapOceanHandler, {placement});
}

void ChristmasEvent::OnCloseClicked() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_ChristmasEventHandler)) return;
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    gui->HideGUI(GUIName::GUI_ChristmasEventHandler);
}

void ChristmasEvent::OnTicketClicked() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    UserDataService* users = Users();
    // A player who already has the ticket hears the button sound and nothing opens.
    if (users && !users->userData->IsBuyXmasTicket)
        if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_ChristmasTicketPopupHandler);
}

void ChristmasEvent::OnBuyEnergyClicked() {
    if (auto* game = engine::Engine::Current().FindComponent<GameService>()) game->PlayBtnPress();
    // One video at a time: a second tap while it plays asks for nothing more.
    if (watching_) return;
    watching_ = true;
    AdsManager::Instance()->ShowRewardVideoAds(
        "Plus_Energy_By_AD", AdsManager::RewardedDone(this, [this](bool success, const std::string&) {
            // Cleared before any of the returns below, so a failed video or missing user data
            // doesn't block the next tap.
            watching_ = false;
            if (!success) {
                AdsManager::ShowNoAdWarning();
                return;
            }
            UserDataService* users = Users();
            if (!users) return;
            users->RefillChristmasEnergy(25);
            if (auto analytics = AnalyticService::instance()) analytics->WatchAdsEnergy();
            // This same refill also answers the energy offer, so the offer is hidden if it is up.
            if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_OfferEnergyHandler);
            // Read again after the refill, so the count is current and the buy button goes away
            // once energy is above zero.
            ShowEnergy();
        }));
}
