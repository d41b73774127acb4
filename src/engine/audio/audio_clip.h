#pragma once
// One sound file of the content's sound folder, known by its name (the file name
// without extension). Its sample data is decoded when first played; its length is
// known from then on.
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Seconds; 0 until decoded (or when it cannot be).
    double Length() const { return length_; }

private:
    friend class AudioSystem;
    std::string name_, path_;
    // Decoded on demand by the audio system, which owns the device they play on;
    // decoding does not change what the clip is.
    mutable double length_ = 0;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable _Mix_Music* music_ = nullptr;
    mutable bool chunkFailed_ = false, musicFailed_ = false;
};

}  // namespace engine
