#pragma once
// The base of every view: a component on the root of an object built from a view
// template. Its handler opens and closes it; the view reacts through the virtual
// operations below and receives the back key while it is on top.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/gui/gui_types.h"

#include <functional>

namespace GFramework::GUI {

class GUIHandlerBase;

class GUIBase : public engine::Component {
public:
    GUIHandlerBase* handler = nullptr;  // set by the handler when it creates or re-enables the view
    bool isCheckScale = true;
    bool selfHide = false;
    engine::Event<> onBackKeyAndroid;

    // Overrides read their inputs from the parameters and end by returning GUIBase::Show.
    virtual bool Show(const GUIParams& parameters);
    // Overrides call GUIBase::Hide first.
    virtual void Hide(const GUIParams& parameters);
    virtual void OnBeginShowing() {}
    virtual void OnEndShowing() {}
    virtual void OnBeginHidding() {}
    virtual void OnEndHidding() {}
    virtual void OnBackKeyAndroid() {}
    // Per frame; overrides call GUIBase::Update.
    void Update() override;

    void CheckBackKeyAndroid();
    void CheckScale();
    // Adds `action` to the click of every button under the view, inactive ones too.
    void AddActionToAllButton(std::function<void()> action);

    bool Show() { return Show(GUIParams{}); }
    void Hide() { Hide(GUIParams{}); }

private:
    engine::CallbackId backKeyHandler_ = 0;
};

}  // namespace GFramework::GUI
