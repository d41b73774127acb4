// The combo burst: which step's effect shows for a combo (clamped to the last
// step) and the sound named after that step.
#include "match/effect_wow_controller.h"

#include "app/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/effect_player.h"
#include "engine/core/object.h"

#include "../engine/audio/test_sounds.h"
#include "../framework/test_engine.h"

#include <gtest/gtest.h>

using testing_support::SoundFolder;
using testing_support::TestEngine;

namespace {

// One row of the table. The four effects stand at indices 0 to 3 for combos 2 to 5, so the index
// is the combo less two, held at 3: combo 4 gives 2, while combo 9 would give 7 and stays at 3.
struct ComboCase {
    int combo;
    int shown;          // -1: nothing shown
    const char* sound;  // "" : none played
};

}  // namespace

TEST(EffectWowController, ComboPicksItsStepClampedToTheLastAndPlaysThatStepsSound) {
    SoundFolder sounds{{{"Combo2", 0.2}, {"Combo3", 0.2}, {"Combo4", 0.2}, {"Combo5", 0.2}}};
    TestEngine t;
    engine::AudioSystem audio{*t.clock, sounds.dir.string(), engine::AudioOutput::Dummy};
    AudioController::ReadSettings = [] { return AudioController::Settings{}; };
    auto* desk = t->CreateObject("AudioController")->AddComponent<AudioController>();

    // Four steps, as in the edge case: combos from 5 up replay the fourth.
    engine::Object* root = t->CreateObject("EffectWow");
    // The children are created before the controller because listWowEffect is expected to hold all
    // four as soon as the component is added; nothing here fills it by hand.
    for (int i = 0; i < 4; ++i) t->CreateObject("Wow" + std::to_string(i + 2), root)->AddComponent<engine::ParticleSystem>();
    auto* wow = root->AddComponent<EffectWowController>();
    ASSERT_EQ(wow->listWowEffect.size(), 4u);
    t.Frames(1);

    const ComboCase cases[] = {{1, -1, ""}, {2, 0, "Combo2"}, {4, 2, "Combo4"}, {5, 3, "Combo5"}, {9, 3, "Combo5"}};
    for (const auto& c : cases) {
        std::uint64_t before = desk->pSFXAudio->PlayCount();
        wow->UpdateCombo(c.combo);
        if (c.shown < 0) {
            EXPECT_EQ(desk->pSFXAudio->PlayCount(), before) << c.combo;
            continue;
        }
        EXPECT_EQ(wow->Shown(), c.shown) << c.combo;
        // One effect at a time is active, so the step left on by the row before must have been
        // switched off.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wow->listWowEffect[static_cast<std::size_t>(i)]->GetObject().ActiveSelf(), i == c.shown) << c.combo;
        // The count runs on across rows, hence the difference. Going from 5 to 9 keeps the same
        // effect but must still play its sound again.
        ASSERT_EQ(desk->pSFXAudio->PlayCount(), before + 1) << c.combo;
        ASSERT_NE(desk->pSFXAudio->LastClip(), nullptr);
        EXPECT_EQ(desk->pSFXAudio->LastClip()->Name(), c.sound) << c.combo;
    }
    AudioController::ReadSettings = nullptr;
}
