#pragma once
// The positions on the event roads, at most one entry per map event, kept in the
// saved document as a list so its stored form stays a plain array.
#include "data/map_event.h"
#include "engine/core/fields.h"
#include "save/progression_user_data.h"

#include <vector>

#define PROGRESSION_USER_FIELDS(F) F(std::vector<ProgressionUserData>, ListProgressionUser, )

struct ProgressionUser {
    ENGINE_FIELDS(ProgressionUser, PROGRESSION_USER_FIELDS)

    bool ContainsKey(MapEvent mapevent) const;
    // That event's position, or an all-zero one (not added) when there is none.
    ProgressionUserInfo GetData(MapEvent mapevent) const;
    // Replaces that event's entry in place, or appends one.
    void SetData(MapEvent mapevent, const ProgressionUserInfo& info);
};
