/*
 * Runs the room screen from the member list. Show fills the list from the client and registers
 * listeners; each later update replaces it and runs RefreshTotalPlayerInRoom, which hands every
 * seat its member or none and switches the play and ready controls by role. Clicks go out through
 * MultiplayerManager as player properties or room events. Leaving and being kicked both exit the
 * room first, then call the owner's callback, then hide the screen, and Hide takes the listeners
 * off again.
 */
#include "online/room_screen.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "online/multiplayer_manager.h"
#include "online/online_text.h"
#include "platform/room_clipboard.h"
#include "save/user_data_service.h"
#include "screens/shop/shop_screen.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {
// Accepts an empty reference, so a layout that lacks one of the named objects simply shows nothing
// there.
void Shown(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
// A member who has not yet published the property, or published it with another type, counts as
// not ready.
bool ReadyOf(const platform::RoomMember& m) {
    const bool* ready = platform::RoomGet<bool>(m.props, ServerCallback::HashtableReadyStatus);
    return ready && *ready;
}
// Blanks inside the text stay: "  Big Fish " becomes "Big Fish". A text of blanks alone gives an
// empty string, which the early return handles before npos could reach substr.
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}
}  // namespace

// Takes the member by value and keeps its own copy, so the seat does not depend on the screen's
// list staying alive. An empty optional means a free seat.
void PlayerInRoom::Init(std::optional<platform::RoomMember> member) {
    PlayerData = std::move(member);
    RefreshPlayerData();
}

// Redraws the whole seat from PlayerData. Seats are reused as members come and go, so each branch
// sets both what it shows and what it hides; a switch left out would keep the state of the seat's
// last occupant.
void PlayerInRoom::RefreshPlayerData() {
    auto client = MultiplayerManager::Client();
    bool iAmMaster = client && client->IsMasterClient();
    if (!PlayerData) {
        Shown(ReadyNull, true);
        Shown(KickBtn, false);
        Shown(ReadyToggle, false);
        Shown(ReadyHost, false);
        SetPlainText(PlayerName.Get(), "....");
        if (ImgFish) ImgFish->GetObject().SetActive(false);
        Shown(ImgDefault, true);
        return;
    }
    Shown(ReadyNull, false);
    Shown(ImgDefault, false);
    SetPlainText(PlayerName.Get(), PlayerData->nickName);
    if (auto* fish = platform::RoomGet<std::string>(PlayerData->props, ServerCallback::HashtableFishID))
        if (const FishAsset* asset = GameConfigManager::Instance()->FishAssetsConfig->FindFishAssetById(*fish))
            CurrentFishData = *asset;
    if (ImgFish) {
        // Without a record or a picture name the image is hidden rather than given an empty
        // sprite.
        bool shown = CurrentFishData && !CurrentFishData->Img.empty();
        ImgFish->GetObject().SetActive(shown);
        if (shown) ImgFish->SetSprite(CurrentFishData->Img);
    }
    // The master has a host mark in place of a ready toggle, and no kick button even on his own
    // screen.
    if (PlayerData->isMaster) {
        Shown(ReadyToggle, false);
        Shown(ReadyHost, true);
        Shown(KickBtn, false);
    } else {
        Shown(ReadyToggle, true);
        Shown(ReadyTick, ReadyOf(*PlayerData));
        Shown(ReadyHost, false);
        // Offers the kick only when the local player is master; the guard refuses the event from
        // others anyway.
        Shown(KickBtn, iAmMaster);
    }
}

// Only asks for the kick. The event goes to all receivers with the user id as its one value, and
// the client whose id matches leaves by itself in RoomScreen::OnHostKick.
void PlayerInRoom::OnKickClick() {
    if (!PlayerData) return;
    if (auto manager = MultiplayerManager::instance())
        manager->RaiseEventWithContent(RoomEventCode::HostForceLeaveEventCode, {platform::RoomValue(PlayerData->userId)},
                                       platform::RoomReceivers::All);
}

// The strings are the names by which the layout refers to these fields and actions, so renaming
// one here means renaming it there too.
void RoomScreen::Bind(engine::Binder& bind) {
    bind.Field("btnPlay", btnPlay).Field("ToggleReady", ToggleReady).Field("ToggleReadyTxt", ToggleReadyTxt);
    bind.Field("PlayerInRoomParent", PlayerInRoomParent).Field("RoomName", RoomName).Field("YourNameInput", YourNameInput);
    bind.Field("txtRank", txtRank).Field("msgGO", msgGO).Field("msgTxt", msgTxt);
    bind.Action("OnClickRoomName", &RoomScreen::OnClickRoomName);
    bind.Action("OnClickPlay", &RoomScreen::OnClickPlay);
    bind.Action("OnClickToggleReady", &RoomScreen::OnClickToggleReady);
    bind.Action("OnClickShopFish", &RoomScreen::OnClickShopFish);
    bind.Action("OnClickShopBlade", &RoomScreen::OnClickShopBlade);
    bind.Action("OnClickEditFishName", &RoomScreen::OnClickEditFishName);
    bind.Action("OnFishNameFinishUpdate", &RoomScreen::OnFishNameFinishUpdate);
    bind.Action("OnMyPlayerLeaveRoom", &RoomScreen::OnMyPlayerLeaveRoom);
}

