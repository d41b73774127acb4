#pragma once
// A skill's counter toward its next trigger (algae eaten, kills made).
struct SkillCountBehavior {
    float Count = 0;
    float MaxCount = 0;
};
