/*
 * Parses flag text into a size or a date; a rejected size leaves the caller's width and height
 * untouched.
 */
#include "app/launch_options.h"

#include "engine/core/iso_date.h"

#include <cstdio>

namespace bladefin {

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Trailing text fills extra: "1280x720p" gives 4 conversions, not 3.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 320 || h < 240 || w > 7680 || h > 4320) return false;
    width = w;
    height = h;
    return true;
}

std::optional<engine::SystemTime> ParseIsoDate(const std::string& text) { return engine::ParseIsoDate(text); }

}  // namespace bladefin
