#pragma once
// A screen's place for the audio ad's icon, clear of that screen's buttons. The
// ad overlay shows the icon in the slot of the topmost screen that has one (the
// highest canvas), so the icon moves with the screens instead of staying where
// the match's head-up display was when it started; with no slot up it is hidden.
#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class Engine;
}

class AudioIconSlot : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

    // The centre, in window pixels, of the topmost enabled slot of `engine`.
    static std::optional<glm::vec2> TopmostCenter(engine::Engine& engine);

private:
    int CanvasOrder() const;
    long long enabledAt_ = 0;  // later of two slots on one canvas wins
};
