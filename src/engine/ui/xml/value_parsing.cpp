/*
 * Turns attribute text into typed values by trimming it and then demanding that the whole of it
 * parses, so a half-valid value counts as malformed. Single numbers go through strtof and strtol.
 * Lists split into tokens that each pass through ParseFloat, and pairs and four-number anchors are
 * built on those lists. The anchor and alignment names sit in tables built on first use and not
 * changed afterwards.
 */
#include "engine/ui/xml/value_parsing.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Gives 0 to 15 for a digit in either case, or -1, which ParseColor takes as a malformed colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each preset is a min corner and a max corner as fractions, with y = 1 at the top. Equal corners
// make a point, and differing ones stretch along that axis. std::less<> lets ParseAnchor look up a
// string_view without building a string.
const std::map<std::string, AnchorPreset, std::less<>>& Presets() {
    static const std::map<std::string, AnchorPreset, std::less<>> presets = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        // Stretched across the width, at one height.
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        // Stretched along the height, at one place across.
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    return presets;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    // strtof needs a terminated string, which a view into a longer text doesn't promise, hence the
    // copy.
    std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    // A successful strtof leaves errno as it was, so an older error would otherwise reject a good
    // number.
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // Stopping before the end rejects "12px". "inf" and "nan" parse without an error, so isfinite
    // has to turn them away.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view text) {
    std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // Where long is wider than int, 3000000000 parses without an error, so the range is checked
    // before the cast. Base 10 makes "010" ten and stops "0x10" at the x, which is rejected.
    if (errno != 0 || end != s.c_str() + s.size() || v < -2147483647L || v > 2147483647L) return std::nullopt;
    return static_cast<int>(v);
}

// The words are matched in lower case only: "True" gives nothing.
std::optional<bool> ParseBool(std::string_view text) {
    auto s = Trim(text);
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
    return std::nullopt;
}

// Walks the text token by token; a run of separators counts as one, so "10, 20" and "10 20" both
// give {10, 20}. One bad token fails the whole list.
std::optional<std::vector<float>> ParseFloats(std::string_view text, std::size_t minCount, std::size_t maxCount) {
    std::vector<float> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        // Trailing separators end the list here rather than yielding an empty token, which
        // ParseFloat would refuse.
        if (i >= text.size()) break;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
        auto v = ParseFloat(text.substr(i, j - i));
        if (!v) return std::nullopt;
        out.push_back(*v);
        i = j;
    }
    // The count is checked only at the end, so empty text passes only when minCount is 0.
    if (out.size() < minCount || out.size() > maxCount) return std::nullopt;
    return out;
}

std::optional<glm::vec2> ParseVec2(std::string_view text) {
    auto v = ParseFloats(text, 2, 2);
    if (!v) return std::nullopt;
    return glm::vec2((*v)[0], (*v)[1]);
}

std::optional<glm::vec4> ParseColor(std::string_view raw) {
    auto text = Trim(raw);
    // Seven characters are '#' and three byte pairs, nine add alpha. The check comes before
    // text[0] is read, so empty text never gets there.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    // Pair k starts at 1 + 2k. With seven characters the loop ends after k = 2 and alpha keeps its
    // 1: "#ff8000" gives (1, 0.502, 0, 1).
    for (std::size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(c[0], c[1], c[2], c[3]);
}

std::optional<AnchorPreset> ParseAnchor(std::string_view raw) {
    auto text = Trim(raw);
    // Names are tried first; other text must be exactly four numbers, min before max: "0 0 1 0.5"
    // gives min (0, 0) and max (1, 0.5).
    auto it = Presets().find(text);
    if (it != Presets().end()) return it->second;
    auto v = ParseFloats(text, 4, 4);
    if (!v) return std::nullopt;
    return AnchorPreset{{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}};
}

// Joins the preset names with commas in the map's alphabetical order, starting with "bottom,
// bottom-left".
std::string AnchorNames() {
    std::string out;
    for (auto& [name, preset] : Presets()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::optional<Alignment> ParseAlignment(std::string_view raw) {
    static const std::map<std::string, Alignment, std::less<>> names = {
        {"upper-left", Alignment::UpperLeft},     {"upper-center", Alignment::UpperCenter},
        {"upper-right", Alignment::UpperRight},   {"middle-left", Alignment::MiddleLeft},
        {"middle-center", Alignment::MiddleCenter}, {"center", Alignment::MiddleCenter},
        {"middle-right", Alignment::MiddleRight}, {"lower-left", Alignment::LowerLeft},
        {"lower-center", Alignment::LowerCenter}, {"lower-right", Alignment::LowerRight},
    };
    auto it = names.find(Trim(raw));
    if (it == names.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
