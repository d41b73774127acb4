/*
 * Lays text out in pixels at the drawn size and converts to canvas units only for the result.
 * Layout parses the text, Measure picks a face for each character and has the lines broken, and
 * Emit turns the chosen pass into quads. Shrinking repeats Measure at smaller sizes, so a Pass
 * must be emitted at the pixel size it was measured with. Emit applies advances and kerning just
 * as the line breaker adds them up, which keeps alignment true to the measured widths.
 */
#include "engine/text/ttf_text_engine.h"

#include "engine/core/log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// The line breaker uses the same ranges; if they drifted apart, a mark could start a wrapped line,
// where Emit has no base to centre it on.
bool IsCombiningMark(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF); }

}  // namespace

// table_ is declared before glyphs_, so its file list is ready when the cache is built.
TtfTextEngine::TtfTextEngine(const std::string& fontsDir)
    : table_(FontTable::Load(fontsDir)), glyphs_(table_.Files()) {}

const std::vector<int>& TtfTextEngine::FamilyFonts(const std::string& family) {
    if (const auto* fonts = table_.Family(family)) return *fonts;
    // Warns once per name, since every Layout call with that name comes through here.
    if (!warnedFamilies_[family]) {
        warnedFamilies_[family] = true;
        Log::Warn("No font family '{}' in the font table; using body", family);
    }
    return *table_.Family("body");
}

int TtfTextEngine::PickFont(const std::vector<int>& fonts, char32_t codepoint) {
    for (int f : fonts)
        if (glyphs_.Provides(f, codepoint)) return f;
    return fonts.front();  // nobody has it: the first face's missing-glyph box
}

std::string TtfTextEngine::FaceFor(const std::string& family, char32_t codepoint) {
    std::string path = glyphs_.File(PickFont(FamilyFonts(family), codepoint));
    return path.substr(path.find_last_of('/') + 1);
}

TtfTextEngine::Pass TtfTextEngine::Measure(const std::vector<StyledChar>& chars, const std::vector<int>& fonts,
                                           int pixelSize, float lineSpacing, bool wrap, int maxWidth) {
    Pass pass;
    pass.items.reserve(chars.size());
    for (const StyledChar& c : chars) {
        char32_t cp = c.codepoint == '\t' ? U' ' : c.codepoint;
        // Dropped, so a CRLF pair gives one line break.
        if (cp == '\r') continue;
        Item item{cp, c.color, fonts.front(), 0, 0};
        if (cp != '\n') {
            item.font = PickFont(fonts, cp);
            item.advance = glyphs_.Advance(item.font, pixelSize, cp);
            if (!pass.items.empty()) {
                const Item& prev = pass.items.back();
                // Kerning is looked up only within one face; a newline item carries the first
                // face, so it has to be excluded separately.
                if (prev.font == item.font && prev.codepoint != '\n')
                    item.kerning = glyphs_.Kerning(item.font, pixelSize, prev.codepoint, cp);
            }
        }
        pass.items.push_back(item);
    }
    pass.metrics = glyphs_.Metrics(fonts.front(), pixelSize);
    pass.lineAdvance = static_cast<int>(std::lround(pass.metrics.lineSkip * lineSpacing));
    if (pass.items.empty()) return pass;
    pass.lines = BreakLines(pass.items, wrap, maxWidth);
    for (auto& line : pass.lines) pass.width = std::max(pass.width, line.width);
    // Line spacing applies between lines only: with a height of 40 and a lineAdvance of 50, three
    // lines take 40 + 2 * 50 = 140.
    pass.height = pass.metrics.height + static_cast<int>(pass.lines.size() - 1) * pass.lineAdvance;
    return pass;
}

// A box side of zero or less sets no limit. The half pixel matches the rounding of maxWidth in
// Layout: a box 200.6 wide wraps at 201, and 201 passes here because it is under 201.1.
bool TtfTextEngine::Fits(const Pass& pass, glm::vec2 boxPixels) {
    if (boxPixels.y > 0 && pass.height > boxPixels.y + 0.5f) return false;
    if (boxPixels.x > 0 && pass.width > boxPixels.x + 0.5f) return false;
    return true;
}

