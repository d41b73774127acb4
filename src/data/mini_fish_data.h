#pragma once
// A companion mini fish: its name, the lines of its bonus popup and the skills it
// gives the fish it follows.
#include "data/skill_enum.h"

#include <string>
#include <vector>

struct MiniFishData {
#define MINI_FISH_DATA_FIELDS(F)                               \
    F(std::string, Id)                                         \
    F(std::string, Name)                                       \
    F(std::vector<std::string>, ListBonusDescriptionSkills)    \
    F(std::vector<SkillEnum>, ListBonusSkills)
    ENGINE_FIELDS(MiniFishData, MINI_FISH_DATA_FIELDS)
#undef MINI_FISH_DATA_FIELDS
};
