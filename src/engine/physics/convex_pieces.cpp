/*
 * Splits an outline by first measuring its signed area, which gives the winding, then either
 * returning it whole or clipping one corner at a time off a ring of indices. Clockwise input is
 * handled by reversing the index order, so the points themselves stay untouched. Fewer than three
 * points or a zero area give no pieces.
 */
#include "engine/physics/convex_pieces.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. (0,0),
// (1,0), (0,1) gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float TwiceArea(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& u = p[i];
        const glm::vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return a;
}

// Multiplying by the winding's sign lets one test serve both directions; collinear corners give 0
// and pass.
bool Convex(const std::vector<glm::vec2>& p, float sign) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        if (sign * Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that an
    // ear never swallows a vertex lying on its cut.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::vector<int>> ConvexPieces(const std::vector<glm::vec2>& outline) {
    std::vector<std::vector<int>> pieces;
    const int n = static_cast<int>(outline.size());
    if (n < 3) return pieces;
    float area = TwiceArea(outline);
    if (area == 0) return pieces;
    float sign = area > 0 ? 1.0f : -1.0f;
    if (n <= b2_maxPolygonVertices && Convex(outline, sign)) {
        pieces.emplace_back(n);
        std::iota(pieces.back().begin(), pieces.back().end(), 0);
        // A clockwise square comes back as 3, 2, 1, 0.
        if (sign < 0) std::reverse(pieces.back().begin(), pieces.back().end());
        return pieces;
    }

    // Ear clipping over the outline taken counter-clockwise.
    std::vector<int> ring(n);
    std::iota(ring.begin(), ring.end(), 0);
    if (sign < 0) std::reverse(ring.begin(), ring.end());
    while (ring.size() > 3) {
        const int m = static_cast<int>(ring.size());
        int ear = -1;
        for (int i = 0; i < m && ear < 0; ++i) {
            glm::vec2 a = outline[ring[(i + m - 1) % m]], b = outline[ring[i]], c = outline[ring[(i + 1) % m]];
            // A reflex or flat corner cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (int k = 0; k < m && empty; ++k) {
                int idx = ring[k];
                if (k == i || k == (i + m - 1) % m || k == (i + 1) % m) continue;
                glm::vec2 p = outline[idx];
                // Compared by position, since a repeated point under another index would otherwise
                // count as inside and block the ear.
                if (p == a || p == b || p == c) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (empty) ear = i;
        }
        if (ear < 0) {
            // A self-touching or collinear run: drop a vertex that adds no area
            // (or, failing that, the first) so the cut always finishes.
            ear = 0;
            for (int i = 0; i < m; ++i)
                if (Cross(outline[ring[(i + m - 1) % m]], outline[ring[i]], outline[ring[(i + 1) % m]]) <= 0) {
                    ear = i;
                    break;
                }
            glm::vec2 a = outline[ring[(ear + m - 1) % m]], b = outline[ring[ear]], c = outline[ring[(ear + 1) % m]];
            // The forced cut yields a triangle only if it has area; a flat or reflex corner is
            // just dropped.
            if (Cross(a, b, c) > 0) pieces.push_back({ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
        } else {
            pieces.push_back({ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
        }
        // One vertex goes per pass, so a ring of n ends after n - 3 passes with at most n - 2
        // triangles: 6 points give up to 4.
        ring.erase(ring.begin() + ear);
    }
    if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0) pieces.push_back(ring);
    return pieces;
}

}  // namespace engine
