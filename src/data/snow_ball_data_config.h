/*
 * Declares a record of numeric settings and a wrapper that holds one of them. The fields of each
 * struct are written once, in a list macro that ENGINE_FIELDS expands inside that struct. The list
 * is undefined straight afterwards, so its name does not reach the files that include this one.
 */
#pragma once
// The snowball mode's single tuning row. Its values have no defaults: the shipped
// table (or the spreadsheet download) provides them all.
#include "engine/core/fields.h"

struct SnowBallData {
#define SNOW_BALL_DATA_FIELDS(F)          \
    F(int, sizeCamera, 0)                 \
    F(float, negativeSpeed, 0)            \
    F(float, targetSpeedRollBall, 0)      \
    F(float, percentSpeedRollBall, 0)     \
    F(float, percentScaleBall, 0)         \
    F(float, minScaleBall, 0)             \
    F(float, maxScaleBall, 0)             \
    F(float, speedPushBall, 0)            \
    F(float, speedRolling, 0)             \
    F(float, timeMinBotSpawnSkill, 0)     \
    F(float, timeMaxBotSpawnSkill, 0)     \
    F(float, timeMinBotSnowBall, 0)       \
    F(float, timeMaxBotSnowBall, 0)       \
    F(float, scalePerKill, 0)             \
    F(int, KillCountBuffScale, 0)         \
    F(float, BuffScale, 0)
    ENGINE_FIELDS(SnowBallData, SNOW_BALL_DATA_FIELDS)
#undef SNOW_BALL_DATA_FIELDS
};

// Holds the row by value and not in a list, so there is exactly one and no empty case to check.
struct SnowBallDataConfig {
#define SNOW_BALL_DATA_CONFIG_FIELDS(F) F(SnowBallData, SnowBallDatas)
    ENGINE_FIELDS(SnowBallDataConfig, SNOW_BALL_DATA_CONFIG_FIELDS)
#undef SNOW_BALL_DATA_CONFIG_FIELDS
};
