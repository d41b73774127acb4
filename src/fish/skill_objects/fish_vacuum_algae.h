#pragma once
// The algae vacuum a fish carries: energy algae inside its circle drift towards the
// fish until they are eaten or leave the circle. Its pictures take the fish's size.
#include "engine/physics/trigger_listener.h"
#include "fish/skill_objects/fish_equipment.h"

#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
class Object;
}  // namespace engine
class Collectable;

class FishVacuumAlgae : public FishEquipment, public engine::TriggerListener {
public:
    std::vector<engine::Ref<Collectable>> listAlgae;
    engine::Ref<engine::CircleCollider2D> cirColli2D;
    float speedVacuum = 5;
    std::vector<engine::Ref<engine::Object>> listChild;

    void Init(FishBehavior& fish) override;
    void RecycleSelf() override;

    void OnFirstFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Tick(float deltaTime) override;
};
