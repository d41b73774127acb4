#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
}

void DrawList::AddQuad(const SortKey& key, TextureId texture, const glm::vec2 corners[4], const glm::vec4& uv,
                       const glm::vec4& color, BlendMode blend) {
    const DrawVertex v[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.z, uv.y}},
        {corners[2], color, {uv.z, uv.w}},
        {corners[3], color, {uv.x, uv.w}},
    };
    const int i[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(key, texture, v, i, blend);
}

void DrawList::AddTriangles(const SortKey& key, TextureId texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
    DrawBatch b;
    b.key = key;
    b.texture = texture;
    b.blend = blend;
    if (!clips_.empty()) b.clip = clips_.back();
    b.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    b.vertexCount = static_cast<std::uint32_t>(vertices.size());
    b.firstIndex = static_cast<std::uint32_t>(indices_.size());
    b.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are stored relative to the batch's first vertex.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    batches_.push_back(b);
}

void DrawList::PushClip(const ClipRect& clip) { clips_.push_back(clip); }

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
