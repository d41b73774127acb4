/*
 * Creates one handler per entry of the view catalog, stored at the index of its view id and
 * configured from the attributes of the view's file. Show and hide calls look the handler up by id
 * and pass the request on; an id without a handler is ignored. Queued popups go through two lists,
 * one for those on screen and one for those waiting. For the back key, canvas orders are gathered
 * once per frame and compared by view name.
 */
#include "framework/gui/gui_manager_base.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/view_list.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/view_root.h"
#include "engine/ui/xml/ui_library.h"

#include <algorithm>
#include <sstream>

namespace GFramework::GUI {
namespace {
// Matching is exact and case-sensitive; unknown text falls back to None without a message.
GUIAnimationType ParseAnimType(const std::string& s) {
    if (s == "AnimationClip") return GUIAnimationType::AnimationClip;
    if (s == "Scripting") return GUIAnimationType::Scripting;
    return GUIAnimationType::None;
}

GUIAnimShowHide ParseShowHide(const std::string& s) {
    static const std::pair<const char*, GUIAnimShowHide> kinds[] = {
        {"MoveHorizontal", GUIAnimShowHide::MoveHorizontal}, {"MoveVertical", GUIAnimShowHide::MoveVertical},
        {"RotateX", GUIAnimShowHide::RotateX}, {"RotateY", GUIAnimShowHide::RotateY},
        {"RotateZ", GUIAnimShowHide::RotateZ}, {"Zoom", GUIAnimShowHide::Zoom}};
    for (auto& [name, kind] : kinds)
        if (s == name) return kind;
    return GUIAnimShowHide::Direct;
}
}  // namespace

void GUIManagerBase::OnCreated() {
    SingletonMono<GUIManagerBase>::OnCreated();
    if (!IsAlive() || !GetObject().IsAlive()) return;  // a later duplicate removed itself
    // An already filled list is kept, so handlers are not built twice.
    if (listHandler.empty()) BuildHandlers();
}

void GUIManagerBase::OnDestroyed() { SingletonMono<GUIManagerBase>::OnDestroyed(); }

void GUIManagerBase::BuildHandlers() {
    // Every id gets a slot up front. Entries that fail below leave theirs empty, and Handler then
    // returns null for that id.
    listHandler.assign(GUIName::Count, {});
    engine::UiLibrary& library = engine::UiSystem::Get(GetEngine()).Library();
    for (const std::string& view : library.ViewNames()) {
        const engine::ViewAttributes* info = library.ViewInfo(view);
        // These attributes are only reported. The view is still built, with the values from the
        // catalog.
        for (const char* declared : {"viewId", "guiName", "handler"})
            if (info && info->Find(declared))
                engine::Log::Error("{}: a view's {} is declared in its folder's view list, not in its file",
                                   info->Where(declared), declared);
    }
    for (const ViewEntry& view : ViewCatalog::All()) {
        if (view.id < 0 || view.id >= GUIName::Count) continue;
        const engine::ViewAttributes* info = library.ViewInfo(view.file);
        if (!info) {
            engine::Log::Error("the view list gives {} the file views/{}.xml, which is missing",
                               GUIName::NameOf(view.id), view.file);
            continue;
        }
        engine::Object* holder = GetEngine().CreateUnderConstruction(view.handler, ObjectPtr());
        GUIHandlerBase* h = HandlerRegistry::Get().Create(view.handler, *holder);
        if (!h) {
            engine::Log::Error("the view list gives {} the unknown handler class '{}'", GUIName::NameOf(view.id),
                               view.handler);
            GetEngine().Destroy(holder);
            continue;
        }
        // Settings and name are filled in while the holder is still under construction, so they
        // are in place before FinishConstruction.
        ApplySettings(*h, view.file, *info);
        h->guiName = view.guiName;
        GetEngine().FinishConstruction(holder);
        listHandler[view.id] = h;
    }
}

void GUIManagerBase::ApplySettings(GUIHandlerBase& h, const std::string& view, const engine::ViewAttributes& info) {
    h.guiPrefabObj = view;
    h.processBackKey = info.GetBool("processBackKey", true);
    h.guiAnimType = ParseAnimType(info.Get("animType", "None"));
    h.showAnim = ParseShowHide(info.Get("show", "Direct"));
    h.hideAnim = ParseShowHide(info.Get("hide", "Direct"));
    bool ok = true;
    h.showCurve = AnimationCurve::Parse(info.Get("showCurve"), &ok);
    if (!ok) engine::Log::Error("{}: malformed curve", info.Where("showCurve"));
    h.hideCurve = AnimationCurve::Parse(info.Get("hideCurve"), &ok);
    if (!ok) engine::Log::Error("{}: malformed curve", info.Where("hideCurve"));
    h.showAnimClip = info.Get("showClip");
    h.hideAnimClip = info.Get("hideClip");
    // Any value other than Destroy means Disable.
    h.hideAction = info.Get("hideAction", "Disable") == "Destroy" ? GUIHideAction::Destroy : GUIHideAction::Disable;
}

// Null means either an index out of range or an empty slot; callers treat both alike.
GUIHandlerBase* GUIManagerBase::Handler(int index) const {
    if (index < 0 || index >= static_cast<int>(listHandler.size())) return nullptr;
    return listHandler[index].Get();
}

void GUIManagerBase::ShowGUI(int index, const GUIParams& parameters) {
    if (GUIHandlerBase* h = Handler(index)) h->Show(parameters);
}

// Takes the view off the shown popups if it is there, but does not open the next waiting one;
// HideGUIQueue does that.
void GUIManagerBase::HideGUI(int index, const GUIParams& parameters) {
    auto it = std::find(popupQueueShowed.begin(), popupQueueShowed.end(), index);
    if (it != popupQueueShowed.end()) popupQueueShowed.erase(it);
    if (GUIHandlerBase* h = Handler(index)) h->Hide(parameters);
}

// With nothing on screen, ShowGUIQueue(3) opens 3 at once and a following ShowGUIQueue(5) waits.
// HideGUIQueue(3) then hides 3 and opens 5.
void GUIManagerBase::ShowGUIQueue(int index, const GUIParams& parameters) {
    if (popupQueueShowed.empty()) {
        popupQueueShowed.push_back(index);
        ShowGUI(index, parameters);
    } else {
        popupQueues.push_back({index, parameters});
    }
}

void GUIManagerBase::HideGUIQueue(int index, const GUIParams& parameters) {
    HideGUI(index, parameters);
    if (popupQueues.empty()) return;
    // The entry is taken out and listed as shown before ShowGUI runs, so a view that queues
    // another popup while opening finds the lists up to date and that popup waits.
    PopupQueueData next = std::move(popupQueues.front());
    popupQueues.pop_front();
    popupQueueShowed.push_back(next.Index);
    ShowGUI(next.Index, next.Datas);
}

// No slot has index -1, so nothing is excepted.
void GUIManagerBase::CloseAll() { CloseAll(-1); }

void GUIManagerBase::CloseAll(int exceptIndex) {
    // Waiting popups are dropped, not shown later. Views that are already hiding are left to
    // finish.
    popupQueues.clear();
    popupQueueShowed.clear();
    for (int i = 0; i < static_cast<int>(listHandler.size()); ++i) {
        if (i == exceptIndex) continue;
        GUIHandlerBase* h = Handler(i);
        if (h && (h->status == GUIStatus::Showing || h->status == GUIStatus::Showed)) h->Hide({});
    }
}

// True once the show has completed; a view still in its show animation does not count.
bool GUIManagerBase::IsShowed(int index) const {
    GUIHandlerBase* h = Handler(index);
    return h && h->status == GUIStatus::Showed;
}

bool GUIManagerBase::HasGUIShowed() const {
    for (auto& h : listHandler)
        if (h && h->status == GUIStatus::Showed) return true;
    return false;
}

bool GUIManagerBase::IsGUI(int index, const GUIBase* view) const {
    GUIHandlerBase* h = Handler(index);
    // Testing h first keeps a view without a handler from matching an empty slot.
    return h && view && view->handler == h;
}

bool GUIManagerBase::IsGUIOnTop(const std::string& guiName) {
    if (guiName.empty()) return false;
    // The answer is fixed once per frame, so a popup that closes on this press
    // does not hand the same press to the view beneath it.
    std::uint64_t frame = GetEngine().Time().frameCount;
    // The first call in a new frame takes the snapshot and later calls reuse it. With views at
    // orders 10 and 20 the top is 20; if that view closes on the press, the one at 10 still gets
    // false until the next frame.
    if (frame != topFrame_) {
        topFrame_ = frame;
        topOrder_ = 0;
        nameOrders_.clear();
        for (auto& h : listHandler) {
            if (!h) continue;
            nameOrders_[h->guiName] = h->CanvasOrder();
            // Views that are still animating, have no canvas or have opted out of the back key do
            // not raise the top order.
            if (h->status == GUIStatus::Showed && h->guiCanvas && h->processBackKey)
                topOrder_ = std::max(topOrder_, h->CanvasOrder());
        }
    }
    auto it = nameOrders_.find(guiName);
    int order = it == nameOrders_.end() ? 0 : it->second;
    if (order != topOrder_) return false;
    engine::Log::Info("--layer gui on top : {}", order);
    return true;
}

HandlerRegistry& HandlerRegistry::Get() {
    // Created on first use, so registration does not depend on the initialization order of other
    // statics.
    static HandlerRegistry registry;
    return registry;
}

// Returns null for an unregistered name, which BuildHandlers reports before it destroys the
// holder.
GUIHandlerBase* HandlerRegistry::Create(const std::string& name, engine::Object& on) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(on);
}

}  // namespace GFramework::GUI
