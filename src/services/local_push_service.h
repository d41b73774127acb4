#pragma once
// Local notifications; this game schedules none, so it has no operations.
#include "framework/singleton/singleton_mono.h"

class LocalPushService : public SingletonMono<LocalPushService> {
public:
    GFRAMEWORK_TYPE_NAME(LocalPushService)
    bool WantsUpdate() const override { return false; }
};
