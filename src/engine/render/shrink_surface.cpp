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

// The plain (unweighted by alpha) colour under one new pixel: only wanted where
// the area is all but clear, so it is summed for those pixels alone.
void PlainAverage(const SDL_Surface* source, const Span& rowSpan, const Span& colSpan, float out[3]) {
    out[0] = out[1] = out[2] = 0;
    for (std::size_t k = 0; k < rowSpan.weights.size(); ++k) {
        const auto* line = static_cast<const Uint8*>(source->pixels) + (rowSpan.first + static_cast<int>(k)) * source->pitch;
        for (std::size_t m = 0; m < colSpan.weights.size(); ++m) {
            const Uint8* p = line + 4 * (colSpan.first + static_cast<int>(m));
            float w = rowSpan.weights[k] * colSpan.weights[m];
            out[0] += p[0] * w, out[1] += p[1] * w, out[2] += p[2] * w;
        }
    }
}

// A sum of byte values (never negative) to the nearest byte, without a library call.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::min(255.0f, v + 0.5f)); }

}  // namespace

SDL_Surface* ShrinkSurface(const SDL_Surface* source, int width, int height) {
    width = std::clamp(width, 1, source->w);
    height = std::clamp(height, 1, source->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const std::vector<Span> columns = Spans(source->w, width), rows = Spans(source->h, height);
    // Per source column, for one new row: alpha-weighted colour and alpha, four
    // floats side by side so that each step is one short vector operation.
    std::vector<float> sums(static_cast<std::size_t>(source->w) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Span& rowSpan = rows[y];
        for (std::size_t k = 0; k < rowSpan.weights.size(); ++k) {
            const auto* line = static_cast<const Uint8*>(source->pixels) + (rowSpan.first + static_cast<int>(k)) * source->pitch;
            const float w = rowSpan.weights[k];
            float* s = sums.data();
            for (int x = 0; x < source->w; ++x, s += 4) {
                const Uint8* p = line + 4 * x;
                if (p[3] == 0) continue;  // adds nothing to the weighted sums
                const float a = p[3] * w;
                s[0] += p[0] * a, s[1] += p[1] * a, s[2] += p[2] * a, s[3] += a;
            }
        }
        auto* dest = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < width; ++x) {
            const Span& colSpan = columns[x];
            float t[4] = {0, 0, 0, 0};
            const float* s = sums.data() + 4 * colSpan.first;
            for (std::size_t k = 0; k < colSpan.weights.size(); ++k, s += 4) {
                const float w = colSpan.weights[k];
                t[0] += s[0] * w, t[1] += s[1] * w, t[2] += s[2] * w, t[3] += s[3] * w;
            }
            Uint8* p = dest + 4 * x;
            if (t[3] < 0.5f) {  // under half a step of alpha: keep the margin colour
                PlainAverage(source, rowSpan, colSpan, t);
                for (int c = 0; c < 3; ++c) p[c] = ToByte(t[c]);
                p[3] = 0;
                continue;
            }
            const float inverse = 1.0f / t[3];
            for (int c = 0; c < 3; ++c) p[c] = ToByte(t[c] * inverse);
            p[3] = ToByte(t[3]);
        }
    }
    return out;
}

}  // namespace engine
