/*
 * Plays a skill sound only when the object's maker or the fish it reached is the local player's,
 * and stays silent when there is no audio controller.
 */
#include "fish/skill_objects/skill_object_sounds.h"

#include "app/audio/audio_controller.h"  // layering: the skill objects' sounds play through the game's audio
#include "fish/find_manager.h"
#include "fish/player_controller.h"

namespace SkillObjectSounds {

bool IsLocalPlayer(const FishBehavior& fish) {
    auto* player = dynamic_cast<const PlayerController*>(&fish);
    // The type alone does not decide: a PlayerController whose CanUpdateManager is false does not
    // count as local.
    return player && player->CanUpdateManager();
}

void PlayWhenHeard(const char* sound, const FishBehavior& owner, const FishBehavior& reached) {
    if (!IsLocalPlayer(owner) && !IsLocalPlayer(reached)) return;
    if (AudioController* audio = FindManager<AudioController>()) audio->PlaySFX(sound);
}

}  // namespace SkillObjectSounds
