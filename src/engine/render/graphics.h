#pragma once
// The renderer: owns SDL's accelerated renderer and the frame's DrawList. Drawers
// fill the list in registration order; the list is sorted by key (stable), batched
// into SDL_RenderGeometry calls with clips and blending, and presented. A window
// draws every frame; a headless one only when a shot is asked for, so a run without
// shots never touches GL. Textures are made from the CPU surfaces on first draw
// (world drawings, once a scene is up, wait for theirs on a reader thread);
// pages read from files are freed when nothing has drawn them for a while, and when
// a new scene has drawn for a moment without them.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/bitmap.h"
#include "engine/render/render_pass.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Engine;
class Window;

class Graphics final : public Tracked {
public:
    using Drawer = std::function<void(DrawList&)>;
    // Fills passes[used...] (reusing their memory) and advances `used`.
    using PassDrawer = std::function<void(std::vector<RenderPass>& passes, std::size_t& used)>;

    // Throws std::runtime_error when no accelerated renderer is available. The
    // window must outlive the renderer.
    explicit Graphics(Window& window);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Adds the draw system to `engine`.
    void Install(Engine& engine);

    CallbackId AddDrawer(const Tracked* owner, Drawer fn);
    // Drawings into textures, rendered before the window's list each drawn frame.
    CallbackId AddPassDrawer(const Tracked* owner, PassDrawer fn);
    bool RemoveDrawer(CallbackId id);  // either kind

    // The next drawn frame is saved to `path` as PNG (headless: the next frame draws).
    void RequestShot(std::string path);
    bool ShotPending() const { return !shots_.empty(); }
    // Draws a frame now and saves it; false (logged) if it couldn't be written.
    bool DrawAndSaveShot(const std::string& path);
    // Draws a frame now and reads it back.
    std::optional<Bitmap> DrawAndRead();

    void SetClearColor(const glm::vec4& color) { clearColor_ = color; }
    // Atlas pages are read shrunk to the window's canvas scale (art is drawn for a
    // 1920x1080 canvas) and read again when that scale changes. Off by default:
    // pages are used as baked.
    void FitPagesToWindow(bool on) { fitPages_ = on; }
    // Presents at even steps of the engine's target frame rate: drawing starts as
    // long before each present's moment as the last frames took to draw and
    // present, so the time between presents no longer follows each frame's work.
    // The swap stops waiting for the display's refresh meanwhile: two clocks would
    // beat. The wait is counted apart from the frame's work. Off by default.
    void PacePresents(bool on);
    // Whether the swap waits for the display's refresh (on by default in a window).
    void WaitForRefresh(bool on);
    bool PacesPresents() const { return pace_; }
    bool DrawsEveryFrame() const { return everyFrame_; }
    // A headless renderer that draws every frame as a window does (for tests of
    // what a window shows from frame to frame).
    void SetDrawsEveryFrame(bool on) { everyFrame_ = on; }
    const std::string& RendererName() const { return rendererName_; }
    std::size_t TexturesUploaded() const { return uploads_; }
    // Whether the texture has a copy in the renderer now.
    bool IsResident(TextureId id) const;
    // Pages a screen is about to draw: those among `ids` read from files that the
    // renderer does not hold start being read on the reader thread, and each drawn
    // frame uploads the finished ones, a few milliseconds' worth, before drawing.
    void Prepare(const std::vector<TextureId>& ids);
    // Whether drawing `ids` now would read no file: every page from a file is held
    // up to date (or can't be read). Pictures made in memory and targets count as
    // held. Always true for a renderer that doesn't draw every frame.
    bool Holds(const std::vector<TextureId>& ids) const;
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    struct DrawerEntry {
        CallbackId id;
        LifeToken owner;
        bool owned;
        Drawer fn;
        PassDrawer passFn;
    };
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastDrawn = 0;  // framesDrawn_ when it was last used
        std::uint64_t uploaded = 0;   // framesDrawn_ when it was made
    };

    void FrameSystem();
    void BuildList();
    void Render();
    void RenderList(const DrawList& list);
    void RenderPasses();
    void Submit(const DrawList& list, std::size_t first, std::size_t end);
    SDL_Texture* TextureFor(TextureId id);
    // With `stream`, a page not in memory starts being read in the background and
    // `reading` is set instead of waiting for it.
    SDL_Texture* TextureFor(TextureId id, bool stream, bool& reading);
    bool MayStream() const;
    // Counts the pixels the staged call covers into the frame profile.
    void AddFilled(const DrawBatch& head) const;
    SDL_Texture* TargetFor(GpuTexture& gpu, std::uint32_t version, int width, int height);
    std::optional<Bitmap> ReadBack();
    void Present();
    void FollowWindowScale();
    // Frees the pages read from files that nothing has drawn since `frame` and
    // that were made before `madeBefore`.
    void EvictDrawnBefore(std::uint64_t frame, std::uint64_t madeBefore = UINT64_MAX);

    void WaitForPresentTime();
    // Uploads prepared pages whose reading has finished, within the frame's slice.
    void UploadPrepared();
    bool HoldsOne(TextureId id) const;

    Window& window_;
    Engine* engine_ = nullptr;
    bool pace_ = false;
    std::chrono::steady_clock::time_point nextPresent_{};
    std::array<double, 30> renderCosts_{};  // seconds to draw and present, the last frames
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool everyFrame_ = true;
    bool fitPages_ = false;
    glm::vec4 clearColor_{0, 0, 0, 1};
    DrawList list_;
    std::vector<RenderPass> passes_;
    std::size_t passesUsed_ = 0;
    std::vector<DrawerEntry> drawers_;
    std::vector<std::string> shots_;
    std::vector<GpuTexture> textures_;
    std::size_t uploads_ = 0;
    std::vector<TextureId> prepared_;  // asked for by Prepare, not yet uploaded
    std::uint64_t framesDrawn_ = 0;
    // For a while after a scene loaded alone, pages made before it that go a
    // moment undrawn belong to the scenes left behind (a screen fading out over the
    // new scene keeps its pages until it is gone).
    std::uint64_t sceneStart_ = 0, sceneSweepUntil_ = 0;
    // Frames after a scene loaded alone in which every page is read before drawing.
    static constexpr std::uint64_t kWholeFramesAfterScene = 60;
    bool trimDue_ = false;
    // Kept between frames so that drawing reuses their memory.
    std::vector<std::uint32_t> order_;
    std::vector<SDL_Vertex> stagedVertices_;
    std::vector<int> stagedIndices_;
};

}  // namespace engine
