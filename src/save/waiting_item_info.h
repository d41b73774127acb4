#pragma once
// An item waiting to be unlocked, as the saved document keeps it.
#include "engine/core/fields.h"

#include <string>

enum class StatusItem : int {
    Empty = 0,
    Waiting = 1,
};

#define WAITING_ITEM_INFO_FIELDS(F)           \
    F(StatusItem, status, StatusItem::Empty)  \
    F(std::string, id, )                      \
    F(std::string, type, )

struct WaitingItemInfo {
    ENGINE_FIELDS(WaitingItemInfo, WAITING_ITEM_INFO_FIELDS)
};
