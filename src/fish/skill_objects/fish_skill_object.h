#pragma once
// What the timed skill objects a fish leaves in the arena share (darts, ink, chilly
// waves, speed trails, gift-box traps): the fish that made it, its age and lifetime,
// and the way back to its pool. Armed by the subclass's Init, it ages every frame and
// goes back once its lifetime is up; its trigger hands every contact to the kind.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine
class FishBehavior;

class FishSkillObject : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;  // armed; cleared when it goes back to the pool
    float currentTime = 0;
    float DestroyTimeout = 0;

    // Back under the pool holder, inactive and disarmed.
    virtual void ReturnToPool();

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisabled() override { isInit = false; }

protected:
    // Stores the owner, zeroes the age and takes the lifetime.
    void Arm(FishBehavior& fish, float timeout);
    bool OwnerAlive() const;
    // Floating darts, chilly waves and traps vanish the frame their owner is found dead.
    virtual bool VanishesWithOwner() const { return false; }
    // The kind's own per-frame work, before the age is checked.
    virtual void Tick(float deltaTime) {}
    // A contact while armed and the owner lives.
    virtual void Touch(engine::Collider2D& other) = 0;
    // The fish whose "FishBody" collider this is, when it is not the owner's; a touch
    // of the owner's own body is logged and gives null.
    FishBehavior* OtherFishBody(engine::Collider2D& other) const;
    // True when the collider is the owner's own "FishBody".
    bool IsOwnerBody(engine::Collider2D& other) const;
};

// The two looks of the objects a rush leaves behind: the local player's and a bot's.
// They are the children "PlayerMesh" and "BotMesh" of the object.
struct SkillObjectMeshes {
    engine::Ref<engine::Object> PlayerMesh;
    engine::Ref<engine::Object> BotMesh;

    void Find(engine::Object& root);
    void Show(bool isFromPlayer);
    void Hide();
};
