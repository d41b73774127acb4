/*
 * Mirrors the saved music, sound and haptic settings in three switches and forwards Resume and
 * Home to the opener's callbacks. Show copies the settings into the members that the click
 * handlers flip, and Hide asks for the save.
 */
#include "screens/pause_game.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "framework/components/state_switcher.h"
#include "framework/names/sound_name.h"
#include "save/user_data_service.h"
#include "screens/setting_switches.h"

using GFramework::GUI::GUIParams;

using SettingSwitches::Document;
using SettingSwitches::Flip;
using SettingSwitches::ShowState;

void PauseGame::Bind(engine::Binder& bind) {
    bind.Field("MusicState", MusicState).Field("SoundState", SoundState).Field("HapticState", HapticState);
    bind.Field("HomeGo", HomeGo);
    bind.Action("OnResumeClicked", &PauseGame::OnResumeClicked);
    bind.Action("OnHomeClicked", &PauseGame::OnHomeClicked);
    bind.Action("OnMusicClicked", &PauseGame::OnMusicClicked);
    bind.Action("OnSoundClicked", &PauseGame::OnSoundClicked);
    bind.Action("OnHapticClicked", &PauseGame::OnHapticClicked);
}

bool PauseGame::Show(const GUIParams& parameters) {
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    // With no document the three flags keep their last values, which are false before the first
    // successful read.
    if (const UserData* d = Document()) {
        enableMusic = d->EnableMusic;
        enableSound = d->EnableSound;
        enableHaptic = d->EnableHaptic;
    }
    GameService* game = FindService<GameService>();
    // Home is hidden while TutorialSession() is above 0; without a game service it is shown.
    if (HomeGo) HomeGo->SetActive(!game || game->TutorialSession() <= 0);
    ShowState(MusicState.Get(), enableMusic);
    ShowState(SoundState.Get(), enableSound);
    ShowState(HapticState.Get(), enableHaptic);
    // OnBackKeyAndroid compares against this frame number, so it must be set anew on every
    // showing.
    shownFrame_ = GetEngine().Time().frameCount;
    return GUIBase::Show(parameters);
}

void PauseGame::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (auto service = UserDataService::Instance()) service->Save(false);
}

void PauseGame::OnBackKeyAndroid() {
    if (GetEngine().Time().frameCount == shownFrame_) return;
    // Back counts as Resume: the opener is told first, then the base class handles the key.
    if (data && data->OnResumClicked) data->OnResumClicked();
    GUIBase::OnBackKeyAndroid();
}

void PauseGame::OnResumeClicked() {
    if (data && data->OnResumClicked) data->OnResumClicked();
}

void PauseGame::OnHomeClicked() {
    if (data && data->OnHomeClicked) data->OnHomeClicked();
}

void PauseGame::OnMusicClicked() {
    // The value Flip returns goes straight to ApplyMusic, so the change is applied on the press
    // and not only stored. Haptic works the same way, while sound has no apply step here.
    SettingSwitches::ApplyMusic(Flip(enableMusic, MusicState.Get(), &UserDataService::SetMusicEnabled));
}

void PauseGame::OnSoundClicked() { Flip(enableSound, SoundState.Get(), &UserDataService::SetSoundEnabled); }

void PauseGame::OnHapticClicked() {
    SettingSwitches::ApplyHaptic(Flip(enableHaptic, HapticState.Get(), &UserDataService::SetHapticEnabled));
}
