// Turning the sorted draw list into SDL_RenderGeometry calls.
#include "engine/render/graphics.h"

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/render/textures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool SameState(const DrawBatch& a, const DrawBatch& b) {
    if (a.texture != b.texture || a.blend != b.blend || a.streamed != b.streamed ||
        a.clip.has_value() != b.clip.has_value())
        return false;
    if (!a.clip) return true;
    return a.clip->x == b.clip->x && a.clip->y == b.clip->y && a.clip->w == b.clip->w && a.clip->h == b.clip->h;
}

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Premultiplied:
        // A texture a camera drew over a clear background holds colour already
        // multiplied by alpha; straight blending would darken its edges.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// The area of a triangle inside a rectangle: what the rasteriser fills of it. The
// triangle is clipped edge by edge (at most seven corners remain).
double VisibleArea(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, const SDL_FRect& r) {
    std::array<SDL_FPoint, 8> poly{a, b, c}, next{};
    std::size_t n = 3;
    auto inside = [](SDL_FPoint p, int edge, float v) {
        return edge == 0 ? p.x >= v : edge == 1 ? p.x <= v : edge == 2 ? p.y >= v : p.y <= v;
    };
    const float bounds[4] = {r.x, r.x + r.w, r.y, r.y + r.h};
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        const float v = bounds[edge];
        std::size_t m = 0;
        for (std::size_t i = 0; i < n; ++i) {
            SDL_FPoint p = poly[i], q = poly[(i + 1) % n];
            bool pin = inside(p, edge, v), qin = inside(q, edge, v);
            if (pin) next[m++] = p;
            if (pin == qin) continue;
            if (edge < 2) next[m++] = {v, p.y + (q.y - p.y) * (v - p.x) / (q.x - p.x)};
            else next[m++] = {p.x + (q.x - p.x) * (v - p.y) / (q.y - p.y), v};
        }
        poly = next;
        n = m;
    }
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint &p = poly[i], &q = poly[(i + 1) % n];
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(area) * 0.5;
}

}  // namespace

void Graphics::Render() {
    FrameProfile& profile = FrameProfile::Current();
    Stopwatch watch;
    FollowWindowScale();
    BuildList();
    profile.Add(FrameProfile::BuildList, watch.Lap());
    RenderPasses();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b),
                           ToByte(clearColor_.a));
    SDL_RenderClear(renderer_);
    RenderList(list_);
    profile.Add(FrameProfile::Submit, watch.Lap());
}

void Graphics::RenderPasses() {
    if (passesUsed_ > passes_.size()) passesUsed_ = passes_.size();
    for (std::size_t i = 0; i < passesUsed_; ++i) {
        RenderPass& pass = passes_[i];
        SDL_Texture* target = TextureFor(pass.target);
        if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
            Log::Error("Couldn't draw into texture {}: {}", pass.target, SDL_GetError());
            continue;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(pass.clear.r), ToByte(pass.clear.g), ToByte(pass.clear.b),
                               ToByte(pass.clear.a));
        SDL_RenderClear(renderer_);
        RenderList(pass.list);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
}

