/*
 * Ties a voice to its audio system through a life token, so a voice that outlives the system sees
 * null and time 0.
 */
#include "engine/audio/audio_voice.h"

#include "engine/audio/audio_system.h"

namespace engine {

AudioVoice::AudioVoice(AudioSystem* system, bool loop)
    : system_(system), systemLife_(system ? system->Life() : nullptr), loop_(loop) {}

AudioSystem* AudioVoice::Live() const { return systemLife_ && systemLife_->alive ? system_ : nullptr; }

double AudioVoice::Now() const { return Live() ? system_->Clock().Seconds() : 0; }

}  // namespace engine
