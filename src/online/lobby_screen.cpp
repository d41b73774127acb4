/*
 * Runs the online lobby, where the player names the fish, picks a region, and creates or joins a
 * room through MultiplayerManager. Show prepares the view and joins the lobby. A room request puts
 * up the spinner, and its callback lands in OnFinishCreateRoom or OnFinishJoinRoom, which take the
 * spinner down and either tell the opener or show a short message. The tutorial, the shop and the
 * room-name box hide the fish render while they are up, and closing them brings it back.
 */
#include "online/lobby_screen.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/player_pref_keys.h"
#include "online/change_region_popup.h"
#include "online/multiplayer_manager.h"
#include "online/online_text.h"
#include "online/ping_server_update.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/online_tutorial_popup.h"
#include "screens/shop/shop_screen.h"
#include "services/locale/location_service.h"

#include <random>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    // Blank text ends here, as substr would throw for npos.
    if (first == std::string::npos) return {};
    // The length counts both ends: in "  Ann " the name spans 2 to 4, so 4 - 2 + 1 gives 3.
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}
void Shown(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void RegionItem::Init(const std::string& id) {
    RegionID = id;
    if (RegionName) RegionName->SetKey("ID_LOBBY_REGION_" + id);
}

void LobbyScreen::Bind(engine::Binder& bind) {
    bind.Field("RoomName", RoomName).Field("YourNameInput", YourNameInput).Field("EnterRoomNameGO", EnterRoomNameGO);
    bind.Field("FishRenderImg", FishRenderImg).Field("FishImage", FishImage).Field("BladeImage", BladeImage);
    bind.Field("txtRank", txtRank).Field("msgGO", msgGO).Field("msgTxt", msgTxt);
    bind.Field("RegionNameText", RegionNameText).Field("PingText", PingText).Field("BtnSelectRegion", BtnSelectRegionGo);
    bind.Action("OnClickCreate", &LobbyScreen::OnClickCreate);
    bind.Action("OnClickOpenJoinRoom", &LobbyScreen::OnClickOpenJoinRoom);
    bind.Action("OnClickJoinRoom", &LobbyScreen::OnClickJoinRoom);
    bind.Action("OnClickCloseJoinRoom", &LobbyScreen::OnClickCloseJoinRoom);
    bind.Action("OnClickJoinRandom", &LobbyScreen::OnClickJoinRandom);
    bind.Action("OnClickExist", &LobbyScreen::OnClickExist);
    bind.Action("OnClickFishShop", &LobbyScreen::OnClickFishShop);
    bind.Action("OnClickBladeShop", &LobbyScreen::OnClickBladeShop);
    bind.Action("OnClickEditFishName", &LobbyScreen::OnClickEditFishName);
    bind.Action("OnClickChangeRegion", &LobbyScreen::OnClickChangeRegion);
    bind.Action("OnFishNameFinishUpdate", &LobbyScreen::OnFishNameFinishUpdate);
}

void LobbyScreen::ShowSpinner() {
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
}
void LobbyScreen::HideSpinner() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

bool LobbyScreen::Show(const GFramework::GUI::GUIParams& parameters) {
    // A showing without a record keeps the last one, so its callbacks stay in use.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    // The region component is found or added on the first showing and reused later.
    // ReloadRegionItem, called further down, needs it and the ping component to be in place.
    if (BtnSelectRegionGo && !BtnSelectRegion) {
        BtnSelectRegion = BtnSelectRegionGo->GetComponent<RegionItem>();
        if (!BtnSelectRegion) BtnSelectRegion = BtnSelectRegionGo->AddComponent<RegionItem>();
        BtnSelectRegion->RegionName = RegionNameText;
    }
    if (PingText && !PingUpdated) {
        PingUpdated = PingText->GetObject().GetComponent<PingServerUpdate>();
        if (!PingUpdated) PingUpdated = PingText->GetObject().AddComponent<PingServerUpdate>();
        PingUpdated->pingText = PingText;
    }
    // Goes up before the join is asked for, because the join's callback takes it down and must not
    // come first.
    ShowSpinner();
    RefreshFishRender();
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;
    if (YourNameInput) YourNameInput->SetText(doc.PlayerName);
    // The stored index starts at 0, so index 0 reads as rank 1.
    if (txtRank) txtRank->SetText(std::to_string(doc.CurrentIndexProgression + 1));
    Shown(EnterRoomNameGO, false);
    Shown(msgGO, false);
    GameConfigManager& config = *GameConfigManager::Instance();
    // The context carries the player's progress and unlocks to the bot pick. Its config pointers
    // are borrowed from the config manager, which keeps ownership.
    BotAppearContext context;
    context.fishData = config.FishDataConfig.get();
    context.fishAssets = config.FishAssetsConfig.get();
    context.currentIndexProgression = doc.CurrentIndexProgression;
    context.isFishUnlocked = [users](const std::string& id) { return users->IsFishUnlocked(id); };
    config.BotLevelConfig->RandomBotAppear(users->UserPlayedCount(), context);
    if (auto location = LocationService::instance()) config.BotNameConfig->RandomNewBotName(location->GetCountryCode());
    if (auto manager = MultiplayerManager::instance()) manager->OnClickJoinLobby(this, [this] { HideSpinner(); });
    if (data && !data->ForceLeaveMsg.empty()) ShowMessage(OnlineMessage(data->ForceLeaveMsg), 3);
    ReloadRegionItem();
    return GUIBase::Show(parameters);
}

void LobbyScreen::OnEndShowing() {
    const UserData& doc = *UserDataService::Instance()->userData;
    // A nonzero preference means the tutorial was already shown, and a player not active online
    // does not get it yet.
    if (!doc.IsActiveOnline || PlayerPrefsHelper::GetInt(PlayerPrefKeys::isFinishTutorialOnline, 0) != 0) return;
    auto gui = GUIManagerBase::instance();
    // Without a handler the preference stays unset, so a later showing can still try.
    if (!gui || !gui->Handler(GUIName::GUI_OnlineTutorialHandler)) return;
    OnlineTutorialPopup::Data tutorial;
    tutorial.OnClose = engine::Callback<>(this, [this] {
        Shown(FishRenderImg, true);
        RefreshFishRender();
    });
    gui->ShowGUI(GUIName::GUI_OnlineTutorialHandler, {tutorial});
    Shown(FishRenderImg, false);
    // Set on opening, not on closing, so a tutorial cut short does not come back.
    PlayerPrefsHelper::SetInt(PlayerPrefKeys::isFinishTutorialOnline, 1);
    PlayerPrefsHelper::Save();
}

void LobbyScreen::OnBackKeyAndroid() {
    // Back first closes the room-name box; only when that is not up does it leave the lobby.
    if (EnterRoomNameGO && EnterRoomNameGO->ActiveSelf())
        OnClickCloseJoinRoom();
    else
        OnClickExist();
}

void LobbyScreen::RefreshFishRender() {
    const UserData& doc = *UserDataService::Instance()->userData;
    const FishAssetsConfig& assets = *GameConfigManager::Instance()->FishAssetsConfig;
    if (const FishAsset* fish = assets.FindFishAssetById(doc.FishIdSelected); fish && FishImage)
        FishImage->SetSprite(fish->Img);
    if (const BladeAsset* blade = assets.FindBladeAssetById(doc.BladeIdSelected); blade && BladeImage)
        BladeImage->SetSprite(blade->Img);
}

std::string LobbyScreen::NewRoomCode() {
    static std::random_device device;
    // Both ends are included, so each of the MaxRoomName places gets one of the first ten glyphs.
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    for (int i = 0; i < MaxRoomName; ++i) code.push_back(glyphs[digit(device)]);
    return code;
}

void LobbyScreen::OnClickCreate() {
    std::string code = NewRoomCode();
    ShowSpinner();
    if (auto manager = MultiplayerManager::instance())
        manager->OnClickCreateRoom(code, engine::Callback<bool, int>(this, [this](bool ok, int c) { OnFinishCreateRoom(ok, c); }));
}

void LobbyScreen::OnFinishCreateRoom(bool success, int code) {
    if (success) {
        // The opener hears of the room while the spinner is still up, and the spinner goes
        // afterwards.
        if (data) data->OnFinishCreateRoom();
        HideSpinner();
        return;
    }
    HideSpinner();
    // A code of -1 picks the connection text and any other the generic one; both get the code as
    // their argument, so 5 gives the generic text with "5".
    ShowMessage(OnlineMessage(code == -1 ? "ID_GUI_LOBBY_CREATE_CONNECTION_FAIL" : "ID_GUI_LOBBY_CREATE_GENERIC_FAIL",
                              std::to_string(code)),
                3);
}

void LobbyScreen::OnClickOpenJoinRoom() {
    Shown(EnterRoomNameGO, true);
    // A code typed last time is cleared on each opening.
    if (RoomName) RoomName->SetText("");
    Shown(FishRenderImg, false);
}

void LobbyScreen::OnClickCloseJoinRoom() {
    Shown(EnterRoomNameGO, false);
    Shown(FishRenderImg, true);
}

void LobbyScreen::OnClickJoinRoom() {
    ShowSpinner();
    // Closing only hides the box, so its text can still be read on the next line.
    OnClickCloseJoinRoom();
    std::string code = RoomName ? Trim(RoomName->Text()) : std::string();
    // A blank entry ends as failure -1 without asking the manager.
    if (code.empty()) {
        HideSpinner();
        OnFinishJoinRoom(false, -1);
        return;
    }
    // The cast matters because tolower is undefined for a negative char other than EOF. "AB3"
    // becomes "ab3".
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto manager = MultiplayerManager::instance())
        manager->OnClickJoinRoom(code, engine::Callback<bool, int>(this, [this](bool ok, int c) { OnFinishJoinRoom(ok, c); }));
}

