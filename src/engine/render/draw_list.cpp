/*
 * Collects triangles into shared vertex and index arrays, cut into batches by sort key and drawing
 * state. The Add methods ask BatchFor for a batch, append their data at the end of both arrays and
 * then raise that batch's counts. The current clip and streaming flag are stamped on a batch when
 * it is created, so they must be set before drawing.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

// {0,0,100,50} with {80,10,60,60} gives {80,10,20,40}. Rectangles that don't meet give a width or
// height of 0, never a negative one.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    streamed_ = false;
}

// Batches keep the clips they were recorded with; this list's own clip stack is not applied to
// them. If this list holds 4 vertices and 6 indices, a batch starting at 0 and 0 now starts at 4
// and 6, while its index values stay as they were.
void DrawList::Append(const DrawList& other) {
    const auto vertexBase = static_cast<std::uint32_t>(vertices_.size());
    const auto indexBase = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.insert(indices_.end(), other.indices_.begin(), other.indices_.end());
    for (DrawBatch b : other.batches_) {
        b.firstVertex += vertexBase;  // indices are relative to their batch
        b.firstIndex += indexBase;
        batches_.push_back(b);
    }
}

// The reference holds only until the next batch is added. The caller must add to the batch's
// counts exactly what it appends, or the range test below stops matching.
DrawBatch& DrawList::BatchFor(const SortKey& key, TextureId texture, BlendMode blend) {
    std::optional<ClipRect> clip;
    if (!clips_.empty()) clip = clips_.back();
    // Consecutive quads and triangles with the same key and state stay one batch: they sort together anyway.
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        // SortKey has only operator<, so equality is neither one being less.
        bool sameKey = !(last.key < key) && !(key < last.key);
        if (sameKey && last.texture == texture && last.blend == blend && last.streamed == streamed_ &&
            SameClip(last.clip, clip) &&
            last.firstVertex + last.vertexCount == vertices_.size() && last.firstIndex + last.indexCount == indices_.size())
            return last;
    }
    DrawBatch b;
    b.key = key;
    b.texture = texture;
    b.blend = blend;
    b.clip = clip;
    b.streamed = streamed_;
    b.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    b.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(b);
    return batches_.back();
}

void DrawList::AddQuad(const SortKey& key, TextureId texture, const glm::vec2 corners[4], const glm::vec4& uv,
                       const glm::vec4& color, BlendMode blend) {
    DrawBatch& b = BatchFor(key, texture, blend);
    // Indices count from the batch's start: the second quad in a batch has base 4 and writes 4, 5,
    // 6, 4, 6, 7.
    int base = static_cast<int>(b.vertexCount);
    vertices_.push_back({corners[0], color, {uv.x, uv.y}});
    vertices_.push_back({corners[1], color, {uv.z, uv.y}});
    vertices_.push_back({corners[2], color, {uv.z, uv.w}});
    vertices_.push_back({corners[3], color, {uv.x, uv.w}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    b.vertexCount += 4;
    b.indexCount += 6;
}

void DrawList::AddTriangles(const SortKey& key, TextureId texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
    // Checked before BatchFor, which could otherwise leave an empty batch behind.
    if (vertices.empty() || indices.empty()) return;
    DrawBatch& b = BatchFor(key, texture, blend);
    int base = static_cast<int>(b.vertexCount);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    b.vertexCount += static_cast<std::uint32_t>(vertices.size());
    b.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::PushClip(const ClipRect& clip) {
    // A nested clip can only narrow the one around it, never reach outside it.
    clips_.push_back(clips_.empty() ? clip : Intersect(clips_.back(), clip));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
