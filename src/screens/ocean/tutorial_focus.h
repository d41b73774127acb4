#pragma once
// Where the ocean map's guided tutorial puts things when it points at one map: how
// far the chart scrolls to bring the map's card into view, and where its speech
// bubble goes. Written inside the map's card in the map view's file, as
// <TutorialFocus scroll="-2080" bubble="-332 142"/>; a card without one is on the
// first screen and keeps the bubble where the file puts it.
#include "engine/core/component.h"
#include "engine/scene/component_registry.h"

#include <glm/glm.hpp>

#include <optional>

class TutorialFocus : public engine::Component {
public:
    std::optional<float> scroll;      // the chart content's x, in canvas units
    std::optional<glm::vec2> bubble;  // the bubble's local place

    bool WantsUpdate() const override { return false; }

    static void Read(TutorialFocus& focus, const engine::Attributes& attributes);
};
