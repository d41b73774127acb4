/*
 * Arms a patch of fast water turned to its owner's heading, and gives the owner a boost when it
 * touches the patch after the delay.
 */
#include "fish/skill_objects/fish_trail_buff_speed.h"

#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/skill_object_sounds.h"

#include <glm/glm.hpp>

#include <cmath>

void FishTrailBuffSpeed::Init(FishBehavior& fish, bool isFromPlayer) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    Arm(fish, tuning.TrailBuffSpeedTimeout);
    delayTime = tuning.TrailBuffDelay;
    meshes.Find(GetObject());
    meshes.Show(isFromPlayer);
    // The chevrons point along the rush that left them.
    glm::vec2 d = fish.CurDirection;
    // A zero direction has no angle, so the patch then keeps the rotation it had. Otherwise (0, 1)
    // turns it by 90 degrees and (-1, 0) by 180.
    if (glm::dot(d, d) > 0) GetObject().transform.localEulerAngles = {0, 0, glm::degrees(std::atan2(d.y, d.x))};
}

void FishTrailBuffSpeed::Touch(engine::Collider2D& other) {
    // Tick counts the delay down; a touch during it is dropped, not kept for later.
    if (delayTime > 0 || !IsOwnerBody(other)) return;
    owner->OnFishGotTrailBuffSpeed();
    SkillObjectSounds::PlayWhenHeard(SkillObjectSounds::TrailBuffSpeed, *owner, *owner);
}
