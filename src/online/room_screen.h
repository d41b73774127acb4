/*
 * Declares a seat component and the screen that owns a list of them. The screen keeps the member
 * list and passes each seat its own copy of a member, so a seat draws without asking the screen.
 * What happens on play, leave or kick is left to callbacks given by whoever opens the screen.
 */
#pragma once
// The room: its code, eight seats with each member's name, fish and ready state,
// the own ready toggle (Play for the master), kicks for the master, the shop, the
// name and the way out.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/core/component.h"
#include "framework/gui/gui_base.h"
#include "framework/singleton/type_name.h"
#include "data/asset_records.h"
#include "platform/room_client.h"

#include <optional>
#include <vector>

namespace engine {
class Binder;
class Image;
class InputField;
class Label;
class Object;
class Toggle;
}  // namespace engine

class PlayerInRoom : public engine::Component {
public:
    GFRAMEWORK_TYPE_NAME(PlayerInRoom)
    engine::Ref<engine::Label> PlayerName;
    // Empty for a free seat; OnKickClick then does nothing.
    std::optional<platform::RoomMember> PlayerData;
    // ReadyNull marks a free seat and ReadyHost the master; ReadyTick is set only along with a
    // shown ReadyToggle.
    engine::Ref<engine::Object> ReadyToggle, ReadyHost, ReadyNull, KickBtn, ReadyTick;
    engine::Ref<engine::Image> ImgFish;
    engine::Ref<engine::Object> ImgDefault;
    // The asset record of the member's fish (kept when its id finds none).
    std::optional<FishAsset> CurrentFishData;

    void Init(std::optional<platform::RoomMember> member);
    void RefreshPlayerData();
    void OnKickClick();
    // A seat changes only through Init, so it needs no work per frame.
    bool WantsUpdate() const override { return false; }
};

class RoomScreen : public GFramework::GUI::GUIBase {
public:
    // Passed as a parameter to Show. OnForceLeave follows a kick and OnClickLeave a departure by
    // the player's own side, so the opener can tell them apart.
    struct Data {
        engine::Callback<> OnClickPlay;
        engine::Callback<> OnClickLeave;
        engine::Callback<> OnForceLeave;
    };
    std::optional<Data> data;
    engine::Ref<engine::Object> btnPlay, PlayerInRoomParent, msgGO;
    engine::Ref<engine::Toggle> ToggleReady;
    engine::Ref<engine::Label> ToggleReadyTxt, RoomName, txtRank, msgTxt;
    engine::Ref<engine::InputField> YourNameInput;
    // A copy of the latest list; its order decides who sits where.
    std::vector<platform::RoomMember> ListPlayerInRoom;
    std::vector<engine::Ref<PlayerInRoom>> ListPlayerItem;
    // Refreshed with the seats, and tested again by OnClickPlay in case the button is pressed by
    // someone who is not master.
    bool isRoomMaster = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    // The back key leaves the room just as the button does, instead of only hiding the screen.
    void OnBackKeyAndroid() override { OnMyPlayerLeaveRoom(); }

    void OnClickRoomName();
    void OnClickPlay();
    void OnClickToggleReady(bool isOn);
    void OnClickShopFish() { OnClickShop(0); }
    void OnClickShopBlade() { OnClickShop(1); }
    // The index selects the shop's page: 0 for fish, 1 for blades.
    void OnClickShop(int index);
    void OnClickEditFishName();
    void OnFishNameFinishUpdate(const std::string& text);
    void OnMyPlayerLeaveRoom();
    void OnListPlayerInRoomUpdate(const std::vector<platform::RoomMember>& members);
    void OnHostKick(const platform::RoomEvent& event);
    void RefreshTotalPlayerInRoom();
    void RefreshToggleReadyStatus();
    void ShowMessage(const std::string& text, double seconds);

private:
    void BuildSeats();
    engine::Routine IHideMessage(int serial, double seconds);
    // Number of the latest message; an older timer sees a different number and leaves the box
    // alone.
    int messageSerial_ = 0;
    engine::CallbackId playerListener_ = 0, leaveListener_ = 0;
};
