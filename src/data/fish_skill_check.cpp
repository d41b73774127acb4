/*
 * Goes through the skill lists of fish, bosses, the small boss and the companions, and edits them
 * in place. Known decides, Drop logs and erases within one row, and DropUnknownSkills adds up the
 * counts. Row labels such as BossDatas[2] count from zero, like the JSON array.
 */
#include "data/fish_skill_check.h"

#include "data/fish_data_config.h"
#include "engine/core/log.h"

#include <algorithm>
#include <vector>

namespace {

bool Known(SkillEnum skill) {
    const char* name = SkillName(skill);
    // A null name and an empty one both count as unknown.
    return name && *name;
}

int Drop(std::vector<SkillEnum>& skills, const std::string& file, const std::string& row, const std::string& id) {
    int dropped = 0;
    // Logging comes before erasing, while the bad numbers are still there. A number listed twice
    // is logged and counted twice.
    for (SkillEnum skill : skills)
        if (!Known(skill)) {
            engine::Log::Error("{}: {} (\"{}\"): skill {} names no skill, skipped", file, row, id,
                               static_cast<int>(skill));
            ++dropped;
        }
    std::erase_if(skills, [](SkillEnum skill) { return !Known(skill); });
    return dropped;
}

}  // namespace

int DropUnknownSkills(FishDataConfig& table, const std::string& file) {
    int dropped = 0;
    for (std::size_t i = 0; i < table.FishDatas.size(); ++i)
        dropped += Drop(table.FishDatas[i].Skills, file, "FishDatas[" + std::to_string(i) + "]", table.FishDatas[i].Id);
    for (std::size_t i = 0; i < table.BossDatas.size(); ++i)
        dropped += Drop(table.BossDatas[i].Skills, file, "BossDatas[" + std::to_string(i) + "]", table.BossDatas[i].Id);
    // A single record, not a list, so its label has no index.
    dropped += Drop(table.CloneSmallBoss.Skills, file, "CloneSmallBoss", table.CloneSmallBoss.Id);
    for (std::size_t i = 0; i < table.MiniFishDatas.size(); ++i)
        dropped += Drop(table.MiniFishDatas[i].ListBonusSkills, file, "MiniFishDatas[" + std::to_string(i) + "]",
                        table.MiniFishDatas[i].Id);
    return dropped;
}
