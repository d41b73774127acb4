// Measures the walkable area of an arena-sized map (160 by 110 units, forty
// rocks of six to ten sides, concave ones among them, and four long reefs):
// the build, path queries between random points, and a frame of twenty agents
// sliding at 100 units a second. Prints medians over several runs.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Polygon = std::vector<glm::vec2>;

// Works on a copy, so the caller's list keeps its order. An even count averages the middle two:
// {9, 1, 4, 2} gives (2 + 4) / 2 = 3. The list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Returns the forty rocks followed by the four reefs, 44 in all. The shapes depend on the order of
// the draws from the stream, so adding or moving a draw changes the whole map.
std::vector<Polygon> Barriers(engine::RandomStream& random) {
    std::vector<Polygon> out;
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 centre{random.Range(-72.0f, 72.0f), random.Range(-48.0f, 48.0f)};
        const int sides = random.Range(6, 11);
        const float size = random.Range(1.5f, 6.0f);
        Polygon rock;
        for (int k = 0; k < sides; ++k) {
            // Corners go once round the centre in equal steps, 45 degrees apart for eight sides,
            // so the outline never crosses itself whatever radius each corner gets.
            const float angle = 6.2831853f * k / sides;
            // Every other point drawn in on some rocks makes them star-shaped (concave).
            const float r = size * (i % 3 == 0 && k % 2 ? 0.5f : random.Range(0.8f, 1.0f));
            rock.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
        }
        out.push_back(rock);
    }
    for (float y : {-30.0f, -10.0f, 10.0f, 30.0f}) {
        // The two lower reefs run from x = -50 to -20 and the two upper ones from 20 to 50, each
        // 30 long and 1 thick.
        const float x = y < 0 ? -50.0f : 20.0f;
        out.push_back({{x, y - 0.5f}, {x + 30, y - 0.5f}, {x + 30, y + 0.5f}, {x, y + 0.5f}});
    }
    return out;
}

glm::vec2 RandomWalkable(engine::RandomStream& random) {
    glm::vec2 p;
    // Draws points until one lies within 0.01 of the mesh. A mesh with walkable ground must
    // already be current, or the loop never ends.
    while (!engine::NavMesh::Current()->SamplePosition({random.Range(-80.0f, 80.0f), random.Range(-55.0f, 55.0f)}, 0.01f, p)) {}
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and becomes one run, so the medians always have a
    // value.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    engine::Log::SetQuiet(true);
    engine::RandomStream random(7);
    // Drawn once from a fixed seed, so every run builds the same map, while the end points and
    // agents drawn later differ from run to run.
    const auto barriers = Barriers(random);
    const engine::Rect bounds{{-80, -55}, {80, 55}};

    std::vector<double> build, path, frame;
    int polygons = 0, corners = 0, complete = 0, queries = 0;
    engine::Engine engine;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        engine::NavMesh::Build(bounds, barriers);
        build.push_back(MsSince(start));
        engine::NavMesh& mesh = *engine::NavMesh::Current();
        polygons = mesh.PolygonCount();

        // The end points are picked before the clock starts, which keeps the repeated sampling out
        // of the query time.
        std::vector<std::pair<glm::vec2, glm::vec2>> ends;
        for (int i = 0; i < 200; ++i) ends.emplace_back(RandomWalkable(random), RandomWalkable(random));
        start = Clock::now();
        for (auto& [a, b] : ends) {
            engine::NavPath p;
            if (mesh.CalculatePath(a, b, p)) {
                corners += static_cast<int>(p.corners.size());
                complete += p.complete;
            }
            // Counted for failed queries too: they add no corners and lower both printed averages.
            ++queries;
        }
        path.push_back(MsSince(start) / ends.size());

        std::vector<engine::NavMeshAgent*> agents;
        std::vector<glm::vec2> headings;
        for (int i = 0; i < 20; ++i) {
            engine::Object* o = engine.CreateObject("fish");
            const glm::vec2 p = RandomWalkable(random);
            o->transform.localPosition = {p.x, p.y, 0};
            agents.push_back(o->AddComponent<engine::NavMeshAgent>());
            const float angle = random.Range(0.0f, 6.2831853f);
            headings.push_back({std::cos(angle), std::sin(angle)});
        }
        start = Clock::now();
        // Each step asks for about 1.67 units along a heading that never changes. 600 steps ask
        // for 1000 units, far more than the map's width, so agents keep meeting edges.
        for (int f = 0; f < 600; ++f)
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->Move(headings[i] * (100.0f / 60));
        frame.push_back(MsSince(start) / 600);
        // Clearing away this run's agents happens after the timing, so neither the destroy calls
        // nor the frame count in the result.
        for (auto* a : agents) engine.Destroy(&a->GetObject());
        engine.Frame();
    }
    std::printf("navigation: arena 160x110, %zu barriers, %d polygons\n", barriers.size(), polygons);
    std::printf("  build          %8.2f ms (median of %d)\n", Median(build), runs);
    // The share of complete paths is cut to a whole number: 999 of 1000 prints 99%.
    std::printf("  path query     %8.3f ms (mean of 200, median of runs; %.1f corners, %d%% complete)\n", Median(path),
                double(corners) / queries, 100 * complete / queries);
    std::printf("  20 agents Move %8.3f ms a frame at 100 units/s\n", Median(frame));
    return 0;
}
