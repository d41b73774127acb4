#pragma once
// The relic blade skills' and companions' part of the playtest's match dump: for
// each fish its running blade skills, the aura it shows and its companions, and the
// head-up display's skill button (in use, cooling down, seconds left, pressable).
#include <nlohmann/json.hpp>

class GamePlayManager;

void DumpBladeSkills(const GamePlayManager& driver, nlohmann::ordered_json& match);
