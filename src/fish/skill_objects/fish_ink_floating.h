#pragma once
// A cloud of ink a rushing fish puffs out behind it: every other fish that swims into
// it is inked (the local player sees ink over its view). It keeps its whole lifetime
// even when its owner dies.
#include "fish/skill_objects/fish_skill_object.h"

class FishInkFloating : public FishSkillObject {
public:
    void Init(FishBehavior& owner);

protected:
    void Touch(engine::Collider2D& other) override;
};
