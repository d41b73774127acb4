#pragma once
// The background music voice: one clip at a time, streamed, with a volume that we
// keep ourselves (tweens drive it), play, pause, resume and stop, looping or not.
// Is it playing? The player's own state says, never the mixer.
#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSystem;

class MusicPlayer final : public Tracked {
public:
    // Without an audio system it keeps its state and plays nothing.
    explicit MusicPlayer(AudioSystem* system);
    ~MusicPlayer() override;

    // A different clip stops the one playing.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }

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
    AudioSystem* Live() const;
    bool OwnsStream() const;
    double Now() const;

    AudioSystem* system_;
    LifeToken systemLife_;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    Playback playback_;
};

}  // namespace engine
