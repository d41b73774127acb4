#pragma once
// A gift box a rushing fish drops behind it: another fish that swims into it springs
// it open (the box turns into its stun look for three seconds) and, when it can be
// caught, is stopped for a while. It stays armed for more fish until it times out,
// and goes the frame its owner dies.
#include "fish/skill_objects/fish_skill_object.h"

class FishGiftBoxTrapFloating : public FishSkillObject {
public:
    static constexpr float kStunLookSeconds = 3;

    SkillObjectMeshes meshes;
    engine::Ref<engine::Object> StunEffectMesh;

    void Init(FishBehavior& owner, bool isFromPlayer);

protected:
    bool VanishesWithOwner() const override { return true; }
    void Touch(engine::Collider2D& other) override;
};
