#pragma once
// A ring of cold a rushing fish leaves behind: every other fish that swims into it
// is slowed for a while (a fish that cannot be caught shrugs it off). It goes the
// frame its owner dies.
#include "fish/skill_objects/fish_skill_object.h"

class FishChillyWaveFloating : public FishSkillObject {
public:
    SkillObjectMeshes meshes;

    void Init(FishBehavior& owner, bool isFromPlayer);

protected:
    bool VanishesWithOwner() const override { return true; }
    void Touch(engine::Collider2D& other) override;
};
