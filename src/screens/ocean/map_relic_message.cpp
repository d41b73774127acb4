/*
 * Offers the legend blades before a relic match and starts the match with one of them. Each
 * showing rebuilds the legend, owned and not-owned lists; shortly after, SetState makes sure the
 * cells exist and has each one set its own state. The starting buttons end in Play, which hands
 * the saved name and fish, with a blade and a map, to GameService. Trial data lives in the saved
 * Relic record and is changed here through UserDataService.
 */
#include "screens/ocean/map_relic_message.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "data/blade_data.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/ocean/item_blade_relic.h"
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

constexpr const char* kRelicMap = "relic";
constexpr const char* kVideoPlacement = "LegendWeapon_Trial";
// The random trial draws from the first legend blades of the content.
constexpr int kRandomTrialChoices = 4;

// Null unless both the service and its document exist, so callers need only one test before using
// userData.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void ButtonSound() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
}

void Play(const std::string& bladeId, const std::string& mapId) {
    GameService* game = FindService<GameService>();
    UserDataService* users = Users();
    if (!game || !users) return;
    const UserData& doc = *users->userData;
    game->PlayGame(doc.PlayerName, doc.FishIdSelected, bladeId, mapId);
}

}  // namespace

void MapRelicMessage::Bind(engine::Binder& bind) {
    bind.Field("vs", vs).Field("localizedText", localizedText).Field("board", board).Field("boardNext", boardNext);
    bind.Action("OnClickClose", &MapRelicMessage::OnClickClose);
    bind.Action("OnClickWatchVideo", &MapRelicMessage::OnClickWatchVideo);
    bind.Action("OnClickTry", &MapRelicMessage::OnClickTry);
    bind.Action("OnClickPlay", &MapRelicMessage::OnClickPlay);
    bind.Action("OnClickPlayAnotherMap", &MapRelicMessage::OnClickPlayAnotherMap);
}

bool MapRelicMessage::Show(const GUIParams& parameters) { return GUIBase::Show(parameters); }
void MapRelicMessage::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

// Splits the legend blades into owned and not owned. The legend list follows the config's order
// and stops at kMaxCells, so a legend blade beyond that lands in neither; the owned list follows
// the save's order. Without user data both split lists stay empty.
void MapRelicMessage::CheckOwnedLegendWeapon() {
    listBladeLegend.clear();
    listBladeLegendOwned.clear();
    listBladeLegendNotOwned.clear();
    auto config = GameConfigManager::instance();
    if (config && config->FishDataConfig)
        for (const BladeData& blade : config->FishDataConfig->BladeDatas)
            if (blade.ShopData.Rate == ItemRate::Legend && listBladeLegend.size() < kMaxCells)
                listBladeLegend.push_back(blade.Id);
    UserDataService* users = Users();
    if (!users) return;
    // A blade the saved list names twice is still one owned blade.
    for (const std::string& id : users->userData->listBladeUnlocked)
        if (Holds(listBladeLegend, id) && !Holds(listBladeLegendOwned, id)) {
            listBladeLegendOwned.push_back(id);
            isOwnedLegendWeapon = true;
        }
    for (const std::string& id : listBladeLegend)
        if (!Holds(listBladeLegendOwned, id)) listBladeLegendNotOwned.push_back(id);
    // Triggers once as many blades were tried as remain unowned. With five legend blades and two
    // owned, three tried entries are enough; with none unowned it triggers on every pass, as 0 >=
    // 0.
    if (users->userData->Relic.listBladeTried.size() >= listBladeLegendNotOwned.size()) users->ClearRelicTriedBlades();
    if (listBladeLegendOwned.size() > 8) isTryItem = true;
}

// The lists come before SetState because cells kept from an earlier showing would otherwise work
// from old ownership.
void MapRelicMessage::OnBeginShowing() {
    isTryItem = false;
    IDTryItem.clear();
    listBladeArray.clear();
    CheckOwnedLegendWeapon();
    Start(&MapRelicMessage::SetState);
}

void MapRelicMessage::OnFirstFrame() { CreateCells(); }

// Called from both the first frame and SetState: once cells exist, a further call does nothing.
// The lists are built again first because the legend list's length decides how many cells are
// made.
void MapRelicMessage::CreateCells() {
    if (!cells.empty()) return;
    isTryItem = false;
    IDTryItem.clear();
    listBladeArray.clear();
    CheckOwnedLegendWeapon();
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    for (std::size_t i = 0; i < listBladeLegend.size() && i < kMaxCells; ++i) {
        engine::Object* row = i < kCellsPerRow ? board.Get() : boardNext.Get();
        engine::Object* made = row ? library.InstantiateTemplate(itemBlade, row, true) : nullptr;
        ItemBladeRelic* cell = made ? made->GetComponent<ItemBladeRelic>() : nullptr;
        if (!cell) {
            engine::Log::Error("MapRelicMessage: the cell template '{}' gives no ItemBladeRelic", itemBlade);
            if (made) GetEngine().Destroy(made);
            return;
        }
        // Link and index are set before SetState runs on the cell: it reaches the lists through
        // message, and OnClickPlay finds the chosen slot by index 0.
        cell->message = this;
        cell->index = static_cast<int>(i);
        cells.emplace_back(cell);
    }
}

