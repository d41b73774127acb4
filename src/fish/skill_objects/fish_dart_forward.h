#pragma once
// A dart a fish fires straight ahead: it starts two units in front of the fish with a
// shot flash, flies along the fish's heading for its lifetime and ends its flight at
// the first fish it kills (the owner's dart-kill check judges each touch).
#include "fish/skill_objects/fish_skill_object.h"

#include <glm/glm.hpp>

class FishDartForward : public FishSkillObject {
public:
    static constexpr float kStartAhead = 2;

    float Speed = 3;
    glm::vec2 Direction{0, 1};
    engine::Ref<engine::Object> sfxShot;  // the pooled shot flash, while the dart flies

    void Init(FishBehavior& owner, glm::vec2 direction);
    void ReturnToPool() override;

protected:
    void Tick(float deltaTime) override;
    void Touch(engine::Collider2D& other) override;
};