// Turns each child of the parent object into a seat, so the layout sets the number of seats. It
// runs on each Show, and the filled list keeps it from adding the components twice.
void RoomScreen::BuildSeats() {
    if (!ListPlayerItem.empty() || !PlayerInRoomParent) return;
    for (const auto& owned : PlayerInRoomParent->Children()) {
        engine::Object* seat = owned.get();
        auto* item = seat->AddComponent<PlayerInRoom>();
        auto find = [seat](const char* name) { return seat->FindDeep(name); };
        if (auto* o = find("PlayerName")) item->PlayerName = o->GetComponent<engine::Label>();
        if (auto* o = find("ImgFish")) item->ImgFish = o->GetComponent<engine::Image>();
        item->ReadyToggle = find("ReadyToggle");
        item->ReadyTick = find("ReadyTick");
        item->ReadyHost = find("ReadyHost");
        item->ReadyNull = find("ReadyNull");
        item->KickBtn = find("KickBtn");
        item->ImgDefault = find("ImgDefault");
        if (auto* kick = find("KickBtn"))
            if (auto* button = kick->GetComponent<engine::Button>()) {
                // The handler holds a reference and tests it on each click instead of using the
                // raw pointer.
                engine::Ref<PlayerInRoom> keep = item;
                button->onClick.Add(this, [keep] { if (keep) keep->OnKickClick(); });
            }
        ListPlayerItem.push_back(item);
    }
}

// Prepares the screen before the base class shows it. Parameters without Data keep the callbacks
// given earlier.
bool RoomScreen::Show(const GFramework::GUI::GUIParams& parameters) {
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    BuildSeats();
    Shown(msgGO, false);
    const UserData& doc = *UserDataService::Instance()->userData;
    if (YourNameInput) YourNameInput->SetText(doc.PlayerName);
    // The stored index starts at 0 and the label at 1, so index 4 reads "5".
    if (txtRank) txtRank->SetText(std::to_string(doc.CurrentIndexProgression + 1));
    auto manager = MultiplayerManager::Instance();
    manager->SetPlayerInfo();
    // A nonzero id means the listener is still registered, so a second Show without a Hide between
    // does not add another one.
    if (!playerListener_)
        playerListener_ = manager->SetPlayerListener(this, [this](const std::vector<platform::RoomMember>& m) { OnListPlayerInRoomUpdate(m); });
    if (!leaveListener_) leaveListener_ = manager->SetPlayerLeaveRoomListener(this, [this] { OnMyPlayerLeaveRoom(); });
    manager->SetRaiseEventAction(RoomEventCode::HostForceLeaveEventCode, [this](const platform::RoomEvent& e) { OnHostKick(e); });
    // Captures the manager and not the screen, because Hide leaves this handler registered and it
    // may run after the screen is gone from view.
    manager->SetRaiseEventAction(RoomEventCode::HostLeaveEventCode, [manager](const platform::RoomEvent& e) { manager->AbandonThisRoom(e); });
    auto coordinator = GameService::Instance();
    coordinator->SetShowLoadingLevel();
    coordinator->SetHideLoadingLevel();
    // The listener reports later changes only, so the current members are read once here for the
    // first drawing.
    if (auto* c = MultiplayerManager::Client()) ListPlayerInRoom = c->Members();
    RefreshTotalPlayerInRoom();
    return GUIBase::Show(parameters);
}

void RoomScreen::Hide(const GFramework::GUI::GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (auto manager = MultiplayerManager::instance()) {
        manager->RemovePlayerListener(playerListener_);
        manager->RemovePlayerLeaveRoomListener(leaveListener_);
        manager->RemoveRaiseEventAction(RoomEventCode::HostForceLeaveEventCode);
    }
    // Zero marks both as unregistered, which lets the next Show register them again.
    playerListener_ = leaveListener_ = 0;
}

// An update that comes before the seats are built is just stored; Show draws after building them.
void RoomScreen::OnListPlayerInRoomUpdate(const std::vector<platform::RoomMember>& members) {
    ListPlayerInRoom = members;
    if (!ListPlayerItem.empty()) RefreshTotalPlayerInRoom();
}

// Pairs seats and members by position. With 3 members and 8 seats, seats 0 to 2 get a member and 3
// to 7 are emptied; members beyond the last seat are not drawn. The role is read again each time,
// so a change of master moves the play button with the next update.
void RoomScreen::RefreshTotalPlayerInRoom() {
    for (std::size_t i = 0; i < ListPlayerItem.size(); ++i)
        if (ListPlayerItem[i])
            ListPlayerItem[i]->Init(i < ListPlayerInRoom.size() ? std::optional(ListPlayerInRoom[i]) : std::nullopt);
    auto* c = MultiplayerManager::Client();
    isRoomMaster = c && c->IsMasterClient();
    SetPlainText(RoomName.Get(), c ? c->RoomCode() : std::string());
    Shown(btnPlay, isRoomMaster);
    if (ToggleReady) ToggleReady->GetObject().SetActive(!isRoomMaster);
    if (!isRoomMaster) RefreshToggleReadyStatus();
}

