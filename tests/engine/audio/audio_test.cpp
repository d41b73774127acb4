// The audio layer on SDL's dummy driver: clip index, the players' own state,
// channels, and rumble requests without a device.
#include "engine/audio/audio_system.h"
#include "engine/audio/effect_player.h"
#include "engine/audio/loop_player.h"
#include "engine/audio/music_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include "test_sounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// Drives the audio players by a clock that moves only when a test assigns `now`, so whether a clip
// has ended is settled without waiting. The tests that use an AudioSystem first write generated
// WAV clips to a folder, build the system over it and then attach players; the folder is declared
// first so that it outlives the system. IsPlaying follows the clock and the clip's length, not the
// driver, so it can be checked with the dummy driver and with no mixer. The rumble test needs no
// folder or clock.
class HandClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

}  // namespace

TEST(Audio, ClipsAreIndexedByNameInOrder) {
    testing_support::SoundFolder folder({{"fishRush", 0.5}, {"bgMusic", 2.0}});
    HandClock clock;
    AudioSystem audio(clock, folder.dir.string(), AudioOutput::Dummy);
    EXPECT_TRUE(audio.DeviceOpen());
    // The folder also holds a text file, so a count of two shows that it was skipped. fishRush was
    // written first, so the order below is the index's own.
    ASSERT_EQ(audio.Clips().size(), 2u);
    EXPECT_EQ(audio.Clips()[0]->Name(), "bgMusic");
    EXPECT_EQ(audio.Clips()[1]->Name(), "fishRush");
    EXPECT_EQ(audio.Clip("fishRush"), audio.Clips()[1].get());
    EXPECT_EQ(audio.Clip("fishrush"), nullptr);  // exact names only
    EXPECT_TRUE(AudioSystem::HasCurrent());
    EXPECT_EQ(&AudioSystem::Current(), &audio);
}

