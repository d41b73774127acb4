// Shrinking a page: area averages, alpha-weighted colour, and clear margins that
// keep the colour spread into them.
#include "engine/render/shrink_surface.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

using namespace engine;

namespace {

struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, Free>;

Surface Make(int w, int h, std::initializer_list<SDL_Color> pixels) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    auto* p = static_cast<Uint8*>(s->pixels);
    int i = 0;
    for (SDL_Color c : pixels) {
        Uint8* q = p + (i / w) * s->pitch + 4 * (i % w);
        q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = c.a;
        ++i;
    }
    return s;
}

SDL_Color At(const SDL_Surface* s, int x, int y) {
    const Uint8* q = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return {q[0], q[1], q[2], q[3]};
}

void ExpectNear(SDL_Color got, SDL_Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1) << what;
    EXPECT_NEAR(got.g, want.g, 1) << what;
    EXPECT_NEAR(got.b, want.b, 1) << what;
    EXPECT_NEAR(got.a, want.a, 1) << what;
}

}  // namespace

TEST(ShrinkSurface, AveragesTheAreaEachNewPixelCovers) {
    // 3x1 to 2x1: each new pixel covers one and a half old ones.
    Surface s = Make(3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}});
    Surface out(ShrinkSurface(s.get(), 2, 1));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->w, 2);
    EXPECT_EQ(out->h, 1);
    ExpectNear(At(out.get(), 0, 0), {30, 30, 30, 255}, "two thirds black, a third grey");
    ExpectNear(At(out.get(), 1, 0), {150, 150, 150, 255}, "a third grey, two thirds light");

    // 2x2 to 1x1 in both directions at once.
    Surface square = Make(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    Surface one(ShrinkSurface(square.get(), 1, 1));
    ExpectNear(At(one.get(), 0, 0), {128, 128, 128, 255}, "the mean of four colours");
}

TEST(ShrinkSurface, WeighsColourByAlphaAndKeepsTheColourOfClearMargins) {
    // Opaque red beside a clear pixel carrying green: the mix stays red at half alpha,
    // where a plain average would turn it brown.
    Surface edge = Make(2, 1, {{255, 0, 0, 255}, {0, 255, 0, 0}});
    Surface mixed(ShrinkSurface(edge.get(), 1, 1));
    ExpectNear(At(mixed.get(), 0, 0), {255, 0, 0, 128}, "edge of a picture");

    // Wholly clear pixels keep the colour the bake spread there, not black, so the
    // filter at a picture's edge never pulls in a dark fringe.
    Surface margin = Make(2, 1, {{0, 0, 200, 0}, {0, 0, 100, 0}});
    Surface clear(ShrinkSurface(margin.get(), 1, 1));
    ExpectNear(At(clear.get(), 0, 0), {0, 0, 150, 0}, "clear margin");
}