void LobbyScreen::OnFinishJoinRoom(bool success, int code) {
    if (success) {
        // Joining uses the same opener callback as creating, since either way the player is now in
        // a room.
        if (data) data->OnFinishCreateRoom();
        HideSpinner();
        return;
    }
    HideSpinner();
    ShowMessage(OnlineMessage(code == -1 ? "ID_GUI_LOBBY_JOIN_CONNECTION_FAIL" : "ID_GUI_LOBBY_JOIN_GENERIC_FAIL",
                              std::to_string(code)),
                3);
}

void LobbyScreen::OnClickJoinRandom() {
    ShowSpinner();
    if (auto manager = MultiplayerManager::instance())
        manager->OnClickJoinRandomRoom("", engine::Callback<bool, int>(this, [this](bool ok, int c) { OnFinishJoinRoom(ok, c); }));
}

void LobbyScreen::OnClickExist() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LobbyHandler);
    if (data) data->OnLeaveOnlineLobby();
}

void LobbyScreen::OpenShop(int index) {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    ShopScreen::Data shop;
    shop.ShopIndex = index;
    // The player may have picked another fish or blade in the shop, so both images are read again
    // on return.
    shop.OnHome = engine::Callback<>(this, [this] {
        Shown(FishRenderImg, true);
        RefreshFishRender();
    });
    Shown(FishRenderImg, false);
    gui->ShowGUI(GUIName::GUI_ShopHandler, {shop});
}

