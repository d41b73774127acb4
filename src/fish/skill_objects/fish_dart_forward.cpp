/*
 * Fires a dart in a straight line: Init arms and aims it and places its flash, Tick moves it, and
 * Touch passes each contact to the owner together with currentTime. The flash is held in sfxShot
 * until ReturnToPool or the next Init gives it back.
 */
#include "fish/skill_objects/fish_dart_forward.h"

#include "data/game_pool_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/skill_object_sounds.h"

#include <cmath>

void FishDartForward::Init(FishBehavior& fish, glm::vec2 direction) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    Arm(fish, tuning.DartForwardTimeout);
    Speed = tuning.DartForwardSpeed;
    Direction = direction;
    engine::Object& self = GetObject();
    // The model points right; turn it along the flight.
    if (glm::dot(direction, direction) > 0)
        self.transform.localEulerAngles = {0, 0, glm::degrees(std::atan2(direction.y, direction.x))};
    // The direction is used as given, without normalising: length 1 starts the dart 2 units ahead,
    // while length 0.5 starts it 1 unit ahead and flies it at half Speed.
    self.SetWorldPosition(self.WorldPosition() + glm::vec3(direction * kStartAhead, 0));
    SkillObjectSounds::PlayWhenHeard(SkillObjectSounds::DartShot, fish, fish);

    // A flash still held from an earlier use goes back first, since overwriting sfxShot would lose
    // track of it.
    if (sfxShot) FishServices::ReturnToPool(*sfxShot);
    sfxShot.Reset();
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* shot = pools ? pools->GetEffectPooledObject("dartEffectShoot", false) : nullptr;
    if (!shot) {
        engine::Log::Error("FishDartForward Init: is null !! dartEffectShoot");
        return;
    }
    shot->SetParent(self.Parent());
    shot->SetWorldPosition(self.WorldPosition());
    shot->transform.localEulerAngles = {0, 0, 0};
    shot->SetActive(true);
    sfxShot = shot;
}

void FishDartForward::Tick(float deltaTime) {
    engine::Object& self = GetObject();
    self.SetWorldPosition(self.WorldPosition() + glm::vec3(Direction * Speed * deltaTime, 0));
}

void FishDartForward::Touch(engine::Collider2D& other) { owner->TriggerCheckKillFromDart(other, currentTime); }

void FishDartForward::ReturnToPool() {
    if (sfxShot) FishServices::ReturnToPool(*sfxShot);
    sfxShot.Reset();
    FishSkillObject::ReturnToPool();
}
