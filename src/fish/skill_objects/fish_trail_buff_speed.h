#pragma once
// A patch of fast water a rushing fish leaves behind for itself: when the owner swims
// back into it (not in its first fraction of a second) it gets a burst of speed.
// Other fish gain nothing. It keeps its whole lifetime even when its owner dies.
#include "fish/skill_objects/fish_skill_object.h"

class FishTrailBuffSpeed : public FishSkillObject {
public:
    SkillObjectMeshes meshes;
    float delayTime = 0;

    void Init(FishBehavior& owner, bool isFromPlayer);

protected:
    void Tick(float deltaTime) override { delayTime -= deltaTime; }
    void Touch(engine::Collider2D& other) override;
};
