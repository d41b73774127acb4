#pragma once
// The sound output: the mixer device (SDL's dummy driver when headless, so that
// headless runs behave like windowed ones), the clips of the content's sound folder
// (*.ogg and *.wav, in name order) and the rumble of a game controller. The players
// keep their own state: game logic asks them, never the mixer, whether something
// plays. No callback is installed on the mixer, so nothing of ours runs on its
// thread.
#include "engine/audio/audio_clip.h"
#include "engine/audio/haptics.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

enum class AudioOutput {
    Device,  // the system's sound device
    Dummy,   // SDL's dummy driver: the mixer runs, nothing is heard
    None,    // no mixer at all; the players still keep their state
};

class AudioSystem final : public Tracked {
public:
    // Players that need a channel of their own (looping effects); the rest play one-shots.
    static constexpr int DedicatedChannels = 8;
    static constexpr int TotalChannels = 32;

    AudioSystem(RealClock& clock, std::string soundDir, AudioOutput output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system the game plays through (the last one made and alive).
    static AudioSystem& Current();
    static bool HasCurrent();

    bool DeviceOpen() const { return open_; }
    const std::vector<std::unique_ptr<AudioClip>>& Clips() const { return clips_; }
    const AudioClip* Clip(std::string_view name) const;
    RealClock& Clock() { return clock_; }
    engine::Haptics& Haptics() { return haptics_; }

    // For the players.
    Mix_Chunk* Chunk(const AudioClip& clip);
    _Mix_Music* Music(const AudioClip& clip);
    int AcquireChannel();
    void ReleaseChannel(int channel);
    // The one music stream of the mixer belongs to the last player that started it.
    const void* musicOwner = nullptr;

private:
    void IndexClips(const std::string& soundDir);
    void Open(AudioOutput output);

    RealClock& clock_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    bool open_ = false;
    bool sdlAudio_ = false;
    int frequency_ = 0, channels_ = 0, bytesPerFrame_ = 0;
    std::vector<bool> channelUsed_;
    engine::Haptics haptics_;
    AudioSystem* previous_ = nullptr;
};

// Player volume (0..1) to mixer volume, halves to even.
int MixerVolume(float volume);

}  // namespace engine
