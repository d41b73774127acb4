#pragma once
// An effect voice on a mixer channel of its own, looping by default (the rush
// sound): set a clip, play, stop. Is it playing? Its own state says, never the mixer.
#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSystem;

class LoopPlayer final : public Tracked {
public:
    // Without an audio system it keeps its state and plays nothing.
    explicit LoopPlayer(AudioSystem* system);
    ~LoopPlayer() override;

    // A different clip stops the one playing.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    AudioSystem* Live() const;
    double Now() const;

    AudioSystem* system_;
    LifeToken systemLife_;
    int channel_ = -1;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_ = true;
    Playback playback_;
};

}  // namespace engine
