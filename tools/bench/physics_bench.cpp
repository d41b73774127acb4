// Measures the overlap world in a match-sized arena: 15 fish (body, blade and
// marker each), 150 pickups and 20 concave barriers, each frame every fish
// moving and asking for nearby pickups, one wide scan, and the fixed steps with
// their trigger pairs. Prints the median time of a frame's physics.
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Time moves only when the loop below adds to now, so the engine sees the same 1/60 s a frame on a
// fast or a slow machine.
class StepClock final : public engine::RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Takes the upper of the two middle values for an even count: index 300 of 600. The list must not
// be empty, which the minimum of ten frames ensures.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    engine::Log::SetQuiet(true);
    auto owned = std::make_unique<StepClock>();
    // Kept before the move, since owned is null afterwards and the loop still has to advance the
    // clock that the engine now owns.
    StepClock* clock = owned.get();
    engine::Engine e(std::move(owned));
    engine::RandomStream& random = e.Random("gameplay");

    std::vector<engine::Object*> fish;
    for (int i = 0; i < 15; ++i) {
        engine::Object* root = e.CreateObject("fish");
        root->transform.localPosition = {random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), 0};
        // One number, 1 to 15, shared by a fish's three colliders; the fish's own query below
        // passes the same i + 1.
        int group = static_cast<int>(i + 1);
        auto* body = root->AddComponent<engine::CircleCollider2D>();
        body->radius = 1;
        body->pairGroup = group;
        engine::Object* blade = e.CreateObject("blade", root);
        blade->transform.localPosition = {1.8f, 0, 0};
        auto* box = blade->AddComponent<engine::BoxCollider2D>();
        box->size = {2.5f, 0.4f};
        box->pairGroup = group;
        engine::Object* marker = e.CreateObject("marker", root);
        auto* m = marker->AddComponent<engine::CircleCollider2D>();
        m->radius = 1.2f;
        m->pairGroup = group;
        fish.push_back(root);
    }
    for (int i = 0; i < 150; ++i) {
        engine::Object* p = e.CreateObject("pickup");
        p->transform.localPosition = {random.Range(-55.0f, 55.0f), random.Range(-55.0f, 55.0f), 0};
        p->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    }
    for (int i = 0; i < 20; ++i) {
        engine::Object* b = e.CreateObject("barrier");
        b->layer = "Barrier";
        b->transform.localPosition = {random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), 0};
        auto* poly = b->AddComponent<engine::PolygonCollider2D>();
        for (int k = 0; k < 10; ++k) {
            // 0.6283 is a tenth of a full turn, so ten points with radii alternating between 3 and
            // 1.5 make five arms.
            float a = k * 0.6283f;
            float r = k % 2 ? 1.5f : 3.0f;  // a star: concave
            poly->points.push_back({r * std::cos(a), r * std::sin(a)});
        }
    }

    // The barriers were put on the layer "Barrier", so this mask leaves them out of the wide scan.
    const int fishMask = engine::Physics2D::LayerMask({"Default"});
    std::vector<double> ms;
    std::size_t found = 0;
    for (int f = 0; f < frames; ++f) {
        auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < fish.size(); ++i) {
            auto& t = fish[i]->transform;
            // Fish i starts out facing i radians and turns 0.01 a frame. With steps of 0.25 it
            // swims a circle of radius about 25 (0.25 / 0.01), so it stays near its start however
            // many frames run.
            float heading = f * 0.01f + i;
            t.localPosition += glm::vec3(std::cos(heading), std::sin(heading), 0) * 0.25f;
            // The scale grows from 1 to about 2.2 over 600 frames, and the query radius with it
            // from 2 to 4.4, so later frames do not repeat the work of earlier ones.
            t.localScale = glm::vec3(1 + 0.002f * f);
            glm::vec2 at(t.localPosition);
            found += engine::Physics2D::OverlapCircle(at, 2 * t.localScale.x, engine::Physics2D::AllLayers, 5,
                                                      static_cast<int>(i + 1)).size();
        }
        // The centre passes from fish to fish, frame 16 using fish 1, so the scan does not measure
        // just one neighbourhood.
        found += engine::Physics2D::OverlapCircle(glm::vec2(fish[f % fish.size()]->transform.localPosition), 30,
                                                  fishMask, 30).size();
        // Advanced before the frame runs, so that this frame already sees the new time.
        clock->now += 1.0 / 60;
        e.Frame();
        // The real clock is used here, and the sample covers the moves, the queries and the whole
        // engine frame.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The 16 queries are one for each of the 15 fish plus the wide scan; the colliders found are a
    // total over all frames, not a figure for one.
    std::printf("physics: %.3f ms a frame (median of %d; 16 queries a frame, %zu colliders found)\n", Median(ms),
                frames, found);
    return 0;
}
