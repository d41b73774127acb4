/*
 * Writes what the fish's skills are doing as JSON text, either for one fish in full or as firing
 * totals over a list of fish. Both functions label skills through the same name helper and return
 * a valid object even when there is nothing to tell.
 */
#include "match/match_dump_skills.h"

#include "fish/fish_behavior.h"

#include <nlohmann/json.hpp>

namespace {

// A null or empty name becomes "?", so a null pointer never reaches the JSON library.
const char* NameOf(SkillEnum skill) {
    const char* name = SkillName(skill);
    return name && *name ? name : "?";
}

}  // namespace

namespace MatchDumpSkills {

std::string FishJson(const FishBehavior& fish) {
    nlohmann::ordered_json entry;
    nlohmann::ordered_json skills = nlohmann::ordered_json::array();
    // An array, unlike the maps below, so the order and any repeated skill survive.
    for (SkillEnum skill : fish.Data.FishData.Skills) skills.push_back(NameOf(skill));
    entry["skills"] = skills;
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& [skill, counter] : fish.ListSkillCount) counts[NameOf(skill)] = counter.Count;
    entry["skillCounts"] = counts;
    nlohmann::ordered_json effects = nlohmann::ordered_json::object();
    for (const auto& [skill, effect] : fish.ListSkillEffect) effects[NameOf(skill)] = effect.SkillDuration;
    entry["skillEffects"] = effects;
    nlohmann::ordered_json fired = nlohmann::ordered_json::object();
    // Skills with a zero count are left out, so an absent name means it did not fire.
    for (SkillEnum skill : AllSkills())
        if (int n = fish.Skills().FiredCount(skill)) fired[NameOf(skill)] = n;
    entry["skillsFired"] = fired;
    entry["shield"] = fish.importalTimeout;
    return entry.dump();
}

// Firings of 2 and 3 on two fish give 5, and an empty list gives "{}". The pointers are followed
// unchecked, so none may be null.
std::string SumJson(const std::vector<const FishBehavior*>& fish) {
    nlohmann::ordered_json total = nlohmann::ordered_json::object();
    for (SkillEnum skill : AllSkills()) {
        int n = 0;
        for (const FishBehavior* f : fish) n += f->Skills().FiredCount(skill);
        if (n) total[NameOf(skill)] = n;
    }
    return total.dump();
}

}  // namespace MatchDumpSkills
