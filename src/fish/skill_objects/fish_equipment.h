#pragma once
// What the skill pieces a fish carries share (front shield, own speed trail, algae
// vacuum): the fish that wears it, and the way back to the pool once that fish is
// dead or the piece is no longer on it (a pooled body or fish carried it away).
#include "engine/core/component.h"
#include "engine/core/ref.h"

class FishBehavior;

class FishEquipment : public engine::Component {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;

    virtual void Init(FishBehavior& fish);
    // Back under the pool holder, inactive and disarmed.
    virtual void RecycleSelf();

    // Stays armed while hidden with its fish; Update sends it back once it is no
    // longer on a living owner.
    void Update() override;

protected:
    // The piece's own per-frame work while its owner lives.
    virtual void Tick(float deltaTime) {}
    bool Worn() const;
};
