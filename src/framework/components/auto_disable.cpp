/*
 * Each activation starts a routine that sleeps for TimeDisable seconds, then switches its own
 * object off.
 */
#include "framework/components/auto_disable.h"

#include "engine/core/object.h"

void AutoDisable::OnEnabled() { Start(&AutoDisable::DisableLater, static_cast<double>(TimeDisable)); }

engine::Routine AutoDisable::DisableLater(double seconds) {
    co_await engine::Wait::Seconds(seconds);
    GetObject().SetActive(false);
}
