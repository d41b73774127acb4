#pragma once
// The game's sound desk: background music with fades, one-shot effects (some
// throttled), the looping rush sound and haptic impacts, each honouring the player's
// settings, which it reads afresh on every call. Sounds are named by clip (see
// SoundName); the clips are those of the content's sound folder.
#include "engine/audio/audio_clip.h"
#include "engine/audio/effect_player.h"
#include "engine/audio/haptics.h"
#include "engine/audio/loop_player.h"
#include "engine/audio/music_player.h"
#include "engine/core/event.h"
#include "framework/singleton/singleton_mono.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioController : public SingletonMono<AudioController> {
public:
    GFRAMEWORK_TYPE_NAME(AudioController)

    struct Settings {
        bool EnableMusic = true;
        bool EnableSound = true;
        bool EnableHaptic = true;
    };
    // Where the three settings come from; the app points it at the saved document.
    // Unset, everything is on.
    static inline std::function<Settings()> ReadSettings;

    void OnCreated() override;
    void Update() override;

    // Effects. With delay above 0 a name plays only when it was not asked for in the
    // last `delay` seconds, and every request restarts that window.
    void PlaySFX(const std::string& soundName, float volume = 1, bool isLoop = false, float delay = 0);
    void StopSFX();

    // Music. A new clip fades the old one out over 1 s and itself in over 0.2 s; from
    // silence it fades in over 0.5 s; the same clip again changes nothing.
    void PlayBgMusic(const std::string& soundName);
    void StopBgMusic(engine::Callback<> onCompleteCallback = {});
    void ForcePlayBgMusic(const std::string& soundName);
    void ForceStopBgMusic();
    void ForcePauseBgMusic();
    void ResumeBgMusic();
    // The snowball map has no sound of its own.
    void PlaySnowBallSFX() {}
    void StopSnowBallSFX() {}

    void InitHaptic();
    void HapticGetEnergy();
    void HapticKill();
    void HapticDead();

    const engine::AudioClip* GetAudioClip(std::string_view clipName) const;
    bool EnableMusic() const;
    bool EnableSoundFx() const;
    bool EnableHaptic() const;

    std::vector<const engine::AudioClip*> ListAudio;
    std::unique_ptr<engine::MusicPlayer> pMusic;
    std::unique_ptr<engine::EffectPlayer> pSFXAudio;
    std::unique_ptr<engine::LoopPlayer> pRushAudio;
    // A voice of its own for the snowball map, which has no sound to play on it.
    std::unique_ptr<engine::LoopPlayer> pSnowBallAudio;
    // Seconds left in each throttled name's window; entries stay at 0 once run out.
    std::map<std::string, float> soundFXDelay;

private:
    Settings Current() const;
    void FadeMusic(float to, double seconds);
    void Haptic(engine::HapticStrength strength);
};
