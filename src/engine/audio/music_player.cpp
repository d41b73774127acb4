/*
 * Plays one clip through SDL_mixer's single music stream while keeping its own play state and
 * clock. Play writes this player into the system's musicOwner, and the later mixer calls go out
 * only while that entry still names it and the device is open. A player that has lost the stream
 * can therefore change its own state without disturbing the new owner.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

MusicPlayer::MusicPlayer(AudioSystem* system) : AudioVoice(system, false) {}

MusicPlayer::~MusicPlayer() {
    if (OwnsStream()) {
        if (system_->DeviceOpen()) Mix_HaltMusic();
        system_->musicOwner = nullptr;
    }
}

bool MusicPlayer::OwnsStream() const { return Live() && system_->musicOwner == this; }

void MusicPlayer::SetClip(const AudioClip* clip) {
    if (clip != clip_) Stop();
    clip_ = clip;
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (OwnsStream() && system_->DeviceOpen()) Mix_VolumeMusic(MixerVolume(volume_));
}

void MusicPlayer::Play() {
    if (!clip_) return;
    // The clock starts before the device checks, so position and end of clip run on without sound.
    playback_.Start(Now());
    AudioSystem* system = Live();
    if (!system) return;
    system->musicOwner = this;
    if (!system->DeviceOpen()) return;
    if (Mix_Music* music = system->Music(*clip_)) {
        Mix_VolumeMusic(MixerVolume(volume_));
        // -1 repeats until halted, 0 plays once.
        Mix_PlayMusic(music, loop_ ? -1 : 0);
    } else {
        // The stream now belongs here, so a previous owner's music must not play on.
        Mix_HaltMusic();
    }
}

void MusicPlayer::Stop() {
    playback_.Stop();
    if (OwnsStream() && system_->DeviceOpen()) Mix_HaltMusic();
}

void MusicPlayer::Pause() {
    if (playback_.GetState() != Playback::State::Playing) return;
    playback_.Pause(Now());
    if (OwnsStream() && system_->DeviceOpen()) Mix_PauseMusic();
}

void MusicPlayer::Resume() {
    if (playback_.GetState() == Playback::State::Stopped) {
        Play();
        return;
    }
    if (playback_.GetState() != Playback::State::Paused) return;
    playback_.Resume(Now());
    if (OwnsStream() && system_->DeviceOpen()) Mix_ResumeMusic();
}

double MusicPlayer::Position() const {
    return playback_.GetState() == Playback::State::Stopped ? 0 : playback_.Played(Now());
}

bool MusicPlayer::IsPlaying() const {
    return clip_ && playback_.IsPlaying(Now(), clip_->Length(), loop_);
}

}  // namespace engine
