/*
 * Resolves the label's string, lays it out through the text engine and emits one quad per glyph.
 * Changing the text or key marks the resolved string stale, and Text() looks it up again when next
 * asked. Layouts are cached against their inputs, so drawing an unchanged label repeats no layout
 * work. With autoSize, PrepareLayout writes the measured size into the rectangle's size delta.
 */
#include "engine/ui/label.h"

#include "engine/localization/localization.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Decides whether a cached layout still holds, so a new style field that affects layout must be
// compared here too, or changing it would leave old glyphs on screen.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.outline == b.outline &&
           a.outlineColor == b.outlineColor && a.align == b.align && a.valign == b.valign &&
           a.lineSpacing == b.lineSpacing && a.wrap == b.wrap && a.richText == b.richText &&
           a.shrinkToFit == b.shrinkToFit;
}

}  // namespace

void Label::SetText(const std::string& text) {
    key_.clear();
    args_.clear();
    text_ = text;
    resolvedVersion_ = 0;
}

void Label::SetKey(const std::string& key, std::vector<std::string> args) {
    key_ = key;
    args_ = std::move(args);
    resolvedVersion_ = 0;
}

void Label::SetArguments(std::vector<std::string> args) {
    args_ = std::move(args);
    resolvedVersion_ = 0;
}

// Version 0 marks the string as stale, which relies on the localization never reporting 0 as its
// own version.
const std::string& Label::Text() const {
    if (key_.empty()) return text_;
    auto& loc = Localization::Instance();
    if (resolvedVersion_ != loc.Version()) {
        resolved_ = loc.Format(key_, args_);
        resolvedVersion_ = loc.Version();
    }
    return resolved_;
}

const TextLayout& Label::Cached(Cache& cache, const std::string& text, const TextStyle& style, glm::vec2 box,
                                float pixelsPerUnit) {
    if (cache.text != text || cache.box != box || cache.pixelsPerUnit != pixelsPerUnit ||
        !SameStyle(cache.style, style)) {
        cache.text = text;
        cache.box = box;
        cache.pixelsPerUnit = pixelsPerUnit;
        cache.style = style;
        cache.layout = TextEngine::Get().Layout(text, style, box, pixelsPerUnit);
    }
    return cache.layout;
}

const TextLayout& Label::Layout(float pixelsPerUnit) {
    auto* rt = Rect();
    return Cached(cache_, Text(), style, rt ? rt->Size() : glm::vec2(0), pixelsPerUnit);
}

// Measures through its own cache; sharing one with Layout() would make the two boxes evict each
// other.
void Label::PrepareLayout(RectTransform& rect, float pixelsPerUnit) {
    if (!autoSize) return;
    // Unwrapped, in an unbounded box: the text's own extent.
    TextStyle s = style;
    s.wrap = false;
    s.shrinkToFit = false;
    const TextLayout& l = Cached(natural_, Text(), s, {1e6f, 1e6f}, pixelsPerUnit);
    // A stretched axis is left alone because its size delta is added to the parent's span, so a
    // text width there would widen it.
    if (rect.anchorMin.x == rect.anchorMax.x) rect.sizeDelta.x = l.size.x;
    if (rect.anchorMin.y == rect.anchorMax.y) rect.sizeDelta.y = l.size.y;
}

void Label::Draw(const UiDrawContext& ctx) {
    auto* rt = Rect();
    if (!rt) return;
    const TextLayout& layout = Layout(ctx.pixelsPerUnit);
    const engine::Rect& r = rt->LocalRect();
    // Glyph boxes are y down from the rectangle's top-left corner.
    auto at = [&](float x, float y) { return ctx.ToWindow({r.min.x + x, r.max.y - y}); };
    for (const GlyphQuad& q : layout.quads) {
        // Tints are multiplied in here, outside the cached layout, so fading or recolouring needs
        // no new layout.
        glm::vec4 c = q.color * color * stateTint;
        c.a *= ctx.alpha;
        const glm::vec2 corners[4] = {at(q.min.x, q.min.y), at(q.max.x, q.min.y), at(q.max.x, q.max.y),
                                      at(q.min.x, q.max.y)};
        ctx.list->AddQuad(ctx.key, q.texture, corners, q.uv, c);
    }
}

}  // namespace engine
