#pragma once
// The on/off switches that the settings popup and the pause popup share: a switch
// shows its state (0 on, 1 off) and hands the flipped value to the save service's
// setter; music and vibration also act at once.
#include "save/user_data.h"

class StateSwitcher;
class UserDataService;

namespace SettingSwitches {

const UserData* Document();
void ShowState(StateSwitcher* state, bool on);
// Flips the working copy, shows it and stores it with the setting's setter; returns it.
bool Flip(bool& copy, StateSwitcher* state, void (UserDataService::*set)(bool));
// The music starts or stops with its switch; a switched-on vibration buzzes once.
void ApplyMusic(bool on);
void ApplyHaptic(bool on);

}  // namespace SettingSwitches
