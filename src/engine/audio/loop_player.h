#pragma once
// An effect voice on a mixer channel of its own, looping by default (the rush
// sound): set a clip, play, stop. Is it playing? Its own state says, never the mixer.
#include "engine/audio/audio_voice.h"

namespace engine {

class AudioSystem;

class LoopPlayer final : public AudioVoice {
public:
    // Without an audio system it keeps its state and plays nothing.
    explicit LoopPlayer(AudioSystem* system);
    ~LoopPlayer() override;

    // A different clip stops the one playing.
    void SetClip(const AudioClip* clip);
    void SetVolume(float volume);

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    int channel_ = -1;
};

}  // namespace engine