void RoomScreen::RefreshToggleReadyStatus() {
    bool ready = MultiplayerManager::Instance()->GetPlayerIsReady();
    // Set without notifying, so showing the stored state does not come back as a click that
    // publishes it again.
    if (ToggleReady) ToggleReady->SetIsOnWithoutNotify(ready);
    // The text names what a click would do next, not the present state: a ready player sees the
    // idle text.
    if (ToggleReadyTxt) ToggleReadyTxt->SetKey(ready ? "ID_GUI_ROOM_IDLE" : "ID_GUI_ROOM_READY");
}

void RoomScreen::OnClickToggleReady(bool isOn) {
    MultiplayerManager::Instance()->SetMyPlayerReady(isOn);
    if (ToggleReadyTxt) ToggleReadyTxt->SetKey(isOn ? "ID_GUI_ROOM_IDLE" : "ID_GUI_ROOM_READY");
}

// Starts the match if everyone else is ready. With three others, two of them ready, 2 is not 3 and
// the message appears; alone in the room it is 0 against 0, so the master may start.
void RoomScreen::OnClickPlay() {
    if (!isRoomMaster) return;
    // The master's own flag does not count: it has no toggle to set it back.
    auto* c = MultiplayerManager::Client();
    int ready = 0, others = 0;
    for (const platform::RoomMember& m : ListPlayerInRoom) {
        if (c && m.actor == c->LocalActor()) continue;
        ++others;
        if (ReadyOf(m)) ++ready;
    }
    if (ready == others) {
        if (data) data->OnClickPlay();
    } else {
        ShowMessage(OnlineMessage("ID_GUI_ROOM_NEED_READY"), 3);
    }
}

// Each client receives the kick, so the one concerned must recognise its own user id; the others
// return without doing anything.
void RoomScreen::OnHostKick(const platform::RoomEvent& event) {
    auto* c = MultiplayerManager::Client();
    if (!c || !event.senderWasMaster || event.content.empty()) return;
    const std::string* id = std::get_if<std::string>(&event.content[0]);
    if (!id || *id != c->UserId()) return;
    MultiplayerManager::Instance()->ExistRoom();
    if (data) data->OnForceLeave();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_RoomHandler);
}

void RoomScreen::OnClickRoomName() {
    platform::SetClipboardText(RoomName ? RoomName->Text() : std::string());
    ShowMessage(OnlineMessage("ID_GUI_ROOM_COPY_CODE"), 1);
}

// Ready is withdrawn first, so the master cannot start on the word of a player who is in the shop.
// On the way back the player info is published again, as the fish may have changed there.
void RoomScreen::OnClickShop(int index) {
    auto manager = MultiplayerManager::Instance();
    manager->SetMyPlayerReady(false);
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    ShopScreen::Data shop;
    shop.ShopIndex = index;
    shop.OnHome = engine::Callback<>(this, [manager] { manager->SetPlayerInfo(); });
    gui->ShowGUI(GUIName::GUI_ShopHandler, {shop});
}

void RoomScreen::OnClickEditFishName() {
    if (YourNameInput) YourNameInput->ActivateInputField();
}

// An empty or blank name is not saved: the field goes back to the stored name, which is then saved
// and published like a new one.
void RoomScreen::OnFishNameFinishUpdate(const std::string& text) {
    auto users = UserDataService::Instance();
    std::string name = Trim(text);
    if (name.empty()) {
        name = users->userData->PlayerName;
        if (YourNameInput) YourNameInput->SetText(name);
    }
    users->SetPlayerName(name);
    MultiplayerManager::Instance()->SetPlayerInfo();
}

void RoomScreen::OnMyPlayerLeaveRoom() {
    auto manager = MultiplayerManager::Instance();
    // The member count is logged before leaving, while the list still describes the room.
    manager->LogEventGameQuit(static_cast<int>(ListPlayerInRoom.size()));
    manager->ExistRoom();
    if (data) data->OnClickLeave();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_RoomHandler);
}

// Each message takes a new serial and starts its own timer, and earlier timers keep running.
void RoomScreen::ShowMessage(const std::string& text, double seconds) {
    SetPlainText(msgTxt.Get(), text);
    Shown(msgGO, true);
    Start(&RoomScreen::IHideMessage, ++messageSerial_, seconds);
}

engine::Routine RoomScreen::IHideMessage(int serial, double seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    // Only the latest message may hide the box. If one is shown at 0 s for 3 s and another at 2 s
    // for 3 s, the first timer wakes at 3 s with serial 1 against 2 and does nothing; the second
    // hides the box at 5 s.
    if (serial == messageSerial_) Shown(msgGO, false);
}
