#pragma once
// One per view id: creates the view from its template on first use, runs its show
// and hide animations and keeps its status.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/gui/anim_curve.h"
#include "framework/gui/gui_types.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace GFramework::GUI {

class GUIBase;

class GUIHandlerBase : public engine::Component {
public:
    // Settings, from the view file's root element. The template is the view file's name.
    std::string guiPrefabObj;
    bool processBackKey = true;
    std::string guiName;
    GUIAnimationType guiAnimType = GUIAnimationType::None;
    GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
    GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
    AnimationCurve showCurve;
    AnimationCurve hideCurve;
    std::string showAnimClip;
    std::string hideAnimClip;
    GUIHideAction hideAction = GUIHideAction::Disable;

    // Run-time.
    GUIStatus status = GUIStatus::Invalid;
    engine::Ref<engine::Object> guiObject;
    engine::Ref<GUIBase> gui;
    engine::Ref<engine::Object> guiCanvas;
    engine::Ref<engine::Object> rootGUI;
    engine::RoutineHandle showingGUI;
    engine::RoutineHandle hiddingGUI;
    std::vector<glm::vec3> oPosition, oEulerAngles, oScale;

    engine::Event<> onBeginShowing, onEndShowing, onBeginHidding, onEndHidding;

    virtual engine::Object* InitExc();
    virtual bool Show(const GUIParams& parameters);
    virtual void Hide(const GUIParams& parameters);

    bool Init();
    bool IsShowed() const { return status == GUIStatus::Showed; }
    template <class T> T* GetGUI() const { return dynamic_cast<T*>(gui.Get()); }
    // The sorting order of the view's canvas (0 without one).
    int CanvasOrder() const;

    void OnEnabled() override;

private:
    engine::Routine RunGUIAnimation(bool isShowing, GUIAnimShowHide kind, AnimationCurve curve, GUIParams parameters);
    void WireView();
    void RecordRestPoses();
    void ShowDirect(const GUIParams& parameters);
    std::vector<engine::Object*> CanvasChildren() const;
    void CancelPendingDestroy();
    // A hiding view takes no input.
    void SetTakesInput(bool takes);

    engine::CallbackId pendingDestroy_ = 0;
    std::uint64_t animationRun_ = 0;
};

}  // namespace GFramework::GUI
