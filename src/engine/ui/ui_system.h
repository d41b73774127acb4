#pragma once
// The UI of one engine: it keeps the canvases, and each frame, in the layout
// phase, first hands this frame's touches to the controls (against the
// rectangles the player saw), then lays out every canvas; in the draw phase it
// walks the canvases by sorting order and appends their quads to a draw list.
// It also answers what lies under a window point and which controls can be
// tapped now (the playtest's view of the screen).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_target.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Graphics;
class InputField;
class Object;
class RectTransform;
class Selectable;
class UiLibrary;

struct UiHit {
    Ref<Graphic> graphic;        // the topmost graphic that takes touches there
    Ref<PointerTarget> target;   // who receives the touch; empty when it is only blocked
};

struct TappableControl {
    Ref<Selectable> control;
    std::string view;    // class of the view that holds it (or of its owner root)
    std::string name;    // the element's id
    std::string action;  // the action wired to it in the view file
    glm::vec2 center{0}; // window pixels, y down
};

struct VisibleText {
    std::string view;
    std::string name;
    std::string text;
    glm::vec2 center{0};  // window pixels, y down
};

class UiSystem final : public Component {
public:
    // The UI of an engine, created (on a kept object) at first use.
    static UiSystem& Get(Engine& engine);
    static UiSystem* Find(Engine& engine);

    void AddCanvas(Canvas* canvas);
    // Active root canvases (not inside another canvas), in drawing order.
    std::vector<Canvas*> Canvases() const;

    // Pixels per canvas unit for the current window.
    float Scale() const;

    // Layout: every active canvas, or one subtree now (inactive parts included),
    // as after instantiating a view whose rest pose is read at once. A subtree is
    // laid out with the line of its parents from their canvas down, which gives
    // it the places a whole pass would; the rest of the canvas waits for the
    // frame's pass (a grid building its cells one by one lays out each once).
    void LayoutAll();
    void LayoutSubtree(Object* root);

    // Input: run by the layout phase; public for tools that step by hand.
    void DispatchInput();
    std::optional<UiHit> HitTest(glm::vec2 window) const;
    // Visible, interactable, inside the window and not covered at their centre.
    std::vector<TappableControl> TappableControls() const;
    // By view class (empty: any view) and element id or action name.
    std::optional<TappableControl> FindTappable(const std::string& view, const std::string& name) const;
    // Labels drawn now (active, not faded out, with text), in drawing order.
    std::vector<VisibleText> VisibleTexts() const;

    // The text field being edited: a press anywhere else ends its edit.
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);
    InputField* Focused() const { return focused_.Get(); }

    // Drawing: appends every canvas's quads (the renderer calls this); the draw
    // phase also fills LastDrawList() for whoever presents it.
    void DrawInto(DrawList& list) const;
    const DrawList& LastDrawList() const { return drawn_; }
    // Off once a renderer draws the UI itself, so frames that draw nothing build nothing.
    void SetRecordsDrawList(bool records) { recordsDrawList_ = records; }

    // The renderer that draws the UI, asked which pages it holds (none headless).
    void SetRenderer(Graphics* graphics);
    // A view being shown: `root` is left out of drawing until the renderer holds
    // every page it draws (read on the reader thread and uploaded a few a frame),
    // so it never shows half painted nor holds a frame while files are decoded;
    // then it fades in over `fadeSeconds` of real time. When nothing is missing it
    // draws that same frame, unfaded. Parts of it faded out to nothing while it
    // waits (to be faded in by its opening) count too, so they need no file read
    // when they appear. Nothing is held without a renderer that draws every
    // frame, or for more than `longestSeconds`.
    void ShowWhenPagesIn(Object& root, float fadeSeconds = 0.15f, float longestSeconds = 1.0f);
    // Whether `root` is still left out or fading in.
    bool HoldsBack(const Object& root) const;
    // Starts reading every page of the named atlases for a view about to be shown,
    // so that it has nothing left to wait for when it comes (nothing without a
    // renderer that draws every frame).
    void PrepareAtlases(const std::vector<std::string>& atlases);

    // Views and templates of the engine's content folder.
    UiLibrary& Library();
    void SetLibrary(std::unique_ptr<UiLibrary> library);

    UiSystem();
    ~UiSystem() override;
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

private:
    struct NodeState;
    struct Candidate;
    struct Press {
        Ref<PointerTarget> target;
        bool inside = true;
        glm::vec2 start{0};
    };
    using Visitor = std::function<bool(const NodeState&)>;
    void Walk(const Visitor& visit) const;
    void WalkNode(Object* o, const NodeState& parent, const Visitor& visit) const;
    static void ClipTo(const Object& o, NodeState& n);
    std::vector<Candidate> RaycastCandidates() const;
    static std::optional<UiHit> HitAmong(const std::vector<Candidate>& candidates, glm::vec2 world);

    void LayoutCanvas(Canvas& canvas, bool includeInactive);
    // Places a root canvas on the window; its rectangle, or false with no window.
    bool PlaceCanvas(Canvas& canvas, Rect& rect, float& scale);
    void LayoutNode(Object* o, const Rect& parentRect, float scale, bool includeInactive);
    // Lays out `o` alone (not its children) in its parent's rectangle, and, if it
    // arranges its children, their places; returns its rectangle.
    Rect LayoutOne(Object* o, const Rect& parentRect, float scale);
    static void FindLayoutParts(Object& o, RectTransform& rt);
    static void PrepareGraphics(Object& o, RectTransform& rt, float scale);

    // Canvas units a press travels before a scroll list takes it from a button.
    static constexpr float DragThreshold = 14;
    bool HandDragToScroll(Press& press, glm::vec2 position);
    void DispatchWheel();
    void PressTouch(int finger, glm::vec2 position);
    void MoveTouch(int finger, glm::vec2 position, glm::vec2 delta);
    void ReleaseTouch(int finger, glm::vec2 position);

    // A view waiting for its pages (pending) or fading in.
    struct Held {
        Ref<Object> root;
        double since = 0;     // real time it was asked for
        double shownAt = -1;  // real time its pages were all in; -1 while pending
        float fade = 0, longest = 0;
        int settled = 0;      // frames drawn aside so far
        DrawList scratch;     // what it would draw, for its pages
        // What its faded-out parts would draw (an intro that fades them in
        // later): their pages are read too, but nothing of it is shown.
        DrawList unseen;
    };
    // The held view `o` is the root of, as an index + 1 (0: none).
    int HeldSlot(const Object* o) const;
    float HeldAlpha(const Held& h) const;
    // After a drawing walk: pages asked for, views whose pages are in let go.
    void SettleHeld(DrawList& list) const;

    std::vector<Ref<Canvas>> canvases_;
    Ref<Graphics> graphics_;
    mutable std::vector<Held> held_;
    std::map<int, Press> presses_;
    Ref<InputField> focused_;
    DrawList drawn_;
    bool recordsDrawList_ = true;
    std::unique_ptr<UiLibrary> library_;
    std::vector<RectTransform*> placed_;  // the layout pass's list of a group's children
};

}  // namespace engine
