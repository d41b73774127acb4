#pragma once
// Text layout with glyph fallback across the four languages' scripts (Latin with
// Vietnamese marks, Japanese, Korean), outline, word wrap and colour tags
// ("<color=#ff8800>hot</color>"). Layout works without a window; glyph pages
// become textures only when first drawn.
#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "body";     // a family from the font table ("body", "heading")
    float size = 36;               // reference-canvas units
    glm::vec4 color{1, 1, 1, 1};
    float outline = 0;             // outline width in canvas units; 0: none
    glm::vec4 outlineColor{0.078f, 0.129f, 0.239f, 1};  // the ink colour #14213d
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool richText = true;          // colour tags
    bool shrinkToFit = false;      // scale down (not below half) to fit the box
};

struct GlyphQuad {
    TextureId texture = 0;
    glm::vec2 min{0}, max{0};  // canvas units relative to the box's top-left, y down
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec4 color{1};
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // outline quads come first
    glm::vec2 size{0};             // extent of the laid-out text in canvas units
    int lines = 0;
    float scale = 1;               // shrink applied by shrinkToFit
};

class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Lays out `text` in a box of `box` canvas units; `pixelsPerUnit` is the
    // canvas scale, so glyphs are rasterised at their drawn size.
    virtual TextLayout Layout(const std::string& text, const TextStyle& style, glm::vec2 box,
                              float pixelsPerUnit) = 0;
    // The text engine of the running game; tests may install their own.
    static TextEngine& Get();
    static void Install(std::unique_ptr<TextEngine> engine);
};

}  // namespace engine
