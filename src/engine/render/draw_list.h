#pragma once
// What the drawing systems (UI, world) hand to the renderer each drawn frame:
// triangles in window pixels (y down), each batch with a texture and a sort key.
// The renderer sorts by key (stable in submission order) and batches.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;  // 0 draws untextured (a white texel)

// A picture inside an atlas page.
struct SpriteRef {
    TextureId texture = 0;
    glm::vec4 uv{0, 0, 1, 1};   // u0, v0, u1, v1 (v down)
    glm::vec2 size{0, 0};       // source size in pixels
    glm::vec4 border{0, 0, 0, 0};  // nine-slice insets in source pixels: left, bottom, right, top
    float scale = 1;            // source pixels per reference-canvas unit (an atlas's data-scale)
    // Where the picture sat before its transparent margins were trimmed away: the
    // offset of its top-left corner inside the drawn canvas (pixels, y down) and
    // that canvas's size. Untrimmed pictures have offset 0 and a canvas of `size`;
    // a zero canvas also reads as untrimmed.
    glm::vec2 trimOffset{0, 0};
    glm::vec2 sourceSize{0, 0};
    glm::vec2 Canvas() const { return sourceSize.x > 0 && sourceSize.y > 0 ? sourceSize : size; }
};

// Drawing sorts by one key: canvas sorting order, then sorting layer, then order
// in layer, then tree order.
struct SortKey {
    int canvasOrder = 0;
    int sortingLayer = 0;
    int orderInLayer = 0;
    std::uint64_t treeOrder = 0;
    bool operator<(const SortKey& o) const {
        if (canvasOrder != o.canvasOrder) return canvasOrder < o.canvasOrder;
        if (sortingLayer != o.sortingLayer) return sortingLayer < o.sortingLayer;
        if (orderInLayer != o.orderInLayer) return orderInLayer < o.orderInLayer;
        return treeOrder < o.treeOrder;
    }
};

// Premultiplied is for pictures whose colour already carries their alpha (what
// a camera drew into a texture).
enum class BlendMode { Alpha, Additive, Premultiplied };

struct DrawVertex {
    glm::vec2 position;  // window pixels
    glm::vec4 color;     // straight alpha, 0..1
    glm::vec2 uv;
};

struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;  // window pixels
};

// Indices of a batch count from its firstVertex.
struct DrawBatch {
    SortKey key;
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    std::optional<ClipRect> clip;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    // Its picture may arrive a few frames late (see DrawList::SetStreamed).
    bool streamed = false;
};

class DrawList {
public:
    void Clear();
    // Corners in order: top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const SortKey& key, TextureId texture, const glm::vec2 corners[4], const glm::vec4& uv,
                 const glm::vec4& color, BlendMode blend = BlendMode::Alpha);
    void AddTriangles(const SortKey& key, TextureId texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices, BlendMode blend = BlendMode::Alpha);
    void PushClip(const ClipRect& clip);
    void PopClip();
    // Drawings added while on may be left out of a frame whose picture is not read
    // yet: the renderer reads it in the background instead of holding the frame (a
    // fish that just spawned shows a frame or two late). Off after Clear.
    void SetStreamed(bool on) { streamed_ = on; }
    // Adds another list's drawings as they stand (keys, clips, streaming).
    void Append(const DrawList& other);

    const std::vector<DrawBatch>& Batches() const { return batches_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    std::size_t QuadCount() const { return indices_.size() / 6; }

private:
    DrawBatch& BatchFor(const SortKey& key, TextureId texture, BlendMode blend);

    std::vector<DrawBatch> batches_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<ClipRect> clips_;
    bool streamed_ = false;
};

}  // namespace engine
