#pragma once
// The region chooser: one entry per region of the room service, the saved one
// switched on; a new choice is saved and the client reconnects there.
#include "engine/core/event.h"
#include "engine/core/component.h"
#include "framework/gui/gui_base.h"
#include "framework/singleton/type_name.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
class Toggle;
}  // namespace engine

struct PhotonRegion {
    // The best region first (the empty code), then the service's regions.
    static const std::vector<std::string>& ListRegion();
};

class RegionSelectItem : public engine::Component {
public:
    GFRAMEWORK_TYPE_NAME(RegionSelectItem)
    std::string RegionID;
    engine::Ref<engine::Label> RegionName;
    engine::Ref<engine::Toggle> Toggle;
    void Init(const std::string& id);
    void SetToggle(bool isOn);
    bool WantsUpdate() const override { return false; }
};

class ChangeRegionPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnClose;
    };
    std::map<std::string, engine::Ref<RegionSelectItem>> ListRegionItem;
    std::vector<std::string> order;
    engine::Ref<engine::Object> RootRegionItem;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickSetRegion();
    void OnClickClose();
    // Switches one entry on and the others off.
    void Choose(const std::string& id);

private:
    void Build();
    void Close();
};
