#pragma once
// The shield a fish carries before its face: it only shows the guard (the blocking of
// a head-on attack is the owner's when-attacked skill) and turns with the body.
#include "fish/skill_objects/fish_equipment.h"

class FishFrontShield : public FishEquipment {};
