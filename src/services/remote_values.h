#pragma once
// The remote values that the ad and analytics services read: the coordinator's
// parsed record once start-up has it, before that the record's defaults. A caller
// (a test, a tool) may put its own record in their place.
#include "data/firebase_config.h"

class RemoteValues {
public:
    static const FirebaseConfig& Get();
    // Null goes back to the coordinator's record. The caller keeps `config` alive.
    static void Use(const FirebaseConfig* config);
};
