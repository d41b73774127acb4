#pragma once
// What the music player and the looping effect player share: the audio system
// they play through (which may be gone), the clip, its loop and volume settings
// and the playback state kept on the game's own clock, never read from the mixer.
#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSystem;

class AudioVoice : public Tracked {
public:
    const AudioClip* Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    float Volume() const { return volume_; }

protected:
    AudioVoice(AudioSystem* system, bool loop);
    // The audio system while it lives; null once it is gone (or never was).
    AudioSystem* Live() const;
    // The audio system's clock, in seconds.
    double Now() const;

    AudioSystem* system_;
    LifeToken systemLife_;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_;
    Playback playback_;
};

}  // namespace engine