TextLayout TtfTextEngine::Layout(const std::string& text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit) {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const std::vector<int>& fonts = FamilyFonts(style.font);
    std::vector<StyledChar> chars = ParseRichText(text, style.color, style.richText);
    int basePx = std::max(1, static_cast<int>(std::lround(style.size * ppu)));
    glm::vec2 boxPx = box * ppu;
    int maxWidth = style.wrap && boxPx.x > 0 ? static_cast<int>(std::floor(boxPx.x + 0.5f)) : INT_MAX;

    int px = basePx;
    Pass pass = Measure(chars, fonts, px, style.lineSpacing, style.wrap, maxWidth);
    if (style.shrinkToFit && !Fits(pass, boxPx)) {
        // The largest size from half up that fits; half if none does.
        int lo = std::max(1, (basePx + 1) / 2), hi = basePx - 1, best = lo;
        Pass bestPass;
        bool found = false;
        // Binary search, which relies on a smaller size fitting whenever a larger one does. With
        // basePx 36 it covers 18 to 35 and tries 26 first; if nothing fits, best is still 18 and
        // that size is measured after the loop.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            Pass trial = Measure(chars, fonts, mid, style.lineSpacing, style.wrap, maxWidth);
            if (Fits(trial, boxPx)) {
                best = mid, bestPass = std::move(trial), found = true;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        px = best;
        pass = found ? std::move(bestPass) : Measure(chars, fonts, px, style.lineSpacing, style.wrap, maxWidth);
    }

    TextLayout out;
    out.scale = static_cast<float>(px) / static_cast<float>(basePx);
    out.lines = static_cast<int>(pass.lines.size());
    out.size = glm::vec2(pass.width, pass.height) / ppu;
    // Follows the shrink but never drops below one pixel: an outline of 3 at ppu 1 and scale 0.5
    // is 1.5, rounded to 2.
    int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * ppu * out.scale))) : 0;
    if (outline > 0) Emit(pass, style, boxPx, px, outline, ppu, out);
    Emit(pass, style, boxPx, px, 0, ppu, out);
    return out;
}

void TtfTextEngine::Emit(const Pass& pass, const TextStyle& style, glm::vec2 boxPx, int px, int outline, float ppu,
                         TextLayout& out) {
    float top = 0;
    // With a box of zero height this is minus half the text height, which centres the text on the
    // box's top edge; rounding keeps the glyphs on whole pixels.
    if (style.valign == TextVAlign::Middle) top = std::round((boxPx.y - pass.height) / 2);
    else if (style.valign == TextVAlign::Bottom) top = std::round(boxPx.y - pass.height);
    glm::vec4 outlineColor = style.outlineColor;
    outlineColor.a *= style.color.a;

    for (std::size_t k = 0; k < pass.lines.size(); ++k) {
        const Line& line = pass.lines[k];
        float pen = 0;
        if (style.align == TextAlign::Center) pen = std::round((boxPx.x - line.width) / 2);
        else if (style.align == TextAlign::Right) pen = std::round(boxPx.x - line.width);
        float baseline = top + pass.metrics.ascent + static_cast<float>(k) * pass.lineAdvance;
        float baseCenter = pen;  // middle of the last base glyph, where a combining mark goes
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = pass.items[i];
            if (item.codepoint == '\n') continue;
            if (i > line.begin) pen += item.kerning;
            const Glyph& g = glyphs_.Get(item.font, px, outline, item.codepoint);
            bool mark = IsCombiningMark(item.codepoint);
            // A glyph without a texture gets no quad, yet its advance still moves the pen.
            if (g.slot.texture != 0) {
                float w = static_cast<float>(g.slot.rect.z), h = static_cast<float>(g.slot.rect.w);
                // SDL_ttf has no mark positioning: centre a loose mark on its base.
                float x = mark && i > line.begin ? std::round(baseCenter - w / 2) : pen + g.left;
                float y = baseline + g.top;
                GlyphQuad q;
                q.texture = g.slot.texture;
                q.min = glm::vec2(x, y) / ppu;
                q.max = glm::vec2(x + w, y + h) / ppu;
                q.uv = g.slot.uv;
                q.color = outline > 0 ? outlineColor : item.color;
                out.quads.push_back(q);
                if (!mark) baseCenter = x + w / 2;
            } else if (!mark) {
                baseCenter = pen + item.advance / 2.0f;
            }
            pen += item.advance;
        }
    }
}

}  // namespace engine
