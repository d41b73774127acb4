#pragma once
// World drawing of one engine. Each drawn frame, for every active camera by depth,
// it collects the active renderers whose object's layer the camera sees (objects
// under a UI node are left to their canvas), sorts them by sorting layer, order in
// layer and tree order, and appends their quads: window cameras under every canvas,
// target cameras into their texture's pass. The UI calls DrawHosted for world
// objects that stand inside a view.
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_pass.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Camera2D;
class Graphics;
class Object;
class Renderer2D;

class WorldSystem final : public Component {
public:
    // Window cameras sort under every canvas order the UI uses.
    static constexpr int CameraCanvasOrder = std::numeric_limits<int>::min() / 2;

    // The world of an engine, created (on a kept object) at first use.
    static WorldSystem& Get(Engine& engine);
    static WorldSystem* Find(Engine& engine);

    // Hands the window cameras' drawing and the target cameras' passes to a renderer.
    void Install(Graphics& graphics);

    // The window cameras' drawing (the renderer calls this).
    void DrawInto(DrawList& list) const;
    // The target cameras' drawings, one pass each; `passes` is reused.
    void DrawPasses(std::vector<RenderPass>& passes, std::size_t& used) const;

    // Appends the renderers of a subtree standing under a UI node: `matrix` takes
    // the subtree root's local units to UI world (window pixels, y up); the
    // renderers sort among themselves and take consecutive tree orders from
    // `treeOrder` within `canvasOrder`. `insideMask` says whether a view's mask
    // clips the subtree here; without one, renderers seen only inside masks are left out.
    static void DrawHosted(Object& root, const glm::mat4& matrix, float windowHeight, float alpha, int canvasOrder,
                           std::uint64_t& treeOrder, DrawList& list, bool insideMask = false);

    // Renderers drawn by window cameras in the last DrawInto (for tests and tools).
    std::size_t LastDrawnCount() const { return lastDrawn_; }

    bool WantsUpdate() const override { return false; }

private:
    std::size_t DrawCamera(const Camera2D& camera, int canvasOrder, DrawList& list) const;

    mutable std::size_t lastDrawn_ = 0;
};

}  // namespace engine
