/*
 * Declares plain records whose members are written once, as rows of type, name and optional
 * default in a list macro that is handed to ENGINE_FIELDS. ComboData is nested in GamePlayConfig
 * as ComboInfo, and the two point lookups at the end of GamePlayConfig read its list. Each list
 * macro lives only from its #define to the #undef after its use, so the names do not leak into
 * files that include this one.
 */
#pragma once
// The gameplay tuning: speeds, pickups, match length, revives, growth, combo and
// skill timings, about a hundred values. The constructor holds the defaults; the
// shipped table and a stored override replace them field by field.
#include "data/skill_enum.h"
#include "engine/core/fields.h"

#include <vector>

// Defined ahead of GamePlayConfig, which holds one by value as ComboInfo and therefore needs the
// complete type.
struct ComboData {
// PointPerCombo has no default and starts empty, so the lookups in GamePlayConfig return 50 until
// a table fills it. Position 0 is the value for combo 1, so inserting an entry at the front shifts
// the points of every later combo.
#define COMBO_DATA_FIELDS(F)                                             \
    F(std::vector<int>, PointPerCombo)                                   \
    F(SkillEnum, SkillBonusMaxCombo, SkillEnum::DefaultMaxComboBuff)     \
    F(float, ComboDuration, 3.0f)
    // ENGINE_FIELDS expands the list here, so the list macro has to be defined above this line and
    // may only be undefined below it.
    ENGINE_FIELDS(ComboData, COMBO_DATA_FIELDS)
#undef COMBO_DATA_FIELDS
};

// Declared with the tuning and used nowhere.
struct FishLevelUpPoint {
#define FISH_LEVEL_UP_POINT_FIELDS(F) \
    F(int, KillCount, 0)              \
    F(int, KillPoint, 0)
    ENGINE_FIELDS(FishLevelUpPoint, FISH_LEVEL_UP_POINT_FIELDS)
#undef FISH_LEVEL_UP_POINT_FIELDS
};

