/*
 * Copies fish records field by field, so a field added to FishData stays at its default in clones
 * until Clone names it.
 */
#include "data/fish_data.h"

#include <algorithm>

FishData FishData::Clone() const {
    FishData copy;
    copy.Id = Id;
    copy.AssetId = AssetId;
    copy.MoveSpeed = MoveSpeed;
    copy.RushSpeed = RushSpeed;
    copy.MaxEnergy = MaxEnergy;
    copy.Skills = Skills;
    return copy;
}

bool FishData::HasSkill(SkillEnum skill) const {
    return std::find(Skills.begin(), Skills.end(), skill) != Skills.end();
}
