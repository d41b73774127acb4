/*
 * Get chooses the record anew on each call: the override first, then the coordinator's if its hook
 * returns one, else the static defaults.
 */
#include "services/remote_values.h"

#include "engine/core/engine.h"
#include "services/app_links.h"

namespace {
const FirebaseConfig* gOverride = nullptr;
}

const FirebaseConfig& RemoteValues::Get() {
    if (gOverride) return *gOverride;
    if (AppLinks::remoteConfig)
        if (const FirebaseConfig* fetched = AppLinks::remoteConfig()) return *fetched;
    static const FirebaseConfig defaults{};
    return defaults;
}

void RemoteValues::Use(const FirebaseConfig* config) { gOverride = config; }
