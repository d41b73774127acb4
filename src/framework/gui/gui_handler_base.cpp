/*
 * Builds a view from its template on first show, then moves it between Ready, Showing, Showed,
 * Hiding and Hidden. Show and Hide choose a transition by the current status and either finish it
 * at once in ShowDirect or start the routine RunGUIAnimation. Both paths bump a shared run
 * counter, by which an older pass notices that it has been replaced and stops. Child motions are
 * computed from rest poses recorded right after the build. A view set to be destroyed on hide
 * falls back to Invalid, so the next Show builds it again.
 */
#include "framework/gui/gui_handler_base.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/gui/gui_animation.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/ui_access.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"

namespace GFramework::GUI {

using engine::Object;

// Finds or creates the shared root, builds the template under it and connects the view component.
// A failure is logged and returned as null instead of thrown, so the caller has to test the
// result.
engine::Object* GUIHandlerBase::InitExc() {
    try {
        engine::Engine& e = GetEngine();
        if (!rootGUI) {
            Object* root = e.FindObject("GUIRoot");
            if (!root) {
                root = e.CreateObject("GUIRoot");
                e.DontDestroyOnLoad(root);
            }
            rootGUI = root;
        }
        if (guiPrefabObj.empty()) throw std::runtime_error("no template for " + guiName);
        Object* made = engine::UiSystem::Get(e).Library().InstantiateView(guiPrefabObj, rootGUI.Get(), false);
        if (!made) throw std::runtime_error("view " + guiPrefabObj + " could not be built");
        guiObject = made;
        GUIBase* view = made->GetComponentInChildren<GUIBase>(true);
        if (!view) throw std::runtime_error("view " + guiPrefabObj + " has no view component");
        gui = view;
        WireView();
        guiCanvas = FindFirstCanvas(made);
        return made;
    } catch (const std::exception& ex) {
        engine::Log::Error("Error:{}", ex.what());
        return nullptr;
    }
}

void GUIHandlerBase::WireView() {
    // Clearing first keeps a repeated wiring, as from OnEnabled, from calling the view twice per
    // event. It also drops listeners that others have added to these four events.
    onBeginShowing.Clear();
    onEndShowing.Clear();
    onBeginHidding.Clear();
    onEndHidding.Clear();
    GUIBase* view = gui.Get();
    view->handler = this;
    onBeginShowing.Add(view, [view] { view->OnBeginShowing(); });
    onEndShowing.Add(view, [view] { view->OnEndShowing(); });
    onBeginHidding.Add(view, [view] { view->OnBeginHidding(); });
    onEndHidding.Add(view, [view] { view->OnEndHidding(); });
}

void GUIHandlerBase::OnEnabled() {
    if (gui) WireView();
}

// Takes direct children of the canvas that have a rect transform. Their order matters, because
// RunGUIAnimation pairs child i with rest pose i.
std::vector<Object*> GUIHandlerBase::CanvasChildren() const {
    std::vector<Object*> out;
    if (!guiCanvas) return out;
    for (auto& c : guiCanvas->Children())
        if (HasRectTransform(c.get())) out.push_back(c.get());
    return out;
}

void GUIHandlerBase::RecordRestPoses() {
    oPosition.clear();
    oEulerAngles.clear();
    oScale.clear();
    for (Object* c : CanvasChildren()) {
        oPosition.push_back(c->transform.localPosition);
        oEulerAngles.push_back(c->transform.localEulerAngles);
        oScale.push_back(c->transform.localScale);
    }
}

bool GUIHandlerBase::Init() {
    // The comparison relies on Invalid being the lowest status. An existing view is kept, so its
    // rest poses are not recorded again in the middle of a motion.
    if (status > GUIStatus::Invalid && gui) return true;
    try {
        status = GUIStatus::Invalid;
        Object* made = InitExc();
        if (made) {
            status = GUIStatus::Ready;
            RecordRestPoses();
        }
        // Also reached when InitExc returned null. The status then stays Invalid, which is why
        // Show tests the status and not this result.
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error("Init GUI panel - Init {}Exception - {}", guiName, ex.what());
        return false;
    }
}

void GUIHandlerBase::SetTakesInput(bool takes) {
    if (!guiObject) return;
    if (auto* group = guiObject->GetComponent<engine::CanvasGroup>()) {
        group->interactable = takes;
        group->blocksRaycasts = takes;
    }
}

void GUIHandlerBase::CancelPendingDestroy() {
    if (pendingDestroy_) GetEngine().Delayed().Cancel(pendingDestroy_);
    pendingDestroy_ = 0;
}

namespace {
std::vector<GUIAnimation*> ActiveAnimations(Object* root) {
    std::vector<GUIAnimation*> out;
    root->GetComponentsInChildren(out, false);
    return out;
}
}  // namespace

void GUIHandlerBase::ShowDirect(const GUIParams& parameters) {
    // Set before the view's own Show, because GUIBase::Show calls back into this handler's Show,
    // which returns at once for a view already Showed.
    status = GUIStatus::Showed;
    // Makes any animation pass still waiting see itself as superseded.
    ++animationRun_;
    SetTakesInput(true);
    guiObject->SetActive(true);
    gui->Show(parameters);
    onBeginShowing.Invoke();
    // A view without a show animation starts its element motions all the same.
    if (guiObject)
        for (GUIAnimation* a : ActiveAnimations(guiObject.Get()))
            if (a->autoPlay) a->PlayGUIAnimation({});
    onEndShowing.Invoke();
    // In a window the screen waits, unseen, for the pictures it shows first.
    if (guiObject && guiObject->ActiveInHierarchy())
        engine::UiSystem::Get(GetEngine()).ShowWhenPagesIn(*guiObject.Get());
}

bool GUIHandlerBase::Show(const GUIParams& parameters) {
    if (status == GUIStatus::Invalid || !gui) {
        Init();
        if (status == GUIStatus::Invalid) {
            engine::Log::Error("Invalid status!");
            return false;
        }
    }
    switch (status) {
        case GUIStatus::Ready:
        case GUIStatus::Hidden:
            // A Hidden view may still have its delayed destroy scheduled. Without the cancel it
            // would be destroyed shortly after reappearing.
            CancelPendingDestroy();
            if (guiAnimType == GUIAnimationType::None) {
                ShowDirect(parameters);
            } else {
                status = GUIStatus::Showing;
                showingGUI = Start(&GUIHandlerBase::RunGUIAnimation, true, showAnim, showCurve, parameters);
            }
            return true;
        case GUIStatus::Hiding:
            // Reverses a hide in progress. The show pass starts at the beginning of its own curve,
            // not at the pose the hide had reached.
            Stop(hiddingGUI);
            CancelPendingDestroy();
            status = GUIStatus::Showing;
            showingGUI = Start(&GUIHandlerBase::RunGUIAnimation, true, showAnim, showCurve, parameters);
            return true;
        // Already Showing or Showed. This branch also ends the nested call that arrives through
        // GUIBase::Show.
        default:
            return true;
    }
}

// Hides through the routine even when the animation type is None; the motion is then skipped and
// just the events and the final state change run. Calls while Hiding, Hidden or Invalid do
// nothing.
void GUIHandlerBase::Hide(const GUIParams& parameters) {
    if (!guiObject) return;
    switch (status) {
        case GUIStatus::Ready:
        case GUIStatus::Showed:
            status = GUIStatus::Hiding;
            hiddingGUI = Start(&GUIHandlerBase::RunGUIAnimation, false, hideAnim, hideCurve, parameters);
            break;
        case GUIStatus::Showing:
            Stop(showingGUI);
            status = GUIStatus::Hiding;
            hiddingGUI = Start(&GUIHandlerBase::RunGUIAnimation, false, hideAnim, hideCurve, parameters);
            break;
        default:
            break;
    }
}

int GUIHandlerBase::CanvasOrder() const { return guiCanvas ? CanvasSortingOrder(guiCanvas.Get()) : 0; }

// The curve and parameters are taken by value, since the routine outlives the call that started it
// and references could dangle after the first wait.
engine::Routine GUIHandlerBase::RunGUIAnimation(bool isShowing, GUIAnimShowHide kind, AnimationCurve curve,
                                                GUIParams parameters) {
    if (!guiObject) co_return;
    // A newer show or hide supersedes this pass, also when it starts inside one of
    // the view's own calls below.
    const std::uint64_t run = ++animationRun_;
    auto superseded = [this, run] { return run != animationRun_; };
    engine::Ref<Object> object = guiObject;
    SetTakesInput(isShowing);
    if (isShowing) {
        object->SetActive(true);
        gui->Show(parameters);
        if (superseded() || !object) co_return;
        onBeginShowing.Invoke();
        if (superseded() || !object) co_return;
        for (GUIAnimation* a : ActiveAnimations(object.Get()))
            if (a->autoPlay) a->PlayGUIAnimation({});
    } else {
        onBeginHidding.Invoke();
        if (superseded() || !object) co_return;
    }
    std::vector<Object*> children;
    float length = 0;
    if (kind != GUIAnimShowHide::Direct) {
        length = curve.LastTime() - curve.FirstTime();
        children = CanvasChildren();
    }
    const engine::TimeState& time = GetEngine().Time();
    double startTime = time.time;
    double elapsed = 0;
    // Motion needs at least two curve keys and as many children as recorded poses. If a child was
    // added or removed since the build, the pass goes straight to its end events.
    if (guiAnimType == GUIAnimationType::Scripting && kind != GUIAnimShowHide::Direct && curve.Length() >= 2 &&
        oPosition.size() == children.size()) {
        glm::vec2 canvas = guiCanvas ? CanvasSize(guiCanvas.Get()) : glm::vec2(1920, 1080);
        glm::vec3 offset(0);
        if (kind == GUIAnimShowHide::MoveHorizontal) offset = {canvas.x, 0, 0};
        if (kind == GUIAnimShowHide::MoveVertical) offset = {0, canvas.y, 0};
        if (kind == GUIAnimShowHide::RotateX) offset = {90, 0, 0};
        if (kind == GUIAnimShowHide::RotateY) offset = {0, 90, 0};
        if (kind == GUIAnimShowHide::RotateZ) offset = {0, 0, 90};
        // Refs, because a child may be destroyed during a wait. Empty entries are skipped rather
        // than erased, so the indices still match the rest poses.
        std::vector<engine::Ref<Object>> kids(children.begin(), children.end());
        while (elapsed < length) {
            // The curve value scales the offset from rest. With a canvas 1920 wide and
            // MoveHorizontal, 1 puts a child 1920 to the right, 0.5 puts it 960 to the right and 0
            // leaves it at rest. Starting from the rest pose, not the current one, keeps
            // interrupted passes from adding up.
            float v = curve.Evaluate(curve.FirstTime() + static_cast<float>(elapsed));
            for (std::size_t i = 0; i < kids.size(); ++i) {
                if (!kids[i]) continue;
                auto& t = kids[i]->transform;
                switch (kind) {
                    case GUIAnimShowHide::MoveHorizontal:
                    case GUIAnimShowHide::MoveVertical: t.localPosition = oPosition[i] + offset * v; break;
                    case GUIAnimShowHide::RotateX:
                    case GUIAnimShowHide::RotateY:
                    case GUIAnimShowHide::RotateZ: t.localEulerAngles = oEulerAngles[i] + offset * v; break;
                    case GUIAnimShowHide::Zoom: t.localScale = oScale[i] * v; break;
                    default: break;
                }
            }
            elapsed = time.time - startTime;
            co_await engine::Wait::Seconds(0.02);
            if (superseded()) co_return;
            elapsed = time.time - startTime;
        }
        // The loop can end without sampling the last key, so the exact rest pose is written back.
        // This holds for a hide too, just before the object is disabled.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (!kids[i]) continue;
            kids[i]->transform.localPosition = oPosition[i];
            kids[i]->transform.localEulerAngles = oEulerAngles[i];
            kids[i]->transform.localScale = oScale[i];
        }
    }
    if (superseded() || !object) co_return;
    if (isShowing) {
        onEndShowing.Invoke();
        // Listeners of onEndShowing still see Showing here, whereas ShowDirect sets Showed before
        // its events. The check keeps a hide begun by a listener from being overwritten.
        if (!superseded()) status = GUIStatus::Showed;
        co_return;
    }
    onEndHidding.Invoke();
    if (superseded() || !object) co_return;
    // Must come before the object is deactivated, as the search covers active elements alone.
    for (GUIAnimation* a : ActiveAnimations(object.Get())) a->ForceEndAnim();
    // When the hide came straight to the handler, the view's own Hide has not run yet. Its nested
    // call back to this handler does nothing, because the status is still Hiding.
    if (gui && !gui->selfHide) gui->Hide(parameters);
    if (superseded() || !object) co_return;
    object->SetActive(false);
    status = GUIStatus::Hidden;
    if (hideAction == GUIHideAction::Destroy) {
        engine::Ref<Object> target = object;
        // The destroy waits 0.2 seconds, and a Show within that time cancels it and reuses the
        // object. Once it runs, the references are emptied and the status returns to Invalid.
        pendingDestroy_ = GetEngine().Delayed().Call(this, 0.2, [this, target] {
            pendingDestroy_ = 0;
            if (target) GetEngine().Destroy(target.Get());
            guiObject.Reset();
            gui.Reset();
            guiCanvas.Reset();
            status = GUIStatus::Invalid;
        });
    }
}

}  // namespace GFramework::GUI
