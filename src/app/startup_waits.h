#pragma once
// Start-up's timings, in seconds: its fixed pauses between steps and the bounds on
// the waits for the outside services. Read from the content's configs/startup.json;
// the values here are its defaults.
#include "engine/core/fields.h"

struct StartupWaits {
#define STARTUP_WAITS_FIELDS(F)                                                        \
    F(double, cloudClientWait, 5.0)   /* real time; the client's check has no limit */  \
    F(double, remoteConfigWait, 5.0)  /* real time; then the cached or shipped values */ \
    F(double, afterDocumentWait, 0.5) /* scaled time, before the language */           \
    F(double, afterLanguageWait, 1.0)                                                  \
    F(double, afterRoadWait, 1.0)                                                      \
    F(double, afterPoolsWait, 0.5)                                                     \
    F(double, beforeHomeWait, 0.5)
    ENGINE_FIELDS(StartupWaits, STARTUP_WAITS_FIELDS)
#undef STARTUP_WAITS_FIELDS

    // The table of the content folder in use, read once per folder; the defaults
    // when it is missing, and (logged) when it is malformed.
    static const StartupWaits& Get();
    // The sum of the fixed pauses: the least a start-up takes.
    double FixedSeconds() const {
        return afterDocumentWait + afterLanguageWait + afterRoadWait + afterPoolsWait + beforeHomeWait;
    }
};
