#pragma once
// The tracking-permission prompt of another platform; this game has none, so its
// start-up step does nothing.
#include "framework/singleton/singleton_mono.h"

class ATTService : public SingletonMono<ATTService> {
public:
    GFRAMEWORK_TYPE_NAME(ATTService)
    void Init() {}
    bool WantsUpdate() const override { return false; }
};
