// Where lines break: at spaces, between two CJK characters (but not before closing
// or after opening punctuation), never before a combining mark, and anywhere in a
// word that is wider than the box by itself.
#include "engine/text/ttf_text_engine.h"

#include <string_view>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000; }
bool IsCombiningMark(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF); }

// Scripts written without spaces between words (Chinese characters, kana), which
// may break between any two characters. Korean puts spaces between words, so
// Hangul breaks at spaces like Latin text.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．！？：；」』）］｝〉》】〕〙〗ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥・,.!?:;)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"「『（［｛〈《【〔〘〖([{$";
    return opening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsSpace(b) || IsCombiningMark(b) || NoBreakBefore(b) || NoBreakAfter(a)) return false;
    return IsCjk(a) || IsCjk(b);
}

}  // namespace

std::vector<TtfTextEngine::Line> TtfTextEngine::BreakLines(const std::vector<Item>& items, bool wrap, int maxWidth) {
    std::vector<Line> lines;
    auto addLine = [&](std::size_t begin, std::size_t end) {
        while (end > begin && IsSpace(items[end - 1].codepoint)) --end;
        int width = 0;
        for (std::size_t i = begin; i < end; ++i) width += items[i].advance + (i > begin ? items[i].kerning : 0);
        lines.push_back({begin, end, width});
    };
    const std::size_t n = items.size();
    std::size_t start = 0;
    while (true) {
        int x = 0;
        std::size_t lastBreak = start;  // a line ending here would be empty: not a usable break
        std::size_t i = start;
        bool broke = false;
        for (; i < n; ++i) {
            char32_t cp = items[i].codepoint;
            if (cp == '\n') {
                addLine(start, i);
                start = i + 1;
                broke = true;
                break;
            }
            int advance = items[i].advance + (i > start ? items[i].kerning : 0);
            if (wrap && i > start && x + advance > maxWidth && !IsSpace(cp) && !IsCombiningMark(cp)) {
                std::size_t end = lastBreak > start ? lastBreak : i;
                addLine(start, end);
                start = end;
                while (start < n && IsSpace(items[start].codepoint)) ++start;
                broke = true;
                break;
            }
            if (IsSpace(cp)) lastBreak = i;
            else if (i + 1 < n && CanBreakBetween(cp, items[i + 1].codepoint)) lastBreak = i + 1;
            x += advance;
        }
        if (!broke) {
            addLine(start, n);
            break;
        }
        if (start >= n && items.back().codepoint != '\n') break;
    }
    return lines;
}

}  // namespace engine
