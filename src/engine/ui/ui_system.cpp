/*
 * Finds or creates the engine's UI system and hooks it into the frame: input and layout run in the
 * layout phase, recording of the draw list in the draw phase. Canvases register through AddCanvas
 * and are held by weak entries that are swept on the next registration; Canvases filters and sorts
 * them afresh on each call.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/xml/ui_library.h"

#include <algorithm>

namespace engine {
namespace {

// The last UI found, so that Get is cheap; checked against the engine asked for.
Ref<UiSystem>& Cached() {
    static Ref<UiSystem> cached;
    return cached;
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find(Engine& engine) {
    auto& cached = Cached();
    // The cache is one slot for the whole process, so with two engines in turn it is replaced on
    // each switch. A failed search isn't remembered, and the next call looks again.
    if (cached && &cached->GetEngine() == &engine) return cached.Get();
    UiSystem* found = engine.FindComponent<UiSystem>();
    if (found) cached = found;
    return found;
}

UiSystem& UiSystem::Get(Engine& engine) {
    if (auto* ui = Find(engine)) return *ui;
    Object* holder = engine.CreateObject("UiSystem");
    engine.DontDestroyOnLoad(holder);
    auto* ui = holder->AddComponent<UiSystem>();
    Cached() = ui;
    return *ui;
}

void UiSystem::OnCreated() {
    Engine& e = GetEngine();
    // Touches go out against last frame's rectangles (what the player saw),
    // then the layout settles this frame's.
    e.AddSystem(Phase::Layout, this, [this] {
        DispatchInput();
        LayoutAll();
    });
    e.AddSystem(Phase::Draw, this, [this] {
        // With recording off, the list keeps what was last drawn into it.
        if (!recordsDrawList_) return;
        drawn_.Clear();
        DrawInto(drawn_);
    });
}

void UiSystem::AddCanvas(Canvas* canvas) {
    // Entries whose canvas is gone are removed first; adding a canvas twice leaves its first place
    // unchanged.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        bool nested = false;
        // A canvas below another enabled one, at any depth, is left out, so the result holds
        // outermost canvases only.
        for (Object* p = c->GetObject().Parent(); p && !nested; p = p->Parent()) {
            auto* outer = p->GetComponent<Canvas>();
            nested = outer && outer->Enabled();
        }
        if (!nested) out.push_back(c);
    }
    // Equal orders keep the order the canvases first appeared in.
    std::vector<std::pair<Canvas*, std::size_t>> ranked;
    // std::sort doesn't keep equal elements in order, so the index breaks ties: orders 5, 0, 5
    // come out as the second, first and third canvas.
    for (std::size_t i = 0; i < out.size(); ++i) ranked.emplace_back(out[i], i);
    std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ranked[i].first;
    return out;
}

float UiSystem::Scale() const {
    auto& s = GetEngine().Screen();
    return Canvas::ScaleFor(s.width, s.height);
}

UiLibrary& UiSystem::Library() {
    // Built on first use, so a library set earlier prevents this one from being made; setting null
    // brings it back on the next call.
    if (!library_) library_ = std::make_unique<UiLibrary>(GetEngine().ContentDir());
    return *library_;
}

void UiSystem::SetLibrary(std::unique_ptr<UiLibrary> library) { library_ = std::move(library); }

}  // namespace engine
