#pragma once
// The background music voice: one clip at a time, streamed, with a volume that we
// keep ourselves (tweens drive it), play, pause, resume and stop, looping or not.
// Is it playing? The player's own state says, never the mixer.
#include "engine/audio/audio_voice.h"

namespace engine {

class AudioSystem;

class MusicPlayer final : public AudioVoice {
public:
    // Without an audio system it keeps its state and plays nothing.
    explicit MusicPlayer(AudioSystem* system);
    ~MusicPlayer() override;

    // A different clip stops the one playing.
    void SetClip(const AudioClip* clip);
    void SetVolume(float volume);

    // From the start of the clip (nothing without one).
    void Play();
    void Stop();
    void Pause();
    // Carries on after a pause; from a stop it plays from the start.
    void Resume();
    bool IsPlaying() const;
    // Seconds played since the last Play, pauses left out.
    double Position() const;
    bool IsPaused() const { return playback_.GetState() == Playback::State::Paused; }

private:
    bool OwnsStream() const;

};

}  // namespace engine
