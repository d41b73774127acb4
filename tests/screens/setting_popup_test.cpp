// The settings popup tapped as a player taps it: each switch writes the document at
// once and the document is stored when the popup hides; music and vibration react
// at once; the swap setting reorders the control rows; reopening shows the saved
// values; the language button leads to the language popup.
#include "screens/setting_popup.h"

#include "app/game_version.h"

#include "screen_fixture.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/components/state_switcher.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_support::ScreenFixture;

namespace {
constexpr int kSettings = GUIName::GUI_SettingHandler;
}

// The checks follow one visit: open, tap, look at the live document and the devices, then close
// and look at the store. The stored values depend on how often each switch was tapped, so adding
// or removing a tap changes what the end must expect.
TEST(SettingPopup, SwitchesWriteTheDocumentAndTheSoundDeskFollowsAtOnce) {
    ScreenFixture f;
    // A track has to be running before the popup opens; without one the later check that music
    // stopped would pass even if the switch did nothing.
    f.desk->ForcePlayBgMusic("bgMusic");
    auto* popup = f.Open<SettingPopup>(kSettings);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->VersionText->Text(), std::string("v.") + kGameVersion);
    EXPECT_EQ(popup->MusicState->State(), 0) << "a fresh document has music on";
    // For these switches state 0 is on and 1 is off, so a fresh document has the dynamic booster
    // off and a single tap turns it on.
    EXPECT_EQ(popup->BoosterState->State(), 1);
    EXPECT_TRUE(popup->RegionButton->ActiveSelf()) << "the region chooser is in the build";

    f.Tap("SettingPopup", "OnMusicClicked");
    EXPECT_FALSE(f.Doc().EnableMusic);
    EXPECT_TRUE(f.service->IsDirty());
    EXPECT_EQ(popup->MusicState->State(), 1);
    EXPECT_FALSE(f.desk->pMusic->IsPlaying());
    f.Tap("SettingPopup", "OnMusicClicked");
    EXPECT_TRUE(f.Doc().EnableMusic);
    // Turning music back on must resume the same track without anyone asking for it by name again.
    ASSERT_TRUE(f.desk->pMusic->Clip());
    EXPECT_EQ(f.desk->pMusic->Clip()->Name(), "bgMusic");
    EXPECT_TRUE(f.desk->pMusic->IsPlaying());

    auto& rumble = f.audio.Haptics();
    // The count is taken before the taps, so only the difference matters: none for switching off,
    // exactly one for switching on.
    std::uint64_t pulses = rumble.ImpactCount();
    f.Tap("SettingPopup", "OnHapticClicked");  // off: nothing felt
    EXPECT_FALSE(f.Doc().EnableHaptic);
    EXPECT_EQ(rumble.ImpactCount(), pulses);
    f.Tap("SettingPopup", "OnHapticClicked");  // on: one pulse
    EXPECT_TRUE(f.Doc().EnableHaptic);
    EXPECT_EQ(rumble.ImpactCount(), pulses + 1);

    f.Tap("SettingPopup", "OnSoundClicked");
    f.Tap("SettingPopup", "OnControllerClicked");
    f.Tap("SettingPopup", "OnBoosterClicked");
    EXPECT_FALSE(f.Doc().EnableSound);
    EXPECT_FALSE(f.Doc().EnableDynamicController);
    EXPECT_TRUE(f.Doc().EnableDynamicBooster);
    // This has to come before OK is tapped: Stored() gives null only while the key was never
    // written, which proves that no switch saved on its own.
    EXPECT_EQ(f.Stored(), nullptr) << "nothing is stored while the popup is open";

    f.Tap("SettingPopup", "OnClickOK");
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kSettings));
    auto stored = f.Stored();
    ASSERT_NE(stored, nullptr);
    // Music and vibration were tapped twice and are back on; sound, controller and booster were
    // tapped once and are flipped.
    EXPECT_TRUE(stored->EnableMusic);
    EXPECT_FALSE(stored->EnableSound);
    EXPECT_TRUE(stored->EnableHaptic);
    EXPECT_FALSE(stored->EnableDynamicController);
    EXPECT_TRUE(stored->EnableDynamicBooster);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(SettingPopup, SwapPutsTheRushRowFirstAndTheBackKeyClosesAndStores) {
    ScreenFixture f;
    auto* popup = f.Open<SettingPopup>(kSettings);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ControllerRoot->SiblingIndex(), 0);
    f.Tap("SettingPopup", "OnSwapClicked");
    EXPECT_TRUE(f.Doc().EnableSwapControllerBooster);
    EXPECT_EQ(popup->BoosterRoot->SiblingIndex(), 0);
    EXPECT_EQ(popup->SwapControllerBoosterState->State(), 0);
    // The sibling order changes at once, but positions follow only when the layout runs, hence the
    // frames. A larger y is higher on the screen.
    f.t.Frames(2);
    EXPECT_GT(popup->BoosterRoot->transform.localPosition.y, popup->ControllerRoot->transform.localPosition.y)
        << "the rush row is laid out above the joystick row";
    f.Tap("SettingPopup", "OnSwapClicked");
    EXPECT_FALSE(f.Doc().EnableSwapControllerBooster);
    EXPECT_EQ(popup->ControllerRoot->SiblingIndex(), 0);
    // The third tap leaves the swap on, which differs from the fresh document, so the stored value
    // below can only come from this popup.
    f.Tap("SettingPopup", "OnSwapClicked");

    f.Back();
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kSettings));
    ASSERT_NE(f.Stored(), nullptr);
    EXPECT_TRUE(f.Stored()->EnableSwapControllerBooster);

    // Changed elsewhere (a match's pause menu), shown as saved when it opens again.
    f.Doc().EnableSound = false;
    f.Doc().EnableSwapControllerBooster = false;
    // The popup was last closed with the booster row first, so showing it again has to read the
    // document anew and put the controller row back.
    popup = f.Open<SettingPopup>(kSettings);
    EXPECT_FALSE(popup->enableSound);
    EXPECT_EQ(popup->SoundState->State(), 1);
    EXPECT_EQ(popup->ControllerRoot->SiblingIndex(), 0);
    EXPECT_FLOAT_EQ(popup->Bg->sizeDelta.y, SettingPopup::BgHeight);
}

TEST(SettingPopup, TheLanguageButtonSwapsThePopupForTheLanguageChooser) {
    ScreenFixture f;
    f.Open<SettingPopup>(kSettings);
    f.Tap("SettingPopup", "OnChangeLanguageClicked");
    // Tap() itself runs only two frames; these let the settings popup finish hiding before both
    // views are checked.
    f.t.Frames(30);
    EXPECT_FALSE(f.gui->IsShowed(kSettings));
    EXPECT_TRUE(f.gui->IsShowed(GUIName::GUI_ChangeLanguageHandler));
}
