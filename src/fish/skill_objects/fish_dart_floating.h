#pragma once
// A dart a rushing fish leaves floating behind it: for its few seconds it cuts like
// the owner's blade (a touch is the owner's own blade contact, so it kills exactly as
// the blade would and never its owner), and it goes the frame its owner dies.
#include "fish/skill_objects/fish_skill_object.h"

class FishDartFloating : public FishSkillObject {
public:
    SkillObjectMeshes meshes;

    void Init(FishBehavior& owner, bool isFromPlayer);

protected:
    bool VanishesWithOwner() const override { return true; }
    void Touch(engine::Collider2D& other) override;
};