void LobbyScreen::OnClickFishShop() { OpenShop(0); }
void LobbyScreen::OnClickBladeShop() { OpenShop(1); }

void LobbyScreen::OnClickEditFishName() {
    if (YourNameInput) YourNameInput->ActivateInputField();
}

void LobbyScreen::OnFishNameFinishUpdate(const std::string& text) {
    engine::Log::Info("===> OnFishNameFinishUpdate:: {}", text);
    auto users = UserDataService::Instance();
    std::string name = Trim(text);
    // A blank name is not kept: the saved one goes back into the field and is passed on below.
    if (name.empty()) {
        name = users->userData->PlayerName;
        if (YourNameInput) YourNameInput->SetText(name);
    }
    users->SetPlayerName(name);
}

void LobbyScreen::OnClickChangeRegion() {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // Stays hidden until ReloadRegionItem, which the chooser's OnClose runs, shows it again.
    if (BtnSelectRegionGo) BtnSelectRegionGo->SetActive(false);
    ChangeRegionPopup::Data region;
    region.OnClose = engine::Callback<>(this, [this] { ReloadRegionItem(); });
    gui->ShowGUI(GUIName::GUI_ChangeRegionHandler, {region});
}

void LobbyScreen::ReloadRegionItem() {
    if (BtnSelectRegion) BtnSelectRegion->Init(PlayerPrefsHelper::GetString(PlayerPrefKeys::LastRegionSelected, ""));
    if (PingUpdated) PingUpdated->UpdateServer();
    if (BtnSelectRegionGo) BtnSelectRegionGo->SetActive(true);
}

void LobbyScreen::ShowMessage(const std::string& text, double seconds) {
    SetPlainText(msgTxt.Get(), text);
    Shown(msgGO, true);
    // Each message takes a new serial. With one shown at 0 and another at 2 seconds, both for 3,
    // the first routine wakes at 3, finds a newer serial and leaves the message up; the second
    // hides it at 5.
    Start(&LobbyScreen::IHideMessage, ++messageSerial_, seconds);
}

engine::Routine LobbyScreen::IHideMessage(int serial, double seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    if (serial == messageSerial_) Shown(msgGO, false);
}
