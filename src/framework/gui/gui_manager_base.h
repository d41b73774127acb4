#pragma once
// The view manager: one handler per view id, the only way callers open and close
// views. It keeps the one-at-a-time popup queue, answers whether a view is shown
// and decides which view is on top for the back key.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_name.h"
#include "framework/gui/gui_types.h"
#include "framework/singleton/gui_singleton_mono.h"
#include "framework/singleton/type_name.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct ViewAttributes;
}

namespace GFramework::GUI {

class GUIBase;

struct PopupQueueData {
    int Index = 0;
    GUIParams Datas;
};

enum class EScreenType { Portrait = 0, Landscape = 1 };

class GUIManagerBase : public SingletonMono<GUIManagerBase> {
public:
    GFRAMEWORK_TYPE_NAME(GUIManagerBase)
    std::vector<engine::Ref<GUIHandlerBase>> listHandler;
    std::deque<PopupQueueData> popupQueues;
    std::vector<int> popupQueueShowed;
    EScreenType ScreenType = EScreenType::Landscape;

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowGUI(int index, const GUIParams& parameters = {});
    void HideGUI(int index, const GUIParams& parameters = {});
    void ShowGUIQueue(int index, const GUIParams& parameters = {});
    void HideGUIQueue(int index, const GUIParams& parameters = {});
    virtual void CloseAll();
    virtual void CloseAll(int exceptIndex);
    bool IsShowed(int index) const;
    bool HasGUIShowed() const;
    bool IsGUI(int index, const GUIBase* view) const;
    bool IsGUIOnTop(const std::string& guiName);

    template <class T> T* GetGUI(int index) const {
        GUIHandlerBase* h = Handler(index);
        return h ? dynamic_cast<T*>(h->gui.Get()) : nullptr;
    }
    template <class T> T* GetHandler(int index) const { return dynamic_cast<T*>(Handler(index)); }
    GUIHandlerBase* Handler(int index) const;

    // Builds the handler list from the views' lists (framework/gui/view_list.h):
    // one child object per registered view, its settings read from its file.
    void BuildHandlers();
    static void ApplySettings(GUIHandlerBase& handler, const std::string& view, const engine::ViewAttributes& info);

private:
    bool Valid(int index) const { return Handler(index) != nullptr; }
    std::uint64_t topFrame_ = 0;
    int topOrder_ = 0;
    std::map<std::string, int> nameOrders_;
};

class GUIManager final : public GUIManagerBase {};

// Handler classes by name, filled by the game's registration list.
class HandlerRegistry {
public:
    using Factory = std::function<GUIHandlerBase*(engine::Object&)>;
    static HandlerRegistry& Get();
    template <class T> void Register(const std::string& name) {
        factories_[name] = [](engine::Object& o) -> GUIHandlerBase* { return o.AddComponent<T>(); };
    }
    GUIHandlerBase* Create(const std::string& name, engine::Object& on) const;
    bool Has(const std::string& name) const { return factories_.count(name) > 0; }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace GFramework::GUI
