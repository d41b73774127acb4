// Measures world drawing: 500 sprites of a baked atlas, each turned a little
// more every frame, under one camera at 1280x720, headless on the GL renderer.
// Prints the median milliseconds to build the world's draw list, to draw and read
// the frame back, and to read back an empty frame (the read-back's own share);
// saves the last measured frame when given a PNG path, to see what was drawn.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphics.h"
#include "engine/render/sprites.h"
#include "engine/window/window.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_system.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F> double Millis(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [frames] [sprites] [shot.png]\n", argv[0]);
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 120;
    const int count = argc > 3 ? std::max(1, std::atoi(argv[3])) : 500;
    engine::Log::SetQuiet(true);
    engine::Sprites::Get().LoadFolder(std::string(argv[1]) + "/art");
    // Fish parts of several atlases, so the batches change texture as a match's would.
    std::vector<const engine::SpriteRef*> pictures;
    for (const std::string& atlas : engine::Sprites::Get().Atlases()) {
        if (atlas.rfind("fish_", 0) != 0) continue;
        auto names = engine::Sprites::Get().Names(atlas);
        if (!names.empty()) pictures.push_back(engine::Sprites::Get().Find(atlas + "/" + names.front()));
        if (pictures.size() == 4) break;
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "no fish atlas in %s/art\n", argv[1]);
        return 1;
    }

    engine::Engine e;
    engine::WindowOptions w;
    w.headless = true;
    w.width = 1280;
    w.height = 720;
    engine::Window window(w);
    engine::Graphics graphics(window);
    e.Screen().Resize(1280, 720);
    engine::WorldSystem& world = engine::WorldSystem::Get(e);
    world.Install(graphics);
    engine::Object* camera = e.CreateObject("Camera");
    camera->AddComponent<engine::Camera2D>()->orthographicSize = 9;
    std::vector<engine::Object*> sprites;
    for (int i = 0; i < count; ++i) {
        engine::Object* o = e.CreateObject("Sprite");
        o->transform.localPosition = {-15.0f + (i % 25) * 1.25f, -8.0f + (i / 25) * 0.85f, 0};
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->SetSprite("bench", *pictures[i % pictures.size()]);
        s->pixelsPerUnit = 400;
        sprites.push_back(o);
    }
    e.Frame();
    graphics.DrawAndRead();  // uploads the atlases before timing

    std::vector<double> build, draw;
    engine::DrawList list;
    for (int f = 0; f < frames; ++f) {
        for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->transform.localEulerAngles.z = float(f * 3 + i);
        e.Frame();
        build.push_back(Millis([&] {
            list.Clear();
            world.DrawInto(list);
        }));
        draw.push_back(Millis([&] { graphics.DrawAndRead(); }));
    }
    if (argc > 4 && !graphics.DrawAndSaveShot(argv[4])) return 1;
    for (engine::Object* o : sprites) e.Destroy(o);
    e.Frame();
    std::vector<double> empty;
    for (int f = 0; f < frames; ++f) empty.push_back(Millis([&] { graphics.DrawAndRead(); }));

    std::printf("world: %d sprites, %zu quads, renderer %s\n", count, list.QuadCount(), graphics.RendererName().c_str());
    std::printf("world: build list %.2f ms, draw and read back %.2f ms, empty frame read back %.2f ms (medians of %d)\n",
                Median(build), Median(draw), Median(empty), frames);
    return 0;
}