TEST(Audio, MusicStateIsOurOwnAndFollowsTheClipLength) {
    testing_support::SoundFolder folder({{"fishRush", 0.5}, {"bgMusic", 2.0}});
    HandClock clock;
    AudioSystem audio(clock, folder.dir.string(), AudioOutput::Dummy);
    MusicPlayer music(&audio);
    const AudioClip* clip = audio.Clip("bgMusic");
    music.Play();
    EXPECT_FALSE(music.IsPlaying());  // no clip, nothing
    music.SetClip(clip);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(clip->Length(), 2.0, 0.01);

    clock.now = 1;
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    clock.now = 10;  // paused time does not count
    music.Resume();
    // One second ran before the pause, so at 10.9 the clip is 1.9 s in, and at 11.1 it is 2.1 s in
    // and past its 2.0 s.
    clock.now = 10.9;
    EXPECT_TRUE(music.IsPlaying());
    clock.now = 11.1;
    EXPECT_FALSE(music.IsPlaying());  // not looping: it ended

    music.SetLoop(true);
    music.Play();
    clock.now = 100;
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(3);
    EXPECT_EQ(music.Volume(), 1.0f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();  // from a stop it starts over
    EXPECT_TRUE(music.IsPlaying());
    music.SetClip(audio.Clip("fishRush"));  // another clip stops it
    EXPECT_FALSE(music.IsPlaying());
}

TEST(Audio, LoopAndEffectPlayers) {
    testing_support::SoundFolder folder({{"fishRush", 0.5}, {"bgMusic", 2.0}});
    HandClock clock;
    AudioSystem audio(clock, folder.dir.string(), AudioOutput::Dummy);
    LoopPlayer rush(&audio), other(&audio);
    rush.SetClip(audio.Clip("fishRush"));
    rush.Play();
    clock.now = 30;
    EXPECT_TRUE(rush.IsPlaying());  // loops by default
    rush.Stop();
    EXPECT_FALSE(rush.IsPlaying());
    other.SetClip(audio.Clip("fishRush"));
    other.SetLoop(false);
    other.Play();
    // Started at 30 with a 0.5 s clip: 0.4 s in it still plays, 0.6 s in it has ended.
    clock.now = 30.4;
    EXPECT_TRUE(other.IsPlaying());
    clock.now = 30.6;
    EXPECT_FALSE(other.IsPlaying());

    EffectPlayer sfx(&audio);
    for (int i = 0; i < 40; ++i) sfx.PlayOneShot(audio.Clip("fishRush"));  // more than the free channels
    sfx.PlayOneShot(nullptr);
    // Requests are counted even when no channel is free to sound them. The null clip adds nothing
    // to the count and leaves the last clip as it was.
    EXPECT_EQ(sfx.PlayCount(), 40u);
    EXPECT_EQ(sfx.LastClip(), audio.Clip("fishRush"));
}

TEST(Audio, WithoutAMixerThePlayersStillKeepTheirState) {
    testing_support::SoundFolder folder({{"fishRush", 0.5}, {"bgMusic", 2.0}});
    HandClock clock;
    AudioSystem audio(clock, folder.dir.string(), AudioOutput::None);
    EXPECT_FALSE(audio.DeviceOpen());
    MusicPlayer music(&audio);
    music.SetClip(audio.Clip("bgMusic"));
    music.Play();
    clock.now = 50;  // the length is unknown without decoding: it plays until stopped
    EXPECT_TRUE(music.IsPlaying());
    // A player given no system at all still takes a clip and reports that it plays.
    LoopPlayer orphan(nullptr);
    orphan.SetClip(audio.Clip("fishRush"));
    orphan.Play();
    EXPECT_TRUE(orphan.IsPlaying());

    // Players that outlive their audio system fall silent without touching it.
    auto late = std::make_unique<AudioSystem>(clock, folder.dir.string(), AudioOutput::Dummy);
    auto survivor = std::make_unique<MusicPlayer>(late.get());
    survivor->SetClip(late->Clip("bgMusic"));
    survivor->Play();
    late.reset();
    survivor->SetVolume(0.2f);
    survivor->Stop();
    // Destroyed here on purpose, so that the destructor also runs after its system is gone.
    survivor.reset();
}

TEST(Audio, ChannelsAndTheMusicStreamAreShared) {
    testing_support::SoundFolder folder({{"fishRush", 0.5}, {"bgMusic", 2.0}});
    HandClock clock;
    Log::SetQuiet(true);
    AudioSystem audio(clock, folder.dir.string(), AudioOutput::Dummy);
    std::vector<std::unique_ptr<LoopPlayer>> loops;
    // A loop player takes its channel when it is built, before any clip is set, so this many use
    // up the dedicated ones.
    for (int i = 0; i < AudioSystem::DedicatedChannels; ++i) loops.push_back(std::make_unique<LoopPlayer>(&audio));
    EXPECT_EQ(audio.AcquireChannel(), -1);
    // Destroying a player gives its channel back, which the next request can then have.
    loops.pop_back();
    EXPECT_GE(audio.AcquireChannel(), 0);
    Log::SetQuiet(false);

    // A second music player that is destroyed does not stop the first one's stream.
    MusicPlayer first(&audio);
    first.SetClip(audio.Clip("bgMusic"));
    first.Play();
    { MusicPlayer idle(&audio); }
    // Playing made `first` the owner of the one music stream. `idle` never played, so its
    // destructor had no stream to stop.
    EXPECT_EQ(audio.musicOwner, &first);
}

TEST(Audio, RumbleRequestsAreKeptWithoutADevice) {
    Haptics haptics(false);
    haptics.Impact(HapticStrength::Medium);
    haptics.Impact(HapticStrength::Heavy);
    // Requests are counted whether or not a device can carry them out.
    EXPECT_EQ(haptics.ImpactCount(), 2u);
    EXPECT_EQ(haptics.LastImpact(), HapticStrength::Heavy);
    EXPECT_FALSE(haptics.HasDevice());
    // The scale is 128 steps for full volume: 0.5 * 128 = 64. Negative volumes end at 0.
    EXPECT_EQ(MixerVolume(0.5f), 64);
    EXPECT_EQ(MixerVolume(0.50390625f), 64);  // 64.5: the half goes to even
    EXPECT_EQ(MixerVolume(-1), 0);
}
