#include "engine/render/shrink_surface.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The source pixels under one new pixel along one axis, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    double ratio = static_cast<double>(from) / to;
    for (int j = 0; j < to; ++j) {
        double a = j * ratio, b = std::min<double>(from, (j + 1) * ratio);
        int i0 = static_cast<int>(std::floor(a)), i1 = std::min(from, static_cast<int>(std::ceil(b)));
        spans[j].first = i0;
        for (int i = i0; i < i1; ++i)
            spans[j].weights.push_back(static_cast<float>((std::min<double>(b, i + 1) - std::max<double>(a, i)) / ratio));
    }
    return spans;
}

}  // namespace

SDL_Surface* ShrinkSurface(const SDL_Surface* source, int width, int height) {
    width = std::clamp(width, 1, source->w);
    height = std::clamp(height, 1, source->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const std::vector<Span> columns = Spans(source->w, width), rows = Spans(source->h, height);
    // Per source column, for one new row: alpha-weighted colour, alpha, plain colour.
    std::vector<std::array<float, 7>> sums(static_cast<std::size_t>(source->w));
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), std::array<float, 7>{});
        const Span& rowSpan = rows[y];
        for (std::size_t k = 0; k < rowSpan.weights.size(); ++k) {
            const auto* line = static_cast<const Uint8*>(source->pixels) + (rowSpan.first + static_cast<int>(k)) * source->pitch;
            float w = rowSpan.weights[k];
            for (int x = 0; x < source->w; ++x) {
                const Uint8* p = line + 4 * x;
                float a = p[3] * w;
                auto& s = sums[x];
                s[0] += p[0] * a, s[1] += p[1] * a, s[2] += p[2] * a, s[3] += a;
                s[4] += p[0] * w, s[5] += p[1] * w, s[6] += p[2] * w;
            }
        }
        auto* dest = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < width; ++x) {
            const Span& colSpan = columns[x];
            std::array<float, 7> t{};
            for (std::size_t k = 0; k < colSpan.weights.size(); ++k) {
                const auto& s = sums[colSpan.first + k];
                for (int c = 0; c < 7; ++c) t[c] += s[c] * colSpan.weights[k];
            }
            Uint8* p = dest + 4 * x;
            bool clear = t[3] < 0.5f;  // under half a step of alpha: keep the margin colour
            for (int c = 0; c < 3; ++c) {
                float v = clear ? t[4 + c] : t[c] / t[3];
                p[c] = static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
            }
            p[3] = static_cast<Uint8>(std::clamp(std::lround(t[3]), 0L, 255L));
        }
    }
    return out;
}

}  // namespace engine
