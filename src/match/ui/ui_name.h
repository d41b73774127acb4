#pragma once
// The holder of the fish name tags: tags are made children of its object and
// placed through its camera (the main camera unless the scene sets another).
#include "engine/core/component.h"

namespace engine {
class Camera2D;
}

class UIName : public engine::Component {
public:
    engine::Ref<engine::Camera2D> UICamera;

    // The camera that places the tags now.
    engine::Camera2D* Camera();
    bool WantsUpdate() const override { return false; }
};
