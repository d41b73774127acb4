#pragma once
// The relic blade skills' and companions' part of the playtest's match dump: for
// each fish its running blade skills, the aura it shows and its companions, and the
// head-up display's skill button (in use, cooling down, seconds left, pressable).
#include <string>

class GamePlayManager;

// A JSON object with the keys "bladeSkills" and, with a display, "skillButton".
std::string DumpBladeSkills(const GamePlayManager& driver);
