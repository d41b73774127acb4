/*
 * Draws the world's renderers into draw lists by three paths. DrawInto handles the window cameras
 * and DrawPasses gives each camera with a target texture its own render pass; both use DrawCamera,
 * which walks the scene trees with a Walker. DrawHosted draws the world objects held under a UI
 * node, which the Walker leaves out. Install hooks the two camera paths into Graphics, and Find
 * and Get share one cached WorldSystem.
 */
#include "engine/world/world_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"
#include "engine/world/renderer_2d.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Ref<WorldSystem>& Cached() {
    static Ref<WorldSystem> cached;
    return cached;
}

// UI nodes are drawn by their canvas, with the world objects they hold.
bool IsUiNode(const Object& o) { return o.GetComponent<RectTransform>() || o.GetComponent<Canvas>(); }

// Whether a local box, placed by `world`, reaches into the view.
bool Overlaps(const Rect& local, const glm::mat4& world, const Rect& view) {
    // The start values are reversed extremes, so the first corner replaces both. All four corners
    // count because a rotation can make any of them outermost: a unit square centred on the origin
    // and turned 45 degrees reaches about 0.71, not 0.5.
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (glm::vec2 c : {local.min, glm::vec2(local.max.x, local.min.y), local.max, glm::vec2(local.min.x, local.max.y)}) {
        glm::vec2 p = WorldDrawContext::Apply(world, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Touching edges count as overlap. The test uses the upright box around the rotated one, so it
    // may keep something that is just out of view.
    return hi.x >= view.min.x && lo.x <= view.max.x && hi.y >= view.min.y && lo.y <= view.max.y;
}

// The state of one camera's walk. treeOrder runs on from root to root and scene to scene, so
// renderers with equal layer and order still get distinct keys.
struct Walker {
    const Camera2D& camera;
    DrawList& list;
    glm::mat4 worldToWindow;
    float pixelsPerUnit;
    int canvasOrder;
    Rect view;
    std::uint64_t treeOrder = 0;
    std::size_t drawn = 0;

    void Visit(Object& o, const glm::mat4& parent) {
        // Returning here drops the whole subtree, not just this object.
        if (!o.IsAlive() || !o.ActiveSelf() || o.Constructing() || IsUiNode(o)) return;
        glm::mat4 world = parent * o.transform.LocalMatrix();
        // The mask hides only this object's own renderers; its children are still visited and
        // tested by their own layers.
        if (camera.Sees(o.layer)) {
            for (auto& c : o.Components()) {
                auto* r = dynamic_cast<Renderer2D*>(c.get());
                if (!r || !r->Enabled() || !r->IsAlive()) continue;
                if (r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) continue;
                // The number is taken before the culling test, so the other renderers' numbers
                // don't shift when this one enters or leaves the view.
                SortKey key{canvasOrder, r->SortingLayerIndex(), r->orderInLayer, treeOrder++};
                Rect bounds;
                if (r->LocalBounds(bounds) && !Overlaps(bounds, world, view)) continue;
                WorldDrawContext ctx(list, worldToWindow, worldToWindow * world, pixelsPerUnit, key);
                Guard("world draw", [&] { r->Draw(ctx); });
                ++drawn;
            }
        }
        for (auto& child : o.Children()) Visit(*child, world);
    }
};

void FillBackground(DrawList& list, int canvasOrder, glm::ivec2 size, const glm::vec4& color) {
    if (color.a <= 0) return;
    // The smallest layer and order sort the fill before the renderers of the same canvas order.
    SortKey key{canvasOrder, std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0};
    float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const glm::vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    list.AddQuad(key, 0, corners, {0, 0, 1, 1}, color);
}

struct Hosted {
    Renderer2D* renderer;
    glm::mat4 matrix;
    int layer, order;
    std::size_t treeOrder;
};

// The root's own state is not tested, only that of its children, since the root may itself be the
// UI node. A nested UI node ends the descent, along with whatever it holds.
void CollectHosted(Object& o, const glm::mat4& matrix, bool insideMask, std::vector<Hosted>& out) {
    for (auto& c : o.Components()) {
        auto* r = dynamic_cast<Renderer2D*>(c.get());
        if (!r || !r->Enabled() || !r->IsAlive()) continue;
        if (!insideMask && r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) continue;
        // out.size() is read before the push, so it is the entry's index in visiting order and
        // breaks ties in the later sort.
        out.push_back({r, matrix, r->SortingLayerIndex(), r->orderInLayer, out.size()});
    }
    for (auto& child : o.Children()) {
        if (!child->IsAlive() || !child->ActiveSelf() || child->Constructing() || IsUiNode(*child)) continue;
        CollectHosted(*child, matrix * child->transform.LocalMatrix(), insideMask, out);
    }
}

}  // namespace

WorldSystem* WorldSystem::Find(Engine& engine) {
    auto& cached = Cached();
    // There is one slot for the whole process, so a system cached for another engine must not be
    // returned here.
    if (cached && &cached->GetEngine() == &engine) return cached.Get();
    WorldSystem* found = engine.FindComponent<WorldSystem>();
    if (found) cached = found;
    return found;
}

WorldSystem& WorldSystem::Get(Engine& engine) {
    if (auto* world = Find(engine)) return *world;
    Object* holder = engine.CreateObject("WorldSystem");
    engine.DontDestroyOnLoad(holder);
    auto* world = holder->AddComponent<WorldSystem>();
    Cached() = world;
    return *world;
}

void WorldSystem::Install(Graphics& graphics) {
    WorldSystem* self = this;
    // Both callbacks hold a bare pointer to this system, so they must not run once it is gone.
    graphics.AddDrawer(this, [self](DrawList& list) { self->DrawInto(list); });
    graphics.AddPassDrawer(this, [self](std::vector<RenderPass>& passes, std::size_t& used) {
        self->DrawPasses(passes, used);
    });
}

void WorldSystem::DrawInto(DrawList& list) const {
    lastDrawn_ = 0;
    int rank = 0;
    for (Camera2D* camera : Camera2D::All(GetEngine())) {
        if (camera->targetTexture) continue;
        // Only window cameras advance the rank, so three of them get the base order plus 0, 1 and
        // 2, whatever texture cameras lie between.
        int order = CameraCanvasOrder + rank++;
        FillBackground(list, order, camera->PixelSize(), camera->backgroundColor);
        lastDrawn_ += DrawCamera(*camera, order, list);
    }
}

void WorldSystem::DrawPasses(std::vector<RenderPass>& passes, std::size_t& used) const {
    for (Camera2D* camera : Camera2D::All(GetEngine())) {
        if (!camera->targetTexture) continue;
        // Passes are reused: the vector grows only when it runs out, and the list is cleared of
        // its earlier content. Growing may move the passes, so the reference is taken afterwards.
        if (used >= passes.size()) passes.resize(used + 1);
        RenderPass& pass = passes[used++];
        pass.list.Clear();
        pass.target = camera->targetTexture->Texture();
        pass.clear = camera->backgroundColor;
        // Order 0 will do because the camera has this list to itself. Its background is the pass's
        // clear colour, so no fill quad is added.
        DrawCamera(*camera, 0, pass.list);
    }
}

std::size_t WorldSystem::DrawCamera(const Camera2D& camera, int canvasOrder, DrawList& list) const {
    Walker walker{camera, list, camera.WorldToPixels(), camera.PixelsPerUnit(), canvasOrder, camera.ViewRect()};
    // Fish, blades and effects that appear in play may show a frame late rather
    // than stall the frame while their atlas is read.
    list.SetStreamed(true);
    for (auto& scene : GetEngine().Scenes())
        for (auto& root : scene->roots) walker.Visit(*root, glm::mat4(1));
    // Switched off again so that what is added to the list after this camera does not inherit the
    // setting.
    list.SetStreamed(false);
    return walker.drawn;
}

// treeOrder belongs to the caller and goes up by one for each renderer, so elements the caller
// numbers afterwards come after the held objects.
void WorldSystem::DrawHosted(Object& root, const glm::mat4& matrix, float windowHeight, float alpha, int canvasOrder,
                             std::uint64_t& treeOrder, DrawList& list, bool insideMask) {
    std::vector<Hosted> hosted;
    CollectHosted(root, matrix, insideMask, hosted);
    if (hosted.empty()) return;
    // Within the held subtree the world's own order holds; the subtree as a whole
    // takes its place among the canvas's elements.
    std::sort(hosted.begin(), hosted.end(), [](const Hosted& a, const Hosted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.treeOrder < b.treeOrder;
    });
    // UI world is window pixels with y up; the window's y points down.
    glm::mat4 toWindow = glm::translate(glm::mat4(1), glm::vec3(0, windowHeight, 0));
    // A point is scaled first and moved second: in a window 600 high, y = 100 becomes -100 and
    // then 500.
    toWindow = glm::scale(toWindow, glm::vec3(1, -1, 1));
    for (const Hosted& h : hosted) {
        // Layer and order are 0 in the key because the sort above has already settled them;
        // treeOrder alone carries that result into the list.
        WorldDrawContext ctx(list, toWindow, toWindow * h.matrix, 1, SortKey{canvasOrder, 0, 0, treeOrder++}, alpha);
        Guard("world draw", [&] { h.renderer->Draw(ctx); });
    }
}

}  // namespace engine