engine::Routine MapRelicMessage::SetState() {
    co_await engine::Wait::Seconds(0.01f);
    // The creation step has run by now; the cells are made here when it has not.
    CreateCells();
    UserDataService* users = Users();
    if (!users) co_return;
    // With neither an owned legend blade nor trial matches left, NoWeapon is picked here;
    // otherwise this routine switches nothing itself and goes straight to the cells.
    if (!isOwnedLegendWeapon && users->userData->Relic.TryMatchCount == 0) {
        SwitchState(NoWeapon);
        users->ClearRelicEndedTrial();
    }
    for (auto& cell : cells)
        if (cell) cell->SetState();
}

void MapRelicMessage::SwitchState(State state) {
    if (vs) vs->SetState(state);
    // Only Trial has text to fill: with two matches left the argument is "2". A missing switcher
    // does not stop the text.
    UserDataService* users = Users();
    if (state == Trial && localizedText && users)
        localizedText->SetArguments({std::to_string(users->userData->Relic.TryMatchCount)});
}

int MapRelicMessage::ShownState() const { return vs ? vs->State() : -1; }

void MapRelicMessage::OnBackKeyAndroid() { OnClickClose(); }

void MapRelicMessage::OnClickClose() {
    ButtonSound();
    // The ocean map queues the message; the other openers show it directly.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_MapRelicMessageHandler);
}

void MapRelicMessage::OnClickWatchVideo() {
    ButtonSound();
    // Each request replaces the pending one, so a double tap grants one trial; a
    // video closed early answers nothing and the button stays usable.
    auto ads = AdsManager::instance();
    if (!ads) return;
    ads->ShowRewardVideoAds(kVideoPlacement,
                            AdsManager::RewardedDone(this, [this](bool ok, const std::string&) { OnVideoDone(ok); }));
}

void MapRelicMessage::OnVideoDone(bool success) {
    if (!success) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    GrantRandomTrial();
}

void MapRelicMessage::GrantRandomTrial() {
    UserDataService* users = Users();
    if (!users || listBladeLegend.empty()) return;
    // Caps the draw at the list's length: with two legend blades, choices is 2. The result indexes
    // the list directly, so Range must stay below its upper bound. The list includes owned blades,
    // so one of those can be drawn.
    const int choices = std::min<int>(kRandomTrialChoices, static_cast<int>(listBladeLegend.size()));
    const int r = GetEngine().RandomSource().Get("menu").Range(0, choices);
    const std::string blade = listBladeLegend[static_cast<std::size_t>(r)];
    users->GrantRelicTrial(blade);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_MapRelicMessageHandler);
    Play(blade, kRelicMap);
}

void MapRelicMessage::OnClickTry() {
    ButtonSound();
    UserDataService* users = Users();
    if (!users) return;
    // A copy, so Play gets the id read here even if recording the play changes the Relic record.
    const std::string blade = users->userData->Relic.bladeTryId;
    if (blade.empty()) return;
    users->RecordRelicPlayBlade(blade, true);
    Play(blade, kRelicMap);
}

void MapRelicMessage::OnClickPlay() {
    ButtonSound();
    UserDataService* users = Users();
    if (!users) return;
    const std::string selected = users->userData->BladeIdSelected;
    users->RecordRelicPlayBlade(selected, false);
    // The saved selection is played only if it is an owned legend blade. Any other falls through
    // to cell 0, and if that cell has no id no match starts.
    if (Holds(listBladeLegendOwned, selected)) return Play(selected, kRelicMap);
    // The chosen slot's blade: bought or chosen in this showing, or placed there.
    for (auto& cell : cells)
        if (cell && cell->index == 0 && !cell->id.empty()) return Play(cell->id, kRelicMap);
}

void MapRelicMessage::OnClickPlayAnotherMap() {
    ButtonSound();
    UserDataService* users = Users();
    if (!users) return;
    std::string map = users->userData->Relic.lastMapIdSelected;
    // Covers a save with no last map yet. The blade below is the saved selection as it stands,
    // without the legend check of OnClickPlay.
    if (map.empty()) map = "default";
    Play(users->userData->BladeIdSelected, map);
}
