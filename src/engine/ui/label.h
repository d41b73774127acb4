#pragma once
// A text element: plain text, or a key of the string table (with "{0}"
// arguments) that re-resolves when the locale changes. Laid out by the text
// engine in its rectangle; with autoSize it takes its unwrapped text's size.
#include "engine/text/text.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }

    TextStyle style;
    bool autoSize = false;

    void SetText(const std::string& text);  // plain text; drops a key binding
    void SetKey(const std::string& key, std::vector<std::string> args = {});
    void SetArguments(std::vector<std::string> args);
    const std::string& Key() const { return key_; }
    bool Localized() const { return !key_.empty(); }
    // The shown text (a bound key resolved in the current locale).
    const std::string& Text() const;

    // The text laid out in the current rectangle at the canvas scale.
    const TextLayout& Layout(float pixelsPerUnit);

    void Draw(const UiDrawContext& ctx) override;
    void PrepareLayout(RectTransform& rect, float pixelsPerUnit) override;

private:
    std::string text_;
    std::string key_;
    std::vector<std::string> args_;
    mutable std::string resolved_;
    mutable std::uint64_t resolvedVersion_ = 0;

    struct Cache {
        std::string text;
        TextStyle style;
        glm::vec2 box{-1};
        float pixelsPerUnit = -1;
        TextLayout layout;
    };
    static const TextLayout& Cached(Cache& cache, const std::string& text, const TextStyle& style, glm::vec2 box,
                                    float pixelsPerUnit);
    Cache cache_;
    Cache natural_;  // the unwrapped layout that autoSize reads
};

}  // namespace engine
