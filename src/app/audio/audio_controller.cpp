/*
 * Turns named sound requests into calls on separate players for music, one-shot effects and loops.
 * Names are looked up in a clip list taken from the audio system at creation, so OnCreated must
 * run before anything is played or stopped. Music fades are tweens keyed by the music player, and
 * a method that takes the player over kills the running tween first, so an old fade cannot go on
 * changing the volume. Throttled effects use per-name countdowns that Update runs down.
 */
#include "app/audio/audio_controller.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"

#include <algorithm>

void AudioController::OnCreated() {
    engine::AudioSystem* system = engine::AudioSystem::HasCurrent() ? &engine::AudioSystem::Current() : nullptr;
    // Holds plain pointers into the audio system's own clips, so the list must not be used after
    // that system is gone. Without a system it stays empty, yet the players are still built, so
    // the other methods need no check for a null player.
    ListAudio.clear();
    if (system)
        for (auto& clip : system->Clips()) ListAudio.push_back(clip.get());
    pMusic = std::make_unique<engine::MusicPlayer>(system);
    pMusic->SetLoop(true);
    pSFXAudio = std::make_unique<engine::EffectPlayer>(system);
    pRushAudio = std::make_unique<engine::LoopPlayer>(system);
    pSnowBallAudio = std::make_unique<engine::LoopPlayer>(system);
}

AudioController::Settings AudioController::Current() const { return ReadSettings ? ReadSettings() : Settings{}; }
bool AudioController::EnableMusic() const { return Current().EnableMusic; }
bool AudioController::EnableSoundFx() const { return Current().EnableSound; }
bool AudioController::EnableHaptic() const { return Current().EnableHaptic; }

// Exact, case-sensitive match; the first clip of that name wins, and an unknown name gives null.
const engine::AudioClip* AudioController::GetAudioClip(std::string_view clipName) const {
    for (const engine::AudioClip* clip : ListAudio)
        if (clip && clip->Name() == clipName) return clip;
    return nullptr;
}

void AudioController::Update() {
    if (soundFXDelay.empty()) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    for (auto& [name, left] : soundFXDelay) left = std::max(0.0f, left - dt);
}

void AudioController::PlaySFX(const std::string& soundName, float volume, bool isLoop, float delay) {
    if (!EnableSoundFx()) return;
    // The loop branch ignores delay. Asking again for the loop already playing returns early, so
    // it neither restarts nor takes the new volume.
    if (isLoop) {
        const engine::AudioClip* playing = pRushAudio->Clip();
        if (pRushAudio->IsPlaying() && playing && playing->Name() == soundName) return;
        pRushAudio->SetLoop(true);
        pRushAudio->SetVolume(volume);
        pRushAudio->SetClip(GetAudioClip(soundName));
        pRushAudio->Play();
        return;
    }
    // With a delay of 0.5, a request at 0 s plays; one at 0.3 s finds 0.2 left, stays silent and
    // sets 0.5 again, so the name can sound again only from 0.8 s. A request without delay skips
    // the map and plays even inside a window.
    if (delay > 0) {
        auto it = soundFXDelay.find(soundName);
        if (it == soundFXDelay.end()) {
            soundFXDelay.emplace(soundName, delay);
        } else {
            float before = it->second;
            it->second = delay;  // a suppressed request restarts the window too
            if (before > 0) return;
        }
    }
    pSFXAudio->SetVolume(volume);
    pSFXAudio->PlayOneShot(GetAudioClip(soundName));
}

// Stops only the loop; one-shots run out by themselves. The sound setting is not consulted, so a
// loop can still be stopped after the player turns sound off.
void AudioController::StopSFX() {
    if (pRushAudio->IsPlaying()) pRushAudio->Stop();
}

// Starts from the volume at the moment of the call, so callers that want a fade from silence set 0
// first.
void AudioController::FadeMusic(float to, double seconds) {
    engine::MusicPlayer* music = pMusic.get();
    GetEngine().Tweens().Float(music, music->Volume(), to, seconds, [music](float v) { music->SetVolume(v); });
}

void AudioController::PlayBgMusic(const std::string& soundName) {
    if (!EnableMusic()) return;
    if (pMusic->IsPlaying()) {
        const engine::AudioClip* current = pMusic->Clip();
        if (current && current->Name() == soundName) return;
        // The new clip waits in the callback until the old one has faded out and stopped, because
        // both use the same player.
        StopBgMusic(engine::Callback<>(this, [this, soundName] {
            pMusic->SetVolume(0);
            pMusic->SetClip(GetAudioClip(soundName));
            pMusic->Play();
            FadeMusic(1, 0.2);
        }));
        return;
    }
    GetEngine().Tweens().Kill(pMusic.get());
    pMusic->SetVolume(0);
    pMusic->SetClip(GetAudioClip(soundName));
    pMusic->Play();
    FadeMusic(1, 0.5);
}

void AudioController::StopBgMusic(engine::Callback<> onCompleteCallback) {
    engine::Engine& engine = GetEngine();
    engine.Tweens().Kill(pMusic.get());
    if (!pMusic->IsPlaying()) {
        onCompleteCallback();
        return;
    }
    engine::MusicPlayer* music = pMusic.get();
    engine.Tweens()
        .Float(music, music->Volume(), 0, 1.0, [music](float v) { music->SetVolume(v); })
        .OnComplete(this, [music, onCompleteCallback] {
            // Stop comes before the callback, since the callback may start the next clip on this
            // very player and a later Stop would silence it.
            music->Stop();
            onCompleteCallback();
        });
}

void AudioController::ForcePlayBgMusic(const std::string& soundName) {
    engine::LogDebug("Play music BG");
    if (!EnableMusic()) return;
    // Without this, a fade still running would overwrite the full volume set next.
    GetEngine().Tweens().Kill(pMusic.get());
    pMusic->SetVolume(1);
    pMusic->SetClip(GetAudioClip(soundName));
    pMusic->Play();
}

void AudioController::ForceStopBgMusic() {
    GetEngine().Tweens().Kill(pMusic.get());
    pMusic->Stop();
}

void AudioController::ForcePauseBgMusic() {
    GetEngine().Tweens().Kill(pMusic.get());
    pMusic->Pause();
}

void AudioController::ResumeBgMusic() {
    if (!EnableMusic()) return;
    GetEngine().Tweens().Kill(pMusic.get());
    pMusic->Resume();
}

void AudioController::Haptic(engine::HapticStrength strength) {
    if (!EnableHaptic() || !engine::AudioSystem::HasCurrent()) return;
    engine::AudioSystem::Current().Haptics().Impact(strength);
}

void AudioController::InitHaptic() { Haptic(engine::HapticStrength::Light); }
void AudioController::HapticGetEnergy() { Haptic(engine::HapticStrength::Light); }
void AudioController::HapticKill() { Haptic(engine::HapticStrength::Medium); }
void AudioController::HapticDead() { Haptic(engine::HapticStrength::Heavy); }
