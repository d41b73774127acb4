#pragma once
// While the match loads: the members and the filler names of the coming match,
// each row revealed once its member has finished loading, under running dots.
#include "data/bot_rows.h"
#include "framework/gui/gui_base.h"
#include "platform/room_client.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class RandomPlayerChild;
namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class WaitingToPlayPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::vector<NameInfo> ListBot;
    };
    static constexpr const char* RowTemplate = "RandomPlayerChild";

    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Object> PlayerParent;
    float currentTime = 0;
    std::optional<Data> data;
    std::map<std::string, engine::Ref<RandomPlayerChild>> ListPlayerLoading;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void Update() override;
    void OnListPlayerInRoomUpdate(const std::vector<platform::RoomMember>& members);
    void AddBotAsFillter(const std::vector<NameInfo>& names);

private:
    RandomPlayerChild* Row(const std::string& key);
    engine::CallbackId listener_ = 0;
};