// Field names are part of the code that reads them, and several differ by a few letters only.
// EngergyValue (3) and EnergyValue (0) are two separate fields, so correcting the first spelling
// would declare the same member twice. EnergyShushiValue (7) and SushiValue (0) are likewise
// separate.
struct GamePlayConfig {
// To add a value, add a row and keep the backslash on every row but the last. A // comment cannot
// go between rows: lines are joined before comments are removed, so it would swallow the rows
// after it. A type with a comma of its own, such as a map of two types, would be split into two
// macro arguments and needs an alias first. ComboInfo has no default in its row and takes those of
// ComboData, for example a ComboDuration of 3.0.
#define GAME_PLAY_CONFIG_FIELDS(F) \
    F(float, CameraSpeed, 24.0f) \
    F(float, RotateSpeed, 750.0f) \
    F(int, MaxEnergy, 30) \
    F(int, MaxBot, 10) \
    F(int, SpawnBotInterval, 2) \
    F(int, Fg1Speed, 25) \
    F(int, Fg2Speed, 17) \
    F(int, EnergyShushiValue, 7) \
    F(int, EngergyValue, 3) \
    F(int, EnvergySkillValue, 9) \
    F(int, FirstDailyCoinTimer, 9) \
    F(int, SecondDailyCoinTimer, 15) \
    F(int, CoinPerHourSleepingAward, 5) \
    F(int, CoinMultipleSleepingAwardVideoAds, 3) \
    F(int, CoinMaxSleepingAward, 200) \
    F(int, DailyCoinCollect, 200) \
    F(int, DailyCoinAdsCollect, 3) \
    F(int, CoinValue, 2) \
    F(int, ChestValue, 20) \
    F(float, DelayCoinInit, 2.0f) \
    F(float, DelayChestInit, 10.0f) \
    F(float, IntervalCoinInit, 2.0f) \
    F(float, IntervalChestInit, 15.0f) \
    F(int, MaxCoinInit, 25) \
    F(int, MaxChestInit, 5) \
    F(int, TimeMatch, 120) \
    F(int, TimeMatchTuutorial, 30) \
    F(int, TotalRevivePerMap, 1) \
    F(float, TimeplayToRevive, 15.0f) \
    F(float, TimeoutRevive, 5.0f) \
    F(float, TimetoSkipRevive, 3.0f) \
    F(float, TimeSheildAfterReviveFromPassiveSkill, 5.0f) \
    F(float, TimeDeadAnim, 3.0f) \
    F(float, TimeDeadAnimMultiple, 1.0f) \
    F(float, TimeKillAnim, 0.0f) \
    F(float, ZoomDeadFactor, 0.7f) \
    F(float, ZoomDeadFactorMultiple, 1.0f) \
    F(int, MaxNumberHeadAnim, 11) \
    F(bool, IsDebug, false) \
    F(int, SushiValue, 0) \
    F(int, EnergyValue, 0) \
    F(float, ScalePerSushi, 0.005f) \
    F(float, ScalePerKill, 0.01f) \
    F(float, MaxScale, 3.0f) \
    F(float, MaxScaleBoss, 2.0f) \
    F(ComboData, ComboInfo) \
    F(float, MinScaleSpeed, 0.5f) \
    F(float, MaxScaleSpeed, 1.0f) \
    F(float, StepScaleSpeed, 0.1f) \
    F(int, EndlessCapLevel, 10) \
    F(int, EndlessReviveCap, 3) \
    F(float, ExpandPerKillTimeout, 3.0f) \
    F(float, ExpandPerKillSize, 1.3f) \
    F(float, DartFloatingTimeout, 4.0f) \
    F(float, IntervalDartFloating, 0.5f) \
    F(float, DartForwardSpeed, 3.0f) \
    F(float, DartForwardTimeout, 3.0f) \
    F(float, IntervalInkFloating, 0.75f) \
    F(float, InkFloatingTimeout, 4.0f) \
    F(float, PreExpandSkill, 0.3f) \
    F(float, ReviveShieldTimeout, 2.0f) \
    F(int, NumberAlgaesToGainSize, 15) \
    F(float, SizeGainAfterEatAlgaes, 0.05f) \
    F(int, NumberAlgaesToGainSpeed, 15) \
    F(float, SpeedGainAfterEatAlgaes, 0.1f) \
    F(int, NumberKillToGainSize, 5) \
    F(float, SizePercentGainAfterKillEnemies, 0.07f) \
    F(int, NumberKillToResetSize, 20) \
    F(int, NumberKillToGainShield, 3) \
    F(float, TimeoutShieldFromKillEnemies, 4.0f) \
    F(float, TimeoutShieldFromKillBoss, 6.0f) \
    F(float, PercentFullManaToActiveSkill, 0.6f) \
    F(float, SpeedGainWhenFullEnergy, 10.0f) \
    F(float, PercentEnergyCost, 1.1f) \
    F(int, NumberSushiToActiveGainSpeed, 5) \
    F(float, SpeedPercentGainAfterEatSushi, 0.15f) \
    F(int, NumberKillToGainShield_2, 5) \
    F(float, TimeoutShieldFromKillEnemies_2, 6.0f) \
    F(float, ChillyWaveTimeout, 4.0f) \
    F(float, IntervalChillyWaveFloating, 1.0f) \
    F(float, ChillyWaveDebuffDuration, 2.0f) \
    F(float, ChillyWaveReduceSpeedPercent, 0.3f) \
    F(float, IntervalRushSpawnClone, 1.0f) \
    F(float, CloneRushSpawnScale, 0.75f) \
    F(int, CloneRushSpawnAILevel, 5) \
    F(float, IntervalRushSpawnTrailBuffSpeed, 0.75f) \
    F(float, TrailBuffSpeedTimeout, 8.0f) \
    F(float, TrailBuffDelay, 0.2f) \
    F(float, SpeedGainFromTrailBuffSpeed, 10.0f) \
    F(float, TrailBuffSpeedDuration, 0.75f) \
    F(float, GiftBoxTrapTimeout, 4.0f) \
    F(float, IntervalGiftBoxTrapFloating, 1.0f) \
    F(float, GiftBoxTrapDebuffDuration, 3.0f) \
    F(float, GainPercentPointLevel1, 0.0f) \
    F(float, GainPercentPointLevel2, 0.5f) \
    F(float, GainPercentPointLevel3, 1.0f) \
    F(float, PercentVisionAtLevel1, 0.0f) \
    F(float, PercentVisionAtLevel2, 0.15f) \
    F(float, PercentVisionAtLevel3, 0.3f) \
    F(float, VacuumAlgaeSuckSpeed, 10.0f) \
    F(float, RushIncreaseBodySizePercent, 0.2f) \
    F(float, RushIncreaseBladeSizePercent, 0.2f)
    // Produces the data members from the list above, including the ComboInfo that both lookups
    // below depend on.
    ENGINE_FIELDS(GamePlayConfig, GAME_PLAY_CONFIG_FIELDS)
#undef GAME_PLAY_CONFIG_FIELDS

    // Points of a kill at this combo: entry combo - 1, kept within the list.
    int GetFishPointFromCombo(int curCombo) const;
    // Points of a generated head: the first entry, or 50 (logged) when the list is empty.
    int GetFishPointWhenGenerator() const;
};
