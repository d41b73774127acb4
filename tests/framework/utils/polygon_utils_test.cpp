// Point-in-polygon with the boundary inside, and the segment tests.
#include "framework/utils/polygon_utils.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PolygonUtils, IsInsideCountsBoundaryInsideAndVerticesOnce) {
    const std::vector<glm::vec2> diamond = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    const std::vector<glm::vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // A concave "C": the notch is open on the right between y 1 and 3.
    const std::vector<glm::vec2> notch = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}};
    struct Case {
        const std::vector<glm::vec2>* polygon;
        glm::vec2 p;
        bool inside;
    } cases[] = {
        {&diamond, {0, 0}, true},    // the ray passes through the vertex (2, 0)
        {&diamond, {1, 1}, true},    // on an edge
        {&diamond, {-2, 0}, true},   // a vertex
        {&diamond, {-3, 0}, false},  // the ray passes through two vertices
        {&diamond, {3, 0}, false},
        {&diamond, {0, 3}, false},
        {&square, {4, 2}, true},     // on an edge
        {&square, {2, 4}, true},     // on the top edge, collinear with the ray
        {&square, {2, 2}, true},
        {&square, {-1, 2}, false},   // outside to the left
        {&square, {-1, 4}, false},   // left, level with the top edge
        {&square, {5, 0}, false},
        {&notch, {2, 2}, false},     // in the notch
        {&notch, {0.5f, 2}, true},
        {&notch, {2, 3}, true},      // the notch's upper edge
        {&notch, {2, 0.5f}, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(PolygonUtils::isInside(*c.polygon, static_cast<int>(c.polygon->size()), c.p), c.inside)
            << c.p.x << "," << c.p.y;
    EXPECT_FALSE(PolygonUtils::isInside(diamond, 2, {0, 0}));
}

TEST(PolygonUtils, SegmentTests) {
    EXPECT_EQ(PolygonUtils::orientation({0, 0}, {1, 1}, {2, 2}), 0);
    EXPECT_EQ(PolygonUtils::orientation({0, 0}, {0, 1}, {1, 1}), 1);
    EXPECT_EQ(PolygonUtils::orientation({0, 0}, {1, 0}, {1, 1}), 2);
    EXPECT_TRUE(PolygonUtils::doIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(PolygonUtils::doIntersect({0, 0}, {2, 0}, {2, 0}, {3, 5}));  // touching ends
    EXPECT_TRUE(PolygonUtils::doIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}));  // overlapping, collinear
    EXPECT_FALSE(PolygonUtils::doIntersect({0, 0}, {1, 0}, {2, 0}, {3, 0})); // collinear, apart
    EXPECT_FALSE(PolygonUtils::doIntersect({0, 0}, {1, 1}, {0, 1}, {0.4f, 0.6f}));

    EXPECT_TRUE(PolygonUtils::IsParallel({1, 9, 2}, {-2, 0, -4}));
    EXPECT_TRUE(PolygonUtils::IsOrthogonal({1, 0, 1}, {1, 5, -1}));
    EXPECT_TRUE(PolygonUtils::IsBetween({0, 0, 0}, {4, 0, 4}, {1, 3, 1}));
    EXPECT_FALSE(PolygonUtils::IsBetween({0, 0, 0}, {4, 0, 4}, {5, 0, 5}));
    glm::vec3 at;
    ASSERT_TRUE(PolygonUtils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {3, 0, -2}, {0, 0, 1}));
    EXPECT_EQ(at, glm::vec3(3, 0, 0));
    EXPECT_FALSE(PolygonUtils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}));
    EXPECT_TRUE(PolygonUtils::IsIntersecting({0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}));
    EXPECT_FALSE(PolygonUtils::IsIntersecting({0, 0, 0}, {1, 0, 1}, {0, 0, 2}, {2, 0, 0}));
}
