#pragma once
// A theme's unlock record, declared beside the saved document; nothing uses it yet.
#include "engine/core/fields.h"

#include <string>

#define THEME_UNLOCKED_FIELDS(F)      \
    F(std::string, Id, )              \
    F(int, Star, 0)                   \
    F(int, Score, 0)                  \
    F(bool, NextUnlocked, false)

struct ThemeUnlocked {
    ENGINE_FIELDS(ThemeUnlocked, THEME_UNLOCKED_FIELDS)
};
