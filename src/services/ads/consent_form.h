#pragma once
// The ad-consent form the game draws while the consent service waits for the
// player's answer; each button answers it.
#include "engine/core/component.h"

namespace engine {
class Binder;
}

class ConsentForm : public engine::Component {
public:
    void Bind(engine::Binder& bind);
    void OnAgreeClicked();
    void OnDeclineClicked();
    bool WantsUpdate() const override { return false; }
};
