#pragma once
// The on/off switches that the settings popup and the pause popup share: a switch
// shows its state (0 on, 1 off) and writes the flipped value into the saved
// document; music and vibration also act at once.
#include "save/user_data.h"

class StateSwitcher;

namespace SettingSwitches {

UserData* Document();
void ShowState(StateSwitcher* state, bool on);
// Flips the working copy, shows it and writes it into the saved field; returns it.
bool Flip(bool& copy, StateSwitcher* state, bool UserData::*field);
// The music starts or stops with its switch; a switched-on vibration buzzes once.
void ApplyMusic(bool on);
void ApplyHaptic(bool on);

}  // namespace SettingSwitches
