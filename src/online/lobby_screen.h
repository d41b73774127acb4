#pragma once
// The first online view: the player's fish, name, rank, region and ping; create a
// room with a fresh six-digit code, join one by code or at random, visit the shop
// or choose the region. No list of rooms is shown.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/core/component.h"
#include "framework/gui/gui_base.h"
#include "framework/singleton/type_name.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class InputField;
class Label;
class Object;
class Button;
}  // namespace engine
class PingServerUpdate;

class RegionItem : public engine::Component {
public:
    GFRAMEWORK_TYPE_NAME(RegionItem)
    std::string RegionID;
    engine::Ref<engine::Label> RegionName;
    void Init(const std::string& id);
    bool WantsUpdate() const override { return false; }
};

class LobbyScreen : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnFinishCreateRoom;
        engine::Callback<> OnLeaveOnlineLobby;
        std::string ForceLeaveMsg;
    };
    static constexpr const char* glyphs = "0123456789";
    static constexpr int MaxRoomName = 6;

    engine::Ref<engine::InputField> RoomName, YourNameInput;
    engine::Ref<engine::Object> EnterRoomNameGO, FishRenderImg, msgGO, BtnSelectRegionGo;
    engine::Ref<engine::Image> FishImage, BladeImage;
    engine::Ref<engine::Label> txtRank, msgTxt, RegionNameText, PingText;
    engine::Ref<RegionItem> BtnSelectRegion;
    engine::Ref<PingServerUpdate> PingUpdated;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void OnClickCreate();
    void OnClickOpenJoinRoom();
    void OnClickJoinRoom();
    void OnClickCloseJoinRoom();
    void OnClickJoinRandom();
    void OnClickExist();
    void OnClickFishShop();
    void OnClickBladeShop();
    void OnClickEditFishName();
    void OnClickChangeRegion();
    void OnFishNameFinishUpdate(const std::string& text);
    void ReloadRegionItem();
    void RefreshFishRender();
    // Shown for `seconds`, then hidden (a later message replaces it).
    void ShowMessage(const std::string& text, double seconds);
    // A fresh room code: six digits.
    static std::string NewRoomCode();

private:
    void OnFinishCreateRoom(bool success, int code);
    void OnFinishJoinRoom(bool success, int code);
    void OpenShop(int index);
    void HideSpinner();
    void ShowSpinner();
    engine::Routine IHideMessage(int serial, double seconds);
    int messageSerial_ = 0;
};