void Graphics::RenderList(const DrawList& list) {
    const auto& batches = list.Batches();
    order_.resize(batches.size());
    std::iota(order_.begin(), order_.end(), 0u);
    // Ties keep submission order; sorting on (key, index) needs no scratch memory.
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (batches[a].key < batches[b].key) return true;
        if (batches[b].key < batches[a].key) return false;
        return a < b;
    });
    // Neighbours after sorting that share texture, blending and clip go out as one call.
    std::size_t start = 0;
    for (std::size_t i = 1; i <= order_.size(); ++i) {
        if (i == order_.size() || !SameState(batches[order_[start]], batches[order_[i]])) {
            Submit(list, start, i);
            start = i;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Graphics::Submit(const DrawList& list, std::size_t first, std::size_t end) {
    if (first >= end) return;
    const auto& batches = list.Batches();
    const DrawBatch& head = batches[order_[first]];
    if (head.clip && (head.clip->w <= 0 || head.clip->h <= 0)) return;  // clipped away entirely

    stagedVertices_.clear();
    stagedIndices_.clear();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (std::size_t i = first; i < end; ++i) {
        const DrawBatch& b = batches[order_[i]];
        int base = static_cast<int>(stagedVertices_.size());
        for (std::uint32_t v = 0; v < b.vertexCount; ++v) {
            const DrawVertex& d = vertices[b.firstVertex + v];
            stagedVertices_.push_back(SDL_Vertex{{d.position.x, d.position.y},
                                                 {ToByte(d.color.r), ToByte(d.color.g), ToByte(d.color.b), ToByte(d.color.a)},
                                                 {d.uv.x, d.uv.y}});
        }
        for (std::uint32_t k = 0; k < b.indexCount; ++k) {
            int index = indices[b.firstIndex + k];
            if (index < 0 || static_cast<std::uint32_t>(index) >= b.vertexCount) continue;  // a bad index would read past the batch
            stagedIndices_.push_back(base + index);
        }
    }
    if (stagedIndices_.empty()) return;

    SDL_BlendMode blend = ToSdl(head.blend);
    bool reading = false;
    SDL_Texture* texture = TextureFor(head.texture, head.streamed && MayStream(), reading);
    if (reading) {
        FrameProfile::Current().Bump(FrameProfile::LeftOut);
        return;  // its page is on the reader's thread: drawn once it is in
    }
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    else SDL_SetRenderDrawBlendMode(renderer_, blend);
    if (head.clip) {
        SDL_Rect r{head.clip->x, head.clip->y, head.clip->w, head.clip->h};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    FrameProfile& profile = FrameProfile::Current();
    profile.Bump(FrameProfile::DrawCalls);
    if (FrameProfile::MeasuresFill()) AddFilled(head);
    if (SDL_RenderGeometry(renderer_, texture, stagedVertices_.data(), static_cast<int>(stagedVertices_.size()),
                           stagedIndices_.data(), static_cast<int>(stagedIndices_.size())) != 0)
        Log::Error("Drawing failed: {}", SDL_GetError());
}

void Graphics::AddFilled(const DrawBatch& head) const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
    SDL_FRect view{0, 0, static_cast<float>(outW), static_cast<float>(outH)};
    if (head.clip) view = {static_cast<float>(head.clip->x), static_cast<float>(head.clip->y),
                           static_cast<float>(head.clip->w), static_cast<float>(head.clip->h)};
    double filled = 0;
    for (std::size_t k = 0; k + 2 < stagedIndices_.size(); k += 3)
        filled += VisibleArea(stagedVertices_[stagedIndices_[k]].position, stagedVertices_[stagedIndices_[k + 1]].position,
                              stagedVertices_[stagedIndices_[k + 2]].position, view);
    FrameProfile::Current().AddFilled(filled);
}

bool Graphics::MayStream() const {
    // A shot shows every picture; a scene's first moments are read whole, under the
    // screen that covers the change, so it never shows unpainted.
    return everyFrame_ && shots_.empty() && framesDrawn_ >= sceneStart_ + kWholeFramesAfterScene;
}

SDL_Texture* Graphics::TextureFor(TextureId id) {
    bool reading = false;
    return TextureFor(id, false, reading);
}

SDL_Texture* Graphics::TextureFor(TextureId id, bool stream, bool& reading) {
    reading = false;
    if (id == 0) return nullptr;  // untextured: SDL draws vertex colours, as a white texel would
    if (id >= textures_.size()) textures_.resize(id + 1);
    GpuTexture& gpu = textures_[id];
    gpu.lastDrawn = framesDrawn_;
    std::uint32_t version = Textures::Version(id);
    if (gpu.texture && gpu.version == version) return gpu.texture;
    int targetW = 0, targetH = 0;
    if (Textures::TargetSize(id, targetW, targetH)) return TargetFor(gpu, version, targetW, targetH);
    SDL_Surface* surface = stream ? Textures::SurfaceOrRead(id, reading) : Textures::Surface(id);
    if (!surface) return nullptr;
    FrameProfile& profile = FrameProfile::Current();
    Stopwatch watch;  // decoding is counted by the texture store
    if (gpu.texture && (gpu.width != surface->w || gpu.height != surface->h)) {
        SDL_DestroyTexture(gpu.texture);
        gpu.texture = nullptr;
    }
    if (!gpu.texture) {
        gpu.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        if (!gpu.texture) {
            Log::Error("Couldn't make a texture of {}x{}: {}", surface->w, surface->h, SDL_GetError());
            return nullptr;
        }
        gpu.width = surface->w;
        gpu.height = surface->h;
        gpu.uploaded = framesDrawn_;
    }
    SDL_UpdateTexture(gpu.texture, nullptr, surface->pixels, surface->pitch);
    gpu.version = version;
    ++uploads_;
    profile.Bump(FrameProfile::Uploads);
    if (!Textures::FromFile(id)) profile.Bump(FrameProfile::GlyphUploads);
    profile.AddUploadSeconds(watch.Lap());
    // An atlas page lives on in the texture; keeping its decoded copy too would
    // double the memory of every page drawn.
    Textures::ReleasePixels(id);
    trimDue_ = true;
    return gpu.texture;
}

SDL_Texture* Graphics::TargetFor(GpuTexture& gpu, std::uint32_t version, int width, int height) {
    if (gpu.texture) SDL_DestroyTexture(gpu.texture);
    gpu.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    gpu.version = version;
    gpu.width = width;
    gpu.height = height;
    if (!gpu.texture) {
        Log::Error("Couldn't make a target texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // A texture shown before its camera first draws shows nothing, not old memory.
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, gpu.texture) == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, current);
    }
    return gpu.texture;
}

}  // namespace engine
