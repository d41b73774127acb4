/*
 * Asks the platform layer on enable and deactivates its own object off desktop.
 */
#include "framework/components/desktop_only.h"

#include "engine/core/object.h"
#include "platform/device.h"

void DesktopOnly::OnEnabled() {
    if (!platform::IsDesktopBuild()) GetObject().SetActive(false);
}
