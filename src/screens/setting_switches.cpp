/*
 * Holds the steps that a switch click needs, working on the caller's own copy and keeping no state
 * here.
 */
#include "screens/setting_switches.h"

#include "app/audio/audio_controller.h"
#include "framework/components/state_switcher.h"
#include "framework/names/sound_name.h"
#include "save/user_data_service.h"

namespace SettingSwitches {

// Null when either the service or its user data is absent, so one test covers both.
const UserData* Document() {
    auto service = UserDataService::Instance();
    return service ? service->userData.get() : nullptr;
}

void ShowState(StateSwitcher* state, bool on) {
    if (state) state->SetState(on ? 0 : 1);
}

// The copy and the display change even without user data; only the storing is skipped then.
bool Flip(bool& copy, StateSwitcher* state, void (UserDataService::*set)(bool)) {
    copy = !copy;
    ShowState(state, copy);
    if (Document()) ((*UserDataService::Instance()).*set)(copy);
    // The button's click has already played the press sound.
    return copy;
}

void ApplyMusic(bool on) {
    auto audio = AudioController::Instance();
    if (on)
        audio->ForcePlayBgMusic(SoundName::BgMusic);
    else
        audio->ForceStopBgMusic();
}

void ApplyHaptic(bool on) {
    if (on) AudioController::Instance()->HapticKill();
}

}  // namespace SettingSwitches
