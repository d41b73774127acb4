#include "engine/render/graphics.h"

#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/render/heap_trim.h"
#include "engine/render/textures.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
// Unused pages are looked for every two seconds and go after ten (at 60 frames a second).
constexpr std::uint64_t kEvictCheckFrames = 120;
constexpr std::uint64_t kEvictAfterFrames = 600;
// After a scene loaded alone, the older pages are looked at every half second for
// ten seconds, and go when undrawn for that half second.
constexpr std::uint64_t kSceneSweepFrames = 30;
constexpr std::uint64_t kSceneSweepWindow = 600;
// Prepared pages uploaded in one frame, at least one: an upload of a large page
// takes a few milliseconds on the software rasteriser.
constexpr double kUploadSliceSeconds = 0.004;
}  // namespace

Graphics::Graphics(Window& window) : window_(window), everyFrame_(!window.Headless()) {
    HeapTrim::MapLargeBlocks();
    Textures::SetDisplayScale(1);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (window.Headless() ? 0 : SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window.Native(), -1, flags);
    if (!renderer_) throw std::runtime_error(std::string("SDL couldn't make an accelerated renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "";
    Log::Info("Renderer: {}{}", rendererName_, window.Headless() ? " (headless)" : "");
}

Graphics::~Graphics() {
    for (auto& t : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    Textures::SetDisplayScale(1);
}

void Graphics::Install(Engine& engine) {
    engine_ = &engine;
    engine.AddSystem(Phase::Draw, this, [this] { FrameSystem(); });
    engine.SceneLoaded().Add(this, [this](Scene&, LoadMode mode) {
        if (mode != LoadMode::Single) return;
        sceneStart_ = framesDrawn_;
        sceneSweepUntil_ = framesDrawn_ + kSceneSweepWindow;
    });
}

CallbackId Graphics::AddDrawer(const Tracked* owner, Drawer fn) {
    CallbackId id = NextCallbackId();
    drawers_.push_back({id, owner ? owner->Life() : nullptr, owner != nullptr, std::move(fn), {}});
    return id;
}

CallbackId Graphics::AddPassDrawer(const Tracked* owner, PassDrawer fn) {
    CallbackId id = NextCallbackId();
    drawers_.push_back({id, owner ? owner->Life() : nullptr, owner != nullptr, {}, std::move(fn)});
    return id;
}

bool Graphics::RemoveDrawer(CallbackId id) {
    return std::erase_if(drawers_, [&](const DrawerEntry& d) { return d.id == id; }) > 0;
}

void Graphics::RequestShot(std::string path) { shots_.push_back(std::move(path)); }

void Graphics::FrameSystem() {
    // A headless frame without a shot returns here: no list, no GL.
    if (!everyFrame_ && shots_.empty()) return;
    WaitForPresentTime();
    Stopwatch watch;
    UploadPrepared();
    Render();
    if (!shots_.empty()) {
        auto shots = std::move(shots_);
        shots_.clear();
        std::optional<Bitmap> image = ReadBack();
        for (auto& path : shots)
            if (!image || !SavePng(*image, path)) Log::Error("Couldn't save the shot {}", path);
    }
    Present();
    renderCosts_[framesDrawn_ % renderCosts_.size()] = watch.Lap();
}

bool Graphics::DrawAndSaveShot(const std::string& path) {
    std::optional<Bitmap> image = DrawAndRead();
    if (image && SavePng(*image, path)) return true;
    Log::Error("Couldn't save the shot {}", path);
    return false;
}

std::optional<Bitmap> Graphics::DrawAndRead() {
    Render();
    std::optional<Bitmap> image = ReadBack();
    Present();
    return image;
}

void Graphics::BuildList() {
    list_.Clear();
    passesUsed_ = 0;
    std::erase_if(drawers_, [](const DrawerEntry& d) { return d.owned && !(d.owner && d.owner->alive); });
    // Drawers added during drawing take part from the next frame.
    std::size_t n = drawers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (drawers_[i].owned && !(drawers_[i].owner && drawers_[i].owner->alive)) continue;
        if (drawers_[i].passFn) {
            PassDrawer fn = drawers_[i].passFn;
            Guard("drawer", [&] { fn(passes_, passesUsed_); });
            continue;
        }
        Drawer fn = drawers_[i].fn;
        Guard("drawer", [&] { fn(list_); });
    }
}

std::optional<Bitmap> Graphics::ReadBack() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    Bitmap image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        Log::Error("Couldn't read the frame back: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

void Graphics::PacePresents(bool on) {
    if (!everyFrame_ || on == pace_) return;
    pace_ = on;
    SDL_RenderSetVSync(renderer_, on ? 0 : 1);
    nextPresent_ = std::chrono::steady_clock::now();
}

void Graphics::WaitForRefresh(bool on) {
    if (everyFrame_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

void Graphics::WaitForPresentTime() {
    using Clock = std::chrono::steady_clock;
    int fps = engine_ ? engine_->TargetFrameRate() : 0;
    if (!pace_ || fps <= 0) return;
    // Drawing starts as long before the present's moment as recent frames took to
    // draw and present (the slowest of the last ones), so most presents land on it.
    // A frame slower than the step (a screen's first frame) doesn't count beyond it:
    // otherwise the frames after it would all start at once, running ahead for long.
    const double step = 1.0 / fps;
    std::chrono::duration<double> lead(std::min(step, *std::max_element(renderCosts_.begin(), renderCosts_.end())));
    nextPresent_ += std::chrono::nanoseconds(1'000'000'000 / fps);
    auto start = nextPresent_ - std::chrono::duration_cast<Clock::duration>(lead);
    Stopwatch watch;
    auto now = Clock::now();
    if (start > now) std::this_thread::sleep_until(start);
    else if (nextPresent_ < now) nextPresent_ = now;  // a late frame shows at once; later ones don't hurry
    FrameProfile::Current().Add(FrameProfile::PresentWait, watch.Lap());
}

void Graphics::Present() {
    Stopwatch watch;
    SDL_RenderPresent(renderer_);
    FrameProfile::Current().Add(FrameProfile::Present, watch.Lap());
    ++framesDrawn_;
    if (framesDrawn_ <= sceneSweepUntil_ && (framesDrawn_ - sceneStart_) % kSceneSweepFrames == 0)
        EvictDrawnBefore(framesDrawn_ - kSceneSweepFrames, sceneStart_);
    if (framesDrawn_ % kEvictCheckFrames == 0) {
        if (framesDrawn_ > kEvictAfterFrames) EvictDrawnBefore(framesDrawn_ - kEvictAfterFrames);
        // Decoded pages freed since the last look leave holes in the heap too.
        if (trimDue_) HeapTrim::Trim();
        trimDue_ = false;
    }
}

void Graphics::FollowWindowScale() {
    int w = 0, h = 0;
    if (!fitPages_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // Pages read at the old scale go; the next draw reads them at the new one.
    if (Textures::SetDisplayScale(Canvas::ScaleFor(w, h))) EvictDrawnBefore(framesDrawn_ + 1);
}

bool Graphics::IsResident(TextureId id) const { return id < textures_.size() && textures_[id].texture; }

void Graphics::Prepare(const std::vector<TextureId>& ids) {
    if (!everyFrame_) return;
    for (TextureId id : ids) {
        if (HoldsOne(id) || std::find(prepared_.begin(), prepared_.end(), id) != prepared_.end()) continue;
        prepared_.push_back(id);
        bool reading = false;
        Textures::SurfaceOrRead(id, reading);  // starts the read; taken when uploading
    }
}

bool Graphics::Holds(const std::vector<TextureId>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](TextureId id) { return HoldsOne(id); });
}

bool Graphics::HoldsOne(TextureId id) const {
    if (!everyFrame_ || !Textures::FromFile(id) || Textures::Failed(id)) return true;
    return IsResident(id) && textures_[id].version == Textures::Version(id);
}

void Graphics::UploadPrepared() {
    Stopwatch watch;
    double spent = 0;
    for (std::size_t i = 0; i < prepared_.size() && spent < kUploadSliceSeconds;) {
        TextureId id = prepared_[i];
        bool reading = false;
        if (!HoldsOne(id)) {
            if (!Textures::SurfaceOrRead(id, reading) && reading) {
                ++i;  // still on the reader thread
                continue;
            }
            TextureFor(id);  // uploads what was read (a failed read is logged once)
            spent += watch.Lap();
        }
        prepared_.erase(prepared_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Pages of pictures read from files (the home screen's art during a match, a
// fish's atlas after it left) give their memory back when nothing has drawn them
// for a while; the next draw reads the file again.
void Graphics::EvictDrawnBefore(std::uint64_t frame, std::uint64_t madeBefore) {
    bool freed = false;
    for (std::size_t id = 1; id < textures_.size(); ++id) {
        GpuTexture& gpu = textures_[id];
        if (!gpu.texture || gpu.lastDrawn >= frame || gpu.uploaded >= madeBefore) continue;
        if (!Textures::FromFile(static_cast<TextureId>(id))) continue;
        SDL_DestroyTexture(gpu.texture);
        gpu = GpuTexture{};
        freed = true;
        FrameProfile::Current().Bump(FrameProfile::PagesEvicted);
    }
    if (freed) HeapTrim::Trim();
}

}  // namespace engine
