#pragma once
// An energy alga: a pickup the match driver keeps at its count in the arena.
#include "match/collectable.h"

#include <glm/vec2.hpp>

class AlgaeEnergy : public Collectable {
public:
    void InitPos(glm::vec2 pos);
    void Destroy() override;
};
