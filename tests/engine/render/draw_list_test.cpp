// The draw list: batching of neighbouring quads, clip nesting, triangle indices.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The corners run around the square. Every quad in these tests lies on the same spot, so position
// never explains why a batch splits.
const glm::vec2 kCorners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const glm::vec4 kUv{0, 0, 1, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

// Sets only the two fields the tests vary; the rest of the key keeps its defaults, so equal
// arguments give equal keys.
SortKey Key(int order, std::uint64_t tree = 0) {
    SortKey k;
    k.orderInLayer = order;
    k.treeOrder = tree;
    return k;
}

}  // namespace

TEST(DrawList, MergesOnlyNeighboursWithTheSameKeyAndState) {
    DrawList list;
    list.AddQuad(Key(0), 1, kCorners, kUv, kWhite);
    list.AddQuad(Key(0), 1, kCorners, kUv, kWhite);                       // merges
    list.AddQuad(Key(0), 2, kCorners, kUv, kWhite);                       // other texture
    list.AddQuad(Key(0), 2, kCorners, kUv, kWhite, BlendMode::Additive);  // other blending
    list.AddQuad(Key(1), 2, kCorners, kUv, kWhite, BlendMode::Additive);  // other key
    ASSERT_EQ(list.Batches().size(), 4u);
    // Each quad takes 4 vertices and 6 indices, so the two merged ones make 8 and 12.
    EXPECT_EQ(list.Batches()[0].vertexCount, 8u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.QuadCount(), 5u);
    // Indices of a merged batch count from its first vertex.
    std::vector<int> second(list.Indices().begin() + 6, list.Indices().begin() + 12);
    // The first quad's pattern 0,1,2, 0,2,3 moved up by its four vertices.
    EXPECT_EQ(second, (std::vector<int>{4, 5, 6, 4, 6, 7}));
    list.Clear();
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());
}

TEST(DrawList, NestedClipsIntersectAndSplitBatches) {
    DrawList list;
    list.AddQuad(Key(0), 0, kCorners, kUv, kWhite);
    list.PushClip({10, 10, 100, 100});
    list.AddQuad(Key(0), 0, kCorners, kUv, kWhite);
    list.PushClip({50, 0, 100, 30});
    list.AddQuad(Key(0), 0, kCorners, kUv, kWhite);
    list.PopClip();
    list.AddQuad(Key(0), 0, kCorners, kUv, kWhite);
    list.PopClip();
    list.PopClip();  // one pop too many is harmless
    list.AddQuad(Key(0), 0, kCorners, kUv, kWhite);
    const auto& b = list.Batches();
    // All five quads share key and texture, so the clip alone splits them. The first and last both
    // have no clip, and the second and fourth have the same one, but they aren't neighbours and
    // stay apart.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_FALSE(b[0].clip.has_value());
    ASSERT_TRUE(b[2].clip.has_value());
    // The inner clip is cut by the outer: x from 50 to min(110, 150) = 110 is 60 wide, y from 10
    // to min(110, 30) = 30 is 20 high.
    EXPECT_EQ(b[2].clip->x, 50);
    EXPECT_EQ(b[2].clip->y, 10);
    EXPECT_EQ(b[2].clip->w, 60);
    EXPECT_EQ(b[2].clip->h, 20);
    // After the first pop the outer clip is back at its full width.
    EXPECT_EQ(b[3].clip->w, 100);
    EXPECT_FALSE(b[4].clip.has_value());
}

TEST(DrawList, TrianglesKeepTheirOwnIndicesRelativeToTheBatch) {
    DrawList list;
    DrawVertex v[3] = {{{0, 0}, kWhite, {0, 0}}, {{1, 0}, kWhite, {1, 0}}, {{0, 1}, kWhite, {0, 1}}};
    int idx[3] = {2, 1, 0};
    list.AddTriangles(Key(0), 0, v, idx);
    list.AddTriangles(Key(0), 0, v, idx);
    list.AddTriangles(Key(0), 0, {}, {});  // nothing to add
    ASSERT_EQ(list.Batches().size(), 1u);
    // The second triangle's indices move up by the three vertices before it, 2,1,0 to 5,4,3, and
    // keep their reversed order.
    EXPECT_EQ(list.Indices(), (std::vector<int>{2, 1, 0, 5, 4, 3}));
}
