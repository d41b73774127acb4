#pragma once
// One node of a progression road in memory: a copy of a road row (its label, the
// reward's id and type word, the fragments it needs and its coin values).
#include "engine/core/fields.h"

#include <string>

struct ProgressUnlockItem {
#define PROGRESS_UNLOCK_ITEM_FIELDS(F) \
    F(std::string, level)              \
    F(std::string, id)                 \
    F(std::string, type)               \
    F(int, fragmentRequire, 0)         \
    F(int, coinPlus, 0)                \
    F(int, coinProgression, 0)
    ENGINE_FIELDS(ProgressUnlockItem, PROGRESS_UNLOCK_ITEM_FIELDS)
#undef PROGRESS_UNLOCK_ITEM_FIELDS
};
