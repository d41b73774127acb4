#pragma once
// The scene's notification manager, reached as a singleton; it has no behaviour of
// its own.
#include "framework/singleton/singleton_mono.h"

class NotificationManager : public SingletonMono<NotificationManager> {
public:
    GFRAMEWORK_TYPE_NAME(NotificationManager)
    bool WantsUpdate() const override { return false; }
};
