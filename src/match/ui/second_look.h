#pragma once
// The other look an element of the match's views takes at times: another place
// (anchor and position, e.g. clear of a banner) and another tint (e.g. a warning
// or a lit segment). The first look is the one the element's file gives it; the
// second is written beside it as <SecondLook anchor="top" at="0 -100" color="#ff0000"/>.
#include "engine/core/component.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/value_parsing.h"

#include <glm/glm.hpp>

#include <optional>

class SecondLook : public engine::Component {
public:
    std::optional<engine::AnchorPreset> anchor;
    std::optional<glm::vec2> at;
    std::optional<glm::vec4> color;

    // Puts the element in its second place, or back in its first.
    void Place(bool second);
    // Tints the element's picture or text with its second colour, or its first.
    void Tint(bool second);

    bool WantsUpdate() const override { return false; }

    static void Read(SecondLook& look, const engine::Attributes& attributes);

private:
    struct Placement {
        glm::vec2 anchorMin, anchorMax, position;
    };
    std::optional<Placement> firstPlace_;
    std::optional<glm::vec4> firstColor_;
};
