/*
 * Loads the saved switches into working copies when the popup opens, paints the popup from those
 * copies, and sends each later click back to the save service. Bind ties the view's elements and
 * click actions to this class by name, and Show must have run before a click, because a click
 * flips the copy that Show filled. Flip does the shared work of a click, after which music and
 * haptic also apply their new value. Leaving by the OK button, the back key or a chooser button
 * goes through the GUI manager, and Hide asks for the save.
 */
#include "screens/setting_popup.h"

#include "app/audio/audio_controller.h"
#include "app/game_version.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/sound_name.h"
#include "save/user_data_service.h"
#include "screens/setting_switches.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

using SettingSwitches::Document;
using SettingSwitches::Flip;
using SettingSwitches::ShowState;

void SettingPopup::Bind(engine::Binder& bind) {
    bind.Field("MusicState", MusicState).Field("SoundState", SoundState).Field("HapticState", HapticState);
    bind.Field("ControllerState", ControllerState).Field("BoosterState", BoosterState);
    bind.Field("SwapControllerBoosterState", SwapControllerBoosterState);
    bind.Field("ControllerRoot", ControllerRoot).Field("BoosterRoot", BoosterRoot);
    bind.Field("ControllerGroup", ControllerGroup).Field("SwapGroup", SwapGroup);
    bind.Field("Bg", Bg).Field("VersionText", VersionText).Optional("RegionButton", RegionButton);
    bind.Action("OnClickOK", &SettingPopup::OnClickOK);
    bind.Action("OnMusicClicked", &SettingPopup::OnMusicClicked);
    bind.Action("OnSoundClicked", &SettingPopup::OnSoundClicked);
    bind.Action("OnHapticClicked", &SettingPopup::OnHapticClicked);
    bind.Action("OnControllerClicked", &SettingPopup::OnControllerClicked);
    bind.Action("OnBoosterClicked", &SettingPopup::OnBoosterClicked);
    bind.Action("OnSwapClicked", &SettingPopup::OnSwapClicked);
    bind.Action("OnChangeLanguageClicked", &SettingPopup::OnChangeLanguageClicked);
    bind.Action("OnChangeRegionClicked", &SettingPopup::OnChangeRegionClicked);
}

bool SettingPopup::Show(const GUIParams& parameters) {
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    if (VersionText) VersionText->SetText(std::string("v.") + kGameVersion);
    // Without user data the copies keep the values they had, which on a first opening are all
    // false, so the switches show as off.
    if (const UserData* d = Document()) {
        enableMusic = d->EnableMusic;
        enableSound = d->EnableSound;
        enableHaptic = d->EnableHaptic;
        enableDynamicController = d->EnableDynamicController;
        enableDynamicBooster = d->EnableDynamicBooster;
        swapControllerBooster = d->EnableSwapControllerBooster;
    }
    ShowState(MusicState.Get(), enableMusic);
    ShowState(SoundState.Get(), enableSound);
    ShowState(HapticState.Get(), enableHaptic);
    ShowState(ControllerState.Get(), enableDynamicController);
    ShowState(BoosterState.Get(), enableDynamicBooster);
    ShowState(SwapControllerBoosterState.Get(), swapControllerBooster);
    // The row order comes from the copy loaded above, so this has to follow the load.
    PutFirstRow(swapControllerBooster);
    if (ControllerGroup) ControllerGroup->SetActive(true);
    if (SwapGroup) SwapGroup->SetActive(true);
    // Only the height is set; the width stays as the layout gave it.
    if (Bg) Bg->sizeDelta.y = BgHeight;
    if (RegionButton) {
        auto gui = GUIManagerBase::instance();
        // Set in both directions on each opening, so the button comes back once a handler is
        // registered and goes away when there is none.
        RegionButton->SetActive(gui && gui->Handler(GUIName::GUI_ChangeRegionHandler));
    }
    // The switches, rows and version are filled in before the base class's Show runs, and its
    // result is returned unchanged.
    return GUIBase::Show(parameters);
}

// The click handlers only pass values to the service's setters; this is where the popup asks for
// them to be saved.
void SettingPopup::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (auto service = UserDataService::Instance()) service->Save(false);
}

void SettingPopup::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    // The back key ends in the same path as the OK button, so both close the popup alike.
    OnClickOK();
}

// Closes by handler name through the manager instead of calling Hide directly; without a manager
// the click does nothing.
void SettingPopup::OnClickOK() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_SettingHandler);
}

// Moves one row to index 0 and lets the other fall in behind it. With swap true and the booster
// row at index 1, the booster row goes to 0; with swap false the controller row is the one moved.
void SettingPopup::PutFirstRow(bool swap) {
    engine::Object* first = swap ? BoosterRoot.Get() : ControllerRoot.Get();
    // A row that is already first is left alone, so a repeated call changes nothing.
    if (first && first->SiblingIndex() != 0) first->SetSiblingIndex(0);
}

void SettingPopup::OnMusicClicked() {
    // Flip returns the new value, so the music follows the switch as it now stands, not as it
    // stood before the click.
    SettingSwitches::ApplyMusic(Flip(enableMusic, MusicState.Get(), &UserDataService::SetMusicEnabled));
}

// The result of Flip is dropped because this switch has no apply step here; showing and storing
// the value is all the click does.
void SettingPopup::OnSoundClicked() { Flip(enableSound, SoundState.Get(), &UserDataService::SetSoundEnabled); }

void SettingPopup::OnHapticClicked() {
    SettingSwitches::ApplyHaptic(Flip(enableHaptic, HapticState.Get(), &UserDataService::SetHapticEnabled));
}

void SettingPopup::OnControllerClicked() {
    Flip(enableDynamicController, ControllerState.Get(), &UserDataService::SetDynamicController);
}

void SettingPopup::OnBoosterClicked() { Flip(enableDynamicBooster, BoosterState.Get(), &UserDataService::SetDynamicBooster); }

void SettingPopup::OnSwapClicked() {
    // The copy still holds the old value here, hence the negation: from false, the booster row
    // goes first and Flip then makes the copy true. With the two lines exchanged, the negation
    // would pick the wrong row.
    PutFirstRow(!swapControllerBooster);
    Flip(swapControllerBooster, SwapControllerBoosterState.Get(), &UserDataService::SetSwapControllerBooster);
}

void SettingPopup::OnChangeLanguageClicked() {
    auto gui = GUIManagerBase::instance();
    // Checked before either call, so the popup is not closed when there is no manager to open the
    // chooser.
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_SettingHandler);
    gui->ShowGUI(GUIName::GUI_ChangeLanguageHandler);
}

// Does not test for the region handler itself; it relies on Show having hidden the button when
// there was none.
void SettingPopup::OnChangeRegionClicked() {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_SettingHandler);
    gui->ShowGUI(GUIName::GUI_ChangeRegionHandler);
}

void SettingPopup::OnClick_Minigame04_ForTest() {
    // Document is non-null only when the service exists, which is what allows the instance to be
    // dereferenced here.
    if (Document()) UserDataService::Instance()->SetMiniGameLevel(2);
    if (auto gui = GUIManagerBase::instance()) {
        gui->HideGUI(GUIName::GUI_SettingHandler);
        gui->HideGUI(GUIName::GUI_ChoseFishHandler);
    }
    GetEngine().LoadScene("Minigame4");
}
