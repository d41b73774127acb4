#pragma once
// The rows of the bot tables: a difficulty, a fish that may appear as a bot, a
// mini-fish bucket, a country's bot names and one drawn name. Tiny rows of one
// family, so they live together.
#include "data/match_enums.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct BotLevelBase {
#define BOT_LEVEL_BASE_FIELDS(F)                     \
    F(std::string, Level)                            \
    F(float, IntervalMin, 0)                         \
    F(float, IntervalMax, 0)                         \
    F(float, IntervalScan, 0)                        \
    F(float, Range, 0)                               \
    F(TargetEnum, TargetFirst, TargetEnum::Fish)     \
    F(float, PercentSwitchTarget, 0)                 \
    F(bool, CanActiveRush, false)                    \
    F(float, RushRate, 0)
    ENGINE_FIELDS(BotLevelBase, BOT_LEVEL_BASE_FIELDS)
#undef BOT_LEVEL_BASE_FIELDS
};

struct BotAppearInfo {
#define BOT_APPEAR_INFO_FIELDS(F) \
    F(std::string, Id)            \
    F(int, Session, 0)            \
    F(int, Ratio, 0)              \
    F(int, ProgressionLevel, 0)
    ENGINE_FIELDS(BotAppearInfo, BOT_APPEAR_INFO_FIELDS)
#undef BOT_APPEAR_INFO_FIELDS
};

struct BotMiniFishInfo {
#define BOT_MINI_FISH_INFO_FIELDS(F) \
    F(int, NumberMinifish, 0)        \
    F(float, PercentMinifish, 0)
    ENGINE_FIELDS(BotMiniFishInfo, BOT_MINI_FISH_INFO_FIELDS)
#undef BOT_MINI_FISH_INFO_FIELDS
};

struct BotName {
#define BOT_NAME_FIELDS(F)   \
    F(std::string, Country)  \
    F(std::vector<std::string>, NameList)
    ENGINE_FIELDS(BotName, BOT_NAME_FIELDS)
#undef BOT_NAME_FIELDS
};

struct NameInfo {
#define NAME_INFO_FIELDS(F) \
    F(std::string, Name)    \
    F(std::string, Country)
    ENGINE_FIELDS(NameInfo, NAME_INFO_FIELDS)
#undef NAME_INFO_FIELDS
};
