/*
 * Blends and resizes RGBA32 pictures pixel by pixel in floating point. Stored pixels have straight
 * alpha, so both operations weight colour by alpha while summing and divide it out again before
 * writing bytes. Resizing works out the source weights for each axis once, then filters rows and
 * columns in two separate passes, which costs far less than visiting a full square of source
 * pixels for each output pixel.
 */
#include "image_compose.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

// Rows are `pitch` bytes apart, which can be more than w * 4. The fixed 4 bytes per pixel, alpha
// last, holds for RGBA32 surfaces only.
Uint8* Pixel(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }
const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}
// Rounds before clamping, so 254.6 becomes 255 where a plain cast would give 254.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

// Weights of source samples for each output sample along one axis: a tent filter
// as wide as one output pixel when shrinking, one source pixel when enlarging.
struct Taps {
    // weights[i] belongs to source sample first + i, and the weights add up to 1.
    int first = 0;
    std::vector<float> weights;
};
std::vector<Taps> AxisTaps(int from, int to) {
    float scale = float(to) / from, radius = std::max(1.0f, 1.0f / scale);
    std::vector<Taps> out(to);
    for (int o = 0; o < to; ++o) {
        // Maps pixel centres, not corners: going from 4 to 2, the outputs sit at 0.5 and 2.5. For
        // the first, radius 2 gives weights 0.75, 0.75, 0.25 and 0 before normalising.
        float centre = (o + 0.5f) / scale - 0.5f;
        int lo = std::max(0, int(std::floor(centre - radius))), hi = std::min(from - 1, int(std::ceil(centre + radius)));
        float sum = 0;
        out[o].first = lo;
        for (int i = lo; i <= hi; ++i) {
            float w = std::max(0.0f, 1 - std::abs(i - centre) / radius);
            out[o].weights.push_back(w);
            sum += w;
        }
        if (sum <= 0) {  // only at the very edge: take the nearest pixel
            out[o].first = std::clamp(int(std::lround(centre)), 0, from - 1);
            out[o].weights.assign(1, 1);
            sum = 1;
        }
        // The tent is cut off at the picture's border; without this division edge pixels would
        // come out too faint.
        for (float& w : out[o].weights) w /= sum;
    }
    return out;
}

}  // namespace

void AlphaOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y) {
    for (int sy = std::max(0, -y); sy < src->h && y + sy < dst->h; ++sy)
        for (int sx = std::max(0, -x); sx < src->w && x + sx < dst->w; ++sx) {
            const Uint8* s = Pixel(src, sx, sy);
            Uint8* d = Pixel(dst, x + sx, y + sy);
            float sa = s[3] / 255.0f, da = d[3] / 255.0f, a = sa + da * (1 - sa);
            // Both pixels are invisible: skipping keeps `dst` as it is and avoids dividing by
            // zero.
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c) d[c] = Byte((s[c] * sa + d[c] * da * (1 - sa)) / a);
            d[3] = Byte(a * 255);
        }
}

Surface Resize(const SDL_Surface* src, int width, int height) {
    std::vector<Taps> across = AxisTaps(src->w, width), down = AxisTaps(src->h, height);
    // Premultiplied rows resized across, then columns resized down.
    std::vector<float> mid(static_cast<std::size_t>(width) * src->h * 4);
    for (int y = 0; y < src->h; ++y)
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const Taps& t = across[x];
            for (std::size_t i = 0; i < t.weights.size(); ++i) {
                const Uint8* p = Pixel(src, t.first + int(i), y);
                float a = p[3] / 255.0f, w = t.weights[i];
                // Alpha is scaled to 0..1 while colour stays in 0..255, so dividing by the summed
                // alpha later gives a byte value directly.
                for (int c = 0; c < 3; ++c) acc[c] += w * p[c] * a;
                acc[3] += w * a;
            }
            std::copy_n(acc, 4, &mid[(static_cast<std::size_t>(y) * width + x) * 4]);
        }
    Surface out = NewSurface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const Taps& t = down[y];
            for (std::size_t i = 0; i < t.weights.size(); ++i) {
                const float* m = &mid[(static_cast<std::size_t>(t.first + int(i)) * width + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += t.weights[i] * m[c];
            }
            Uint8* d = Pixel(out.get(), x, y);
            for (int c = 0; c < 3; ++c) d[c] = acc[3] > 0 ? Byte(acc[c] / acc[3]) : 0;
            d[3] = Byte(acc[3] * 255);
        }
    return out;
}

}  // namespace bake
