#pragma once
// A social sign-in bridge; this game signs in nowhere, so it has no operations.
#include "framework/singleton/singleton_mono.h"

class FacebookManager : public SingletonMono<FacebookManager> {
public:
    GFRAMEWORK_TYPE_NAME(FacebookManager)
    bool WantsUpdate() const override { return false; }
};
