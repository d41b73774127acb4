#include "services/remote_values.h"

#include "app/game_service.h"
#include "engine/core/engine.h"

namespace {
const FirebaseConfig* gOverride = nullptr;
}

const FirebaseConfig& RemoteValues::Get() {
    if (gOverride) return *gOverride;
    if (engine::Engine::HasCurrent())
        if (auto* service = engine::Engine::Current().FindComponent<GameService>(); service && service->HasRemoteConfig)
            return service->FirebaseRemoteConfig;
    static const FirebaseConfig defaults{};
    return defaults;
}

void RemoteValues::Use(const FirebaseConfig* config) { gOverride = config; }
