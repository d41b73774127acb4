/*
 * Holds one table that pairs each skill with its name, and answers the catalogue's questions from
 * it. AllSkills copies the numbers out in table order and SkillName searches the rows, while
 * IsCompanionSkill looks only at the number. The table is constant, so these functions share no
 * changing state and need no set-up.
 */
#include "data/skill_enum.h"

namespace {

// One row of the table; name points at a string literal, so it stays valid for the whole run.
struct SkillRow {
    SkillEnum skill;
    const char* name;
};

// Rows stand in number order, which AllSkills passes on to its callers. A new skill needs its row
// here and a higher kSkillCount together: too many rows do not compile, while too few leave zeroed
// rows at the end, which would read as skill 0 with a null name. The position is not the skill's
// number, since the numbers have gaps: row 41 holds skill 100 and row 43 holds skill 201.
constexpr SkillRow kSkills[kSkillCount] = {
    {SkillEnum::EncreaseDoubleEnergyGetShushi, "EncreaseDoubleEnergyGetShushi"},
    {SkillEnum::Immortal10s, "Immortal10s"},
    {SkillEnum::StartWith3Horn, "StartWith3Horn"},
    {SkillEnum::Energy9PointsAddittional, "Energy9PointsAddittional"},
    {SkillEnum::Gain4sShieldPerKill, "Gain4sShieldPerKill"},
    {SkillEnum::RushSpawnDart, "RushSpawnDart"},
    {SkillEnum::FireDartPerKill, "FireDartPerKill"},
    {SkillEnum::ExpandPerKill, "ExpandPerKill"},
    {SkillEnum::RushSpawnInk, "RushSpawnInk"},
    {SkillEnum::NoStaminaComsume, "NoStaminaComsume"},
    {SkillEnum::ExpandAtBegin, "ExpandAtBegin"},
    {SkillEnum::GainSizeAfterEatAlgaes, "GainSizeAfterEatAlgaes"},
    {SkillEnum::GainSpeedAfterEatAlgaes, "GainSpeedAfterEatAlgaes"},
    {SkillEnum::GainSizeAfterKillEnemies, "GainSizeAfterKillEnemies"},
    {SkillEnum::ResetSizeAfterKillEnemies, "ResetSizeAfterKillEnemies"},
    {SkillEnum::GainShieldAfterKillEnemies, "GainShieldAfterKillEnemies"},
    {SkillEnum::GainShieldAfterKillBoss, "GainShieldAfterKillBoss"},
    {SkillEnum::GainSpeedRushWhenFullEnergy, "GainSpeedRushWhenFullEnergy"},
    {SkillEnum::GainShieldAfterKillEnemies_2, "GainShieldAfterKillEnemies_2"},
    {SkillEnum::ReviveOncePerGame, "ReviveOncePerGame"},
    {SkillEnum::GainSpeedAfterEatSushi, "GainSpeedAfterEatSushi"},
    {SkillEnum::RushSpawnChillyWave, "RushSpawnChillyWave"},
    {SkillEnum::RushSpawnClone, "RushSpawnClone"},
    {SkillEnum::FishClonePassive, "FishClonePassive"},
    {SkillEnum::RushSpawnTrailBuffSpeed, "RushSpawnTrailBuffSpeed"},
    {SkillEnum::GainScoreAfterLevelUp, "GainScoreAfterLevelUp"},
    {SkillEnum::GainVacuumAlgae, "GainVacuumAlgae"},
    {SkillEnum::GainFrontShield, "GainFrontShield"},
    {SkillEnum::TransformToLockedFishAtLevel2, "TransformToLockedFishAtLevel2"},
    {SkillEnum::GainVisionPerLevelUp, "GainVisionPerLevelUp"},
    {SkillEnum::GainSizeAfterEatSushi, "GainSizeAfterEatSushi"},
    {SkillEnum::RushIncreaseBodySize, "RushIncreaseBodySize"},
    {SkillEnum::RushIncreaseBladeSize, "RushIncreaseBladeSize"},
    {SkillEnum::Gain10SpeedforComboSkill, "Gain10SpeedforComboSkill"},
    {SkillEnum::GainMiniBossPerKill, "GainMiniBossPerKill"},
    {SkillEnum::ImmortalForever, "ImmortalForever"},
    {SkillEnum::GainX2SpeedAndEnergy10s, "GainX2SpeedAndEnergy10s"},
    {SkillEnum::GainBlade50Percent10s, "GainBlade50Percent10s"},
    {SkillEnum::Gain10GoldWhenGetPentakill, "Gain10GoldWhenGetPentakill"},
    {SkillEnum::RushSpawnGiftBoxTrap, "RushSpawnGiftBoxTrap"},
    {SkillEnum::SpawnMiniBoss, "SpawnMiniBoss"},
    {SkillEnum::FirstPlayImmortal5s, "FirstPlayImmortal5s"},
    {SkillEnum::DefaultMaxComboBuff, "DefaultMaxComboBuff"},
    {SkillEnum::MiniRobotFish1, "MiniRobotFish1"},
    {SkillEnum::MiniRobotFish2, "MiniRobotFish2"},
    {SkillEnum::MiniRobotFish3, "MiniRobotFish3"},
    {SkillEnum::MiniSushiFish1, "MiniSushiFish1"},
    {SkillEnum::MiniFlashFish1, "MiniFlashFish1"},
    {SkillEnum::MiniFlashFish2, "MiniFlashFish2"},
    {SkillEnum::MiniFlashFish3, "MiniFlashFish3"},
    {SkillEnum::MiniAthleteFish1, "MiniAthleteFish1"},
    {SkillEnum::MiniAthleteFish2, "MiniAthleteFish2"},
    {SkillEnum::MiniPantheonFish1, "MiniPantheonFish1"},
    {SkillEnum::MiniChefFish1, "MiniChefFish1"},
    {SkillEnum::MiniChefFish2, "MiniChefFish2"},
    {SkillEnum::MiniNinjaFish1, "MiniNinjaFish1"},
    {SkillEnum::MiniNinjaFish2, "MiniNinjaFish2"},
    {SkillEnum::MiniNinjaFish3, "MiniNinjaFish3"},
    {SkillEnum::MiniSnowFish1, "MiniSnowFish1"},
    {SkillEnum::MiniSnowFish2, "MiniSnowFish2"},
    {SkillEnum::MiniSnowFish3, "MiniSnowFish3"},
    {SkillEnum::MiniKnightFish1, "MiniKnightFish1"},
    {SkillEnum::MiniAssassinFish1, "MiniAssassinFish1"},
    {SkillEnum::MiniAssassinFish2, "MiniAssassinFish2"},
    {SkillEnum::MiniAssassinFish3, "MiniAssassinFish3"},
    {SkillEnum::MiniSumoFish1, "MiniSumoFish1"},
    {SkillEnum::MiniSumoFish2, "MiniSumoFish2"},
    {SkillEnum::MiniSumoFish3, "MiniSumoFish3"},
    {SkillEnum::MiniGnomeFish1, "MiniGnomeFish1"},
    {SkillEnum::MiniGnomeFish2, "MiniGnomeFish2"},
    {SkillEnum::MiniGnomeFish3, "MiniGnomeFish3"},
};

}  // namespace

// Returns a copy, so a caller may reorder or filter it without touching the table.
std::array<SkillEnum, kSkillCount> AllSkills() {
    std::array<SkillEnum, kSkillCount> out{};
    for (int i = 0; i < kSkillCount; ++i) out[i] = kSkills[i].skill;
    return out;
}

// Companion numbers begin at 201, so 200 splits them from the rest: 40 and 101 give false, 201 and
// 236 give true. The table is not consulted, so an unlisted number such as 205 also gives true.
bool IsCompanionSkill(SkillEnum skill) { return static_cast<int>(skill) >= 200; }

// Compares rows one by one, because the gaps in the numbers rule out using the number as an index.
// Skill 100, for example, is found at row 41.
const char* SkillName(SkillEnum skill) {
    for (const SkillRow& row : kSkills)
        if (row.skill == skill) return row.name;
    // Numbers without a row, such as 41 or 205, end here; the result is an empty text and not
    // null, so callers can print or compare it directly.
    return "";
}
