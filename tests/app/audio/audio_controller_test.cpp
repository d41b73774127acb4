// The sound desk on SDL's dummy driver, judged by the players' own state: the
// throttle, music fades and switches, the rush loop, haptics, and the settings.
#include "app/audio/audio_controller.h"
#include "engine/core/debug_log.h"

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"

#include "../../engine/audio/test_sounds.h"
#include "../../framework/test_engine.h"

#include <gtest/gtest.h>

using testing_support::LogLines;
using testing_support::SoundFolder;
using testing_support::TestEngine;

namespace {

struct Desk {
    SoundFolder sounds{{{"bgMusic", 2.0}, {"bgStartGame", 2.0}, {"EatSushi", 0.2}, {"fishRush", 0.5}}};
    TestEngine t;
    engine::AudioSystem audio{*t.clock, sounds.dir.string(), engine::AudioOutput::Dummy};
    AudioController::Settings settings;
    AudioController* desk;

    Desk() {
        AudioController::ReadSettings = [this] { return settings; };
        desk = t->CreateObject("AudioController")->AddComponent<AudioController>();
    }
    ~Desk() { AudioController::ReadSettings = nullptr; }
    std::uint64_t Plays() const { return desk->pSFXAudio->PlayCount(); }
    std::string Music() const { return desk->pMusic->Clip() ? desk->pMusic->Clip()->Name() : ""; }
    float Volume() const { return desk->pMusic->Volume(); }
    // Runs frames of dt seconds up to `seconds`.
    void Run(double seconds, double dt = 1.0 / 60) { t.Frames(static_cast<int>(seconds / dt + 0.5), dt); }
};

}  // namespace

TEST(AudioController, ThrottledSoundPlaysOnceUntilRequestsPause) {
    Desk d;
    ASSERT_TRUE(d.desk->GetAudioClip("EatSushi"));
    // Asked for every 0.02 s with a 0.04 s window: one play at the start only.
    for (int i = 0; i < 25; ++i) {
        d.desk->PlaySFX("EatSushi", 0.85f, false, 0.04f);
        d.t.Frames(1, 0.02);
    }
    EXPECT_EQ(d.Plays(), 1u);
    EXPECT_EQ(d.desk->pSFXAudio->Volume(), 0.85f);
    d.desk->PlaySFX("EatSushi", 1, false, 0.04f);  // 0.02 s after the last request: still silent
    EXPECT_EQ(d.Plays(), 1u);
    d.t.Frames(3, 0.02);  // a pause longer than the window
    d.desk->PlaySFX("EatSushi", 1, false, 0.04f);
    EXPECT_EQ(d.Plays(), 2u);
    EXPECT_EQ(d.desk->soundFXDelay.size(), 1u);

    // Unthrottled effects overlap freely; an unknown name plays nothing.
    d.desk->PlaySFX("EatSushi");
    d.desk->PlaySFX("EatSushi");
    d.desk->PlaySFX("NoSuchClip");
    EXPECT_EQ(d.Plays(), 4u);
}

