#pragma once
// Sushi, also the meat a dead fish leaves: it drifts out from where the fish died,
// then can be taken for energy and points. A piece that drifts into a barrier goes.
#include "match/collectable.h"

#include <glm/vec2.hpp>

class SushiCollect : public Collectable {
public:
    // centerPos is in the parent's coordinates, as the target is.
    void InitWithDriftDelay(glm::vec2 centerPos, float timeFloat, float angleMin, float angleMax);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D&) override {}
    bool WantsUpdate() const override { return false; }
};
