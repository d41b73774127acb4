/*
 * Plays one clip at a time on a mixer channel held for the player's whole life. The playback state
 * is kept beside the mixer, so it works without a device.
 */
#include "engine/audio/loop_player.h"

#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

LoopPlayer::LoopPlayer(AudioSystem* system) : AudioVoice(system, true) {
    if (system_) channel_ = system_->AcquireChannel();
}

LoopPlayer::~LoopPlayer() {
    if (Live()) system_->ReleaseChannel(channel_);
}

void LoopPlayer::SetClip(const AudioClip* clip) {
    // Setting the same clip again lets it play on.
    if (clip != clip_) Stop();
    clip_ = clip;
}

void LoopPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Live() && system_->DeviceOpen() && channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume_));
}

void LoopPlayer::Play() {
    if (!clip_) return;
    // Started before the device checks, so a silent run still counts as playing.
    playback_.Start(Now());
    AudioSystem* system = Live();
    if (!system || !system->DeviceOpen() || channel_ < 0) return;
    Mix_HaltChannel(channel_);
    if (Mix_Chunk* chunk = system->Chunk(*clip_)) {
        Mix_Volume(channel_, MixerVolume(volume_));
        // The mixer takes -1 as endless repeats and 0 as a single pass.
        Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0);
    }
}

void LoopPlayer::Stop() {
    playback_.Stop();
    if (Live() && system_->DeviceOpen() && channel_ >= 0) Mix_HaltChannel(channel_);
}

bool LoopPlayer::IsPlaying() const { return clip_ && playback_.IsPlaying(Now(), clip_->Length(), loop_); }

}  // namespace engine