TEST(AudioController, MusicFadesInAndSwitchesWithFades) {
    Desk d;
    d.desk->PlayBgMusic("bgMusic");  // from silence: 0 to 1 over 0.5 s
    EXPECT_EQ(d.Music(), "bgMusic");
    EXPECT_EQ(d.Volume(), 0.0f);
    d.Run(0.25);
    EXPECT_GT(d.Volume(), 0.3f);
    EXPECT_LT(d.Volume(), 1.0f);
    d.Run(0.3);
    EXPECT_EQ(d.Volume(), 1.0f);

    double position = d.desk->pMusic->Position();
    d.desk->PlayBgMusic("bgMusic");  // the same clip: not restarted
    EXPECT_EQ(d.desk->pMusic->Position(), position);
    EXPECT_EQ(d.Volume(), 1.0f);

    d.desk->PlayBgMusic("bgStartGame");  // out over 1 s, then in over 0.2 s
    d.Run(0.5);
    EXPECT_EQ(d.Music(), "bgMusic");
    EXPECT_GT(d.Volume(), 0.0f);
    EXPECT_LT(d.Volume(), 0.9f);
    d.Run(0.52);
    EXPECT_EQ(d.Music(), "bgStartGame");
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    EXPECT_LT(d.Volume(), 0.5f);
    d.Run(0.22);
    EXPECT_EQ(d.Volume(), 1.0f);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(AudioController, StopPauseResumeAndForcedPlay) {
    Desk d;
    LogLines log;
    engine::DebugLog::SetEnabled(true);
    int stopped = 0;
    d.desk->StopBgMusic(engine::Callback<>(nullptr, [&] { ++stopped; }));  // nothing plays: at once
    EXPECT_EQ(stopped, 1);

    d.desk->ForcePlayBgMusic("bgMusic");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(log.infos, (std::vector<std::string>{"Play music BG"})) << "a debug line";
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    EXPECT_EQ(d.Volume(), 1.0f);
    d.desk->StopBgMusic(engine::Callback<>(nullptr, [&] { ++stopped; }));
    d.Run(0.5);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    d.Run(0.52);
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(d.desk->pMusic->IsPlaying());

    d.desk->ForcePlayBgMusic("bgMusic");
    d.Run(0.5);
    d.desk->ForcePauseBgMusic();
    EXPECT_FALSE(d.desk->pMusic->IsPlaying());
    d.Run(1);
    d.desk->ResumeBgMusic();
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    EXPECT_NEAR(d.desk->pMusic->Position(), 0.5, 0.02);  // carried on where it paused
    d.desk->ForceStopBgMusic();
    EXPECT_FALSE(d.desk->pMusic->IsPlaying());
}

TEST(AudioController, TheRushLoopIsNotRestartedWhilePlaying) {
    Desk d;
    d.desk->PlaySFX("fishRush", 1, true);
    EXPECT_TRUE(d.desk->pRushAudio->IsPlaying());
    EXPECT_TRUE(d.desk->pRushAudio->Loop());
    d.Run(2);
    d.desk->PlaySFX("fishRush", 0.3f, true);
    EXPECT_EQ(d.desk->pRushAudio->Volume(), 1.0f);  // left as it was
    d.desk->StopSFX();
    EXPECT_FALSE(d.desk->pRushAudio->IsPlaying());
    EXPECT_EQ(d.Plays(), 0u);
}

TEST(AudioController, SettingsOffTouchNothingAndAreReadOnEveryCall) {
    Desk d;
    LogLines log;
    d.settings = {false, false, false};
    d.desk->PlaySFX("EatSushi", 1, false, 0.04f);
    d.desk->PlaySFX("fishRush", 1, true);
    d.desk->PlayBgMusic("bgMusic");
    d.desk->ForcePlayBgMusic("bgMusic");
    d.desk->InitHaptic();
    d.desk->HapticKill();
    EXPECT_TRUE(d.desk->soundFXDelay.empty());
    EXPECT_EQ(d.Plays(), 0u);
    EXPECT_FALSE(d.desk->pRushAudio->IsPlaying());
    EXPECT_FALSE(d.desk->pMusic->IsPlaying());
    EXPECT_EQ(d.desk->pMusic->Clip(), nullptr);
    EXPECT_EQ(d.audio.Haptics().ImpactCount(), 0u);

    d.settings = {true, true, true};
    d.desk->PlaySFX("EatSushi");
    d.desk->PlayBgMusic("bgMusic");
    d.desk->HapticGetEnergy();
    d.desk->HapticKill();
    d.desk->HapticDead();
    EXPECT_EQ(d.Plays(), 1u);
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    EXPECT_EQ(d.audio.Haptics().ImpactCount(), 3u);
    EXPECT_EQ(d.audio.Haptics().LastImpact(), engine::HapticStrength::Heavy);

    // Turning music off stops nothing by itself; the switches call ForceStopBgMusic.
    d.settings.EnableMusic = false;
    EXPECT_TRUE(d.desk->pMusic->IsPlaying());
    d.desk->ForceStopBgMusic();
    EXPECT_FALSE(d.desk->pMusic->IsPlaying());
}
