#pragma once
// The dragon fish's body: it starts each life as its small model and grows into its
// large one at the owner's fifth kill, moving its mounts and widening its collider.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <glm/glm.hpp>

namespace engine {
class Object;
class RigRenderer;
}  // namespace engine
class FishBody;

class FishDragonController : public engine::Component {
public:
    engine::Ref<engine::Object> fishDragon_lv1;
    engine::Ref<engine::Object> fishDragon_lv3;
    engine::Ref<engine::Object> levelUp_Effect;
    engine::Ref<engine::Object> blade_parent;
    engine::Ref<engine::Object> crown_parent;
    glm::vec3 curPos_blade_parent{0, 0, 0};
    glm::vec3 curPos_crown_parent{0, 0, 0};
    float curColiderDragon_radius = 0;
    glm::vec2 curColiderDragon_offset{0, 0};
    bool isSaveDefault = false;

    // The large model's layout, in the body's local units.
    glm::vec3 lv3BladeParent{1.86f, 0.14f, 0};
    glm::vec3 lv3CrownParent{0.51f, 0.92f, 0};
    float lv3ColliderRadius = 1.601532f;
    glm::vec2 lv3ColliderOffset{0.150919f, -0.4018939f};

    void SaveFishDragonLv1();
    engine::Routine EvolutionToLv3();
    void ResetToLv1();
    bool IsEvolved() const { return evolved_; }

    void OnCreated() override;
    void Update() override;

private:
    FishBody* Body() const;
    bool evolved_ = false;
};
