#pragma once
// An effect pool declared by the scene ("bot", "energy", "dartFloating" and the like):
// when it wakes it adds its pool to the pool manager's registry, where it stays for
// the whole run.
#include "engine/core/component.h"

#include <string>

class EffectPool : public engine::Component {
public:
    std::string poolName;
    std::string templateId;  // the pool's name when empty
    int size = 1;

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
