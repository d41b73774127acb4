/*
 * Indexes the sound folder, opens the mixer and hands decoded clips and reserved channels to the
 * players. Indexing doesn't depend on the device, so clips can be looked up even when opening
 * fails and the game runs silent. Clips are decoded on first request and kept until the system is
 * destroyed. Each new system becomes the current one and remembers the one before it, which its
 * destructor puts back.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {
AudioSystem* gCurrent = nullptr;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

// Out-of-range volumes are clamped first; 0.5 gives 64 of the mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

AudioSystem::AudioSystem(RealClock& clock, std::string soundDir, AudioOutput output)
    : clock_(clock), channelUsed_(DedicatedChannels, false), haptics_(output == AudioOutput::Device) {
    IndexClips(soundDir);
    Open(output);
    previous_ = gCurrent;
    gCurrent = this;
}

AudioSystem::~AudioSystem() {
    if (gCurrent == this) gCurrent = previous_;
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    clips_.clear();  // frees the decoded data while the mixer still stands
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Tracked apart from open_, because the subsystem can be up although the mixer failed to open.
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem& AudioSystem::Current() {
    if (!gCurrent) throw DeadRefError("no audio system is running");
    return *gCurrent;
}
bool AudioSystem::HasCurrent() { return gCurrent != nullptr; }

void AudioSystem::IndexClips(const std::string& soundDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (soundDir.empty() || !fs::is_directory(soundDir, ec)) {
        Log::Warn("No sound folder at '{}': the game plays silent", soundDir);
        return;
    }
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(soundDir, ec)) {
        // The match is case-sensitive, so a file ending in ".OGG" is passed over.
        auto ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".ogg" || ext == ".wav")) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the clip order stable and decides duplicates:
    // "hit.ogg" sorts before "hit.wav", so the .ogg is kept.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::string name = file.stem().string();
        if (Clip(name)) {
            Log::Warn("Sound '{}' exists twice; '{}' is ignored", name, file.filename().string());
            continue;
        }
        clips_.push_back(std::make_unique<AudioClip>(name, file.string()));
    }
}

void AudioSystem::Open(AudioOutput output) {
    if (output == AudioOutput::None) return;
    // SDL reads the hint while starting its audio, so it has to be set before the init below.
    if (output == AudioOutput::Dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("No sound: {}", SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn("No sound: {}", Mix_GetError());
        Mix_Quit();
        return;
    }
    open_ = true;
    Uint16 format = 0;
    // The device may not run at exactly what was asked, so lengths are worked out from what it
    // reports. For 16-bit stereo a frame is 4 bytes.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerFrame_ = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(TotalChannels);
    // Reserved channels are skipped when the mixer picks a free one, so one-shots share channels 8
    // to 31 and can't take a loop's channel.
    Mix_ReserveChannels(DedicatedChannels);
}

const AudioClip* AudioSystem::Clip(std::string_view name) const {
    for (auto& clip : clips_)
        if (clip->Name() == name) return clip.get();
    return nullptr;
}

// A failed decode is remembered, so a broken file is logged once and not read again at each play.
// Null means no mixer or no usable data.
Mix_Chunk* AudioSystem::Chunk(const AudioClip& clip) {
    if (!open_ || clip.chunk_ || clip.chunkFailed_) return clip.chunk_;
    clip.chunk_ = Mix_LoadWAV(clip.Path().c_str());
    if (!clip.chunk_) {
        clip.chunkFailed_ = true;
        Log::Error("Sound '{}' couldn't be decoded: {}", clip.Name(), Mix_GetError());
    } else if (bytesPerFrame_ > 0 && frequency_ > 0) {
        // The chunk is already in the device's format: 176400 bytes at 4 per frame and 44100 Hz
        // make 1 second.
        clip.length_ = static_cast<double>(clip.chunk_->alen) / bytesPerFrame_ / frequency_;
    }
    return clip.chunk_;
}

_Mix_Music* AudioSystem::Music(const AudioClip& clip) {
    if (!open_ || clip.music_ || clip.musicFailed_) return clip.music_;
    clip.music_ = Mix_LoadMUS(clip.Path().c_str());
    if (!clip.music_) {
        clip.musicFailed_ = true;
        // An unknown duration comes back negative and leaves the length as it was.
        Log::Error("Music '{}' couldn't be decoded: {}", clip.Name(), Mix_GetError());
    } else if (double length = Mix_MusicDuration(clip.music_); length > 0) {
        clip.length_ = length;
    }
    return clip.music_;
}

int AudioSystem::AcquireChannel() {
    for (int i = 0; i < DedicatedChannels; ++i) {
        if (!channelUsed_[i]) {
            channelUsed_[i] = true;
            return i;
        }
    }
    Log::Warn("All {} dedicated sound channels are taken", DedicatedChannels);
    return -1;
}

// Accepts the -1 of a failed acquire. Halting the channel keeps a loop from playing on after its
// owner let go.
void AudioSystem::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= DedicatedChannels) return;
    channelUsed_[channel] = false;
    if (open_) Mix_HaltChannel(channel);
}

}  // namespace engine
