/*
 * Records each play request, then sounds it if the system is alive and its device open.
 */
#include "engine/audio/effect_player.h"

#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

EffectPlayer::EffectPlayer(AudioSystem* system) : system_(system), systemLife_(system ? system->Life() : nullptr) {}

void EffectPlayer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

// The count and last clip are updated before any check of the device, so silent runs record the
// same plays. Volume can be set only once the mixer has picked a channel.
void EffectPlayer::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    ++plays_;
    last_ = clip;
    if (!systemLife_ || !systemLife_->alive || !system_->DeviceOpen()) return;
    Mix_Chunk* chunk = system_->Chunk(*clip);
    if (!chunk) return;
    // All channels busy: this play is dropped, as on any small mixer.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume_ * volumeScale));
}

}  // namespace engine
