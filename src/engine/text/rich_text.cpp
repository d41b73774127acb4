/*
 * Decodes UTF-8 into codepoints, then walks them twice: once to find and pair the colour tags,
 * once to emit every character outside a paired tag with the colour in force. Pairing has to come
 * first, because an opening tag can only be hidden once its closing tag is known to exist. Tag
 * positions count codepoints of the decoded string, not bytes.
 */
#include "engine/text/rich_text.h"

#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

struct Tag {
    std::size_t at = 0, length = 0;
    bool open = false;
    glm::vec4 color{1};
    bool matched = false;
};

// compare stops at the end of s, so a remainder shorter than the prefix is simply unequal.
bool StartsWith(const std::u32string& s, std::size_t at, std::u32string_view prefix) {
    return s.compare(at, prefix.size(), prefix) == 0;
}

// A well-formed tag starting at `at`, if there is one.
std::optional<Tag> ReadTag(const std::u32string& s, std::size_t at) {
    if (StartsWith(s, at, U"</color>")) return Tag{at, 8, false, {}, false};
    if (!StartsWith(s, at, U"<color=#")) return std::nullopt;
    std::size_t p = at + 8, digits = 0;
    while (p + digits < s.size() && HexDigit(s[p + digits]) >= 0) ++digits;
    if ((digits != 6 && digits != 8) || p + digits >= s.size() || s[p + digits] != '>') return std::nullopt;
    float channel[4] = {0, 0, 0, 1};
    for (std::size_t c = 0; c < digits / 2; ++c)
        channel[c] = static_cast<float>(HexDigit(s[p + 2 * c]) * 16 + HexDigit(s[p + 2 * c + 1])) / 255.0f;
    // With the digits ff8800 the length is 8 + 6 + 1 = 15 and the colour is about (1, 0.533, 0,
    // 1); alpha stays 1 when it has no digits of its own.
    return Tag{at, 8 + digits + 1, true, {channel[0], channel[1], channel[2], channel[3]}, false};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29
        // = 0xE9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so a valid character right behind a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const glm::vec4& base, bool tags) {
    std::u32string s = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    if (!tags) {
        for (char32_t c : s) out.push_back({c, base});
        return out;
    }
    // First find the tags and pair them; only paired tags change the colour.
    std::vector<Tag> found;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        if (auto tag = ReadTag(s, i)) {
            found.push_back(*tag);
            i += tag->length - 1;
        }
    }
    std::vector<std::size_t> open;
    for (std::size_t t = 0; t < found.size(); ++t) {
        if (found[t].open) {
            open.push_back(t);
        } else if (!open.empty()) {
            // A closing tag takes the nearest opening tag still waiting, which is what makes tags
            // nest; the rest stay unmatched.
            found[open.back()].matched = found[t].matched = true;
            open.pop_back();
        }
    }
    // The base colour at the bottom is never popped, since each matched closing tag has its
    // matched opening tag before it.
    std::vector<glm::vec4> colors{base};
    std::size_t next = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (next < found.size() && found[next].at == i) {
            const Tag& tag = found[next++];
            if (tag.matched) {
                if (tag.open) colors.push_back({tag.color.r, tag.color.g, tag.color.b, tag.color.a * base.a});
                else colors.pop_back();
                i += tag.length;
                continue;
            }
        }
        out.push_back({s[i], colors.back()});
        ++i;
    }
    return out;
}

}  // namespace engine
