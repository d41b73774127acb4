#pragma once
// The road position of one map event, as one entry of the saved list of them.
#include "data/map_event.h"
#include "engine/core/fields.h"
#include "save/progression_user_info.h"

#define PROGRESSION_USER_DATA_FIELDS(F)          \
    F(MapEvent, _MapEvent, MapEvent::Default)    \
    F(ProgressionUserInfo, _ProgressionUserInfos, )

struct ProgressionUserData {
    ENGINE_FIELDS(ProgressionUserData, PROGRESSION_USER_DATA_FIELDS)
};
