#pragma once
// The passive skills a fish can carry and the active skills of relic blades. The
// numbers are stored in the tables and sent in room messages, so they never change.
#include <array>

enum class SkillEnum : int {
    EncreaseDoubleEnergyGetShushi = 0,
    Immortal10s = 1,
    StartWith3Horn = 2,
    Energy9PointsAddittional = 3,
    Gain4sShieldPerKill = 4,
    RushSpawnDart = 5,
    FireDartPerKill = 6,
    ExpandPerKill = 7,
    RushSpawnInk = 8,
    NoStaminaComsume = 9,
    ExpandAtBegin = 10,
    GainSizeAfterEatAlgaes = 11,
    GainSpeedAfterEatAlgaes = 12,
    GainSizeAfterKillEnemies = 13,
    ResetSizeAfterKillEnemies = 14,
    GainShieldAfterKillEnemies = 15,
    GainShieldAfterKillBoss = 16,
    GainSpeedRushWhenFullEnergy = 17,
    GainShieldAfterKillEnemies_2 = 18,
    ReviveOncePerGame = 19,
    GainSpeedAfterEatSushi = 20,
    RushSpawnChillyWave = 21,
    RushSpawnClone = 22,
    FishClonePassive = 23,
    RushSpawnTrailBuffSpeed = 24,
    GainScoreAfterLevelUp = 25,
    GainVacuumAlgae = 26,
    GainFrontShield = 27,
    TransformToLockedFishAtLevel2 = 28,
    GainVisionPerLevelUp = 29,
    GainSizeAfterEatSushi = 30,
    RushIncreaseBodySize = 31,
    RushIncreaseBladeSize = 32,
    Gain10SpeedforComboSkill = 33,
    GainMiniBossPerKill = 34,
    ImmortalForever = 35,
    GainX2SpeedAndEnergy10s = 36,
    GainBlade50Percent10s = 37,
    Gain10GoldWhenGetPentakill = 38,
    RushSpawnGiftBoxTrap = 39,
    SpawnMiniBoss = 40,

    FirstPlayImmortal5s = 100,
    DefaultMaxComboBuff = 101,

    MiniRobotFish1 = 201,
    MiniRobotFish2 = 202,
    MiniRobotFish3 = 203,
    MiniSushiFish1 = 204,
    MiniFlashFish1 = 207,
    MiniFlashFish2 = 208,
    MiniFlashFish3 = 209,
    MiniAthleteFish1 = 210,
    MiniAthleteFish2 = 211,
    MiniPantheonFish1 = 213,
    MiniChefFish1 = 216,
    MiniChefFish2 = 217,
    MiniNinjaFish1 = 219,
    MiniNinjaFish2 = 220,
    MiniNinjaFish3 = 221,
    MiniSnowFish1 = 222,
    MiniSnowFish2 = 223,
    MiniSnowFish3 = 224,
    MiniKnightFish1 = 225,
    MiniAssassinFish1 = 228,
    MiniAssassinFish2 = 229,
    MiniAssassinFish3 = 230,
    MiniSumoFish1 = 231,
    MiniSumoFish2 = 232,
    MiniSumoFish3 = 233,
    MiniGnomeFish1 = 234,
    MiniGnomeFish2 = 235,
    MiniGnomeFish3 = 236,
};

// Every passive skill, in number order: the 41 fish skills, the two special ones and
// the 28 given by companions.
inline constexpr int kSkillCount = 71;
std::array<SkillEnum, kSkillCount> AllSkills();
bool IsCompanionSkill(SkillEnum skill);
// The name of a skill as the catalogue writes it ("Immortal10s"); empty for an unknown number.
const char* SkillName(SkillEnum skill);

// Active skills of relic blades; 0 means the blade has none, and only 1, 2, 3, 4 and
// 10 do anything when fired.
enum class SkillsBladeEnum : int {
    None = 0,
    DemonBlood = 1,
    CircleOfDeath = 2,
    DragonBless = 3,
    EngineHeart = 4,
    MagicBeam = 5,
    ThunderMove = 6,
    MoonLussion = 7,
    FrozenStrike = 8,
    WindFury = 9,
    PlasmaStrike = 10,
};
