#pragma once
// A headless window and its renderer, opened once for a test suite (a context
// per test would be slow) and closed renderer first.
#include "engine/render/graphics.h"
#include "engine/window/window.h"

namespace rendertest {

inline void OpenHeadless(int width, int height, engine::Window*& window, engine::Graphics*& graphics) {
    engine::WindowOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    window = new engine::Window(options);
    graphics = new engine::Graphics(*window);
}

inline void CloseHeadless(engine::Window*& window, engine::Graphics*& graphics) {
    delete graphics;
    delete window;
    graphics = nullptr;
    window = nullptr;
}

}  // namespace rendertest
