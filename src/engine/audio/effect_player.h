#pragma once
// The one-shot effect voice: each play takes a free mixer channel, so plays overlap;
// the volume applies to the plays that follow.
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace engine {

class AudioSystem;

class EffectPlayer final : public Tracked {
public:
    // Without an audio system it counts its plays and plays nothing.
    explicit EffectPlayer(AudioSystem* system);

    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Nothing without a clip.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

    // What was asked of it, for the playtest's record and for tests.
    std::uint64_t PlayCount() const { return plays_; }
    const AudioClip* LastClip() const { return last_; }

private:
    AudioSystem* system_;
    LifeToken systemLife_;
    float volume_ = 1;
    std::uint64_t plays_ = 0;
    const AudioClip* last_ = nullptr;
};

}  // namespace engine
