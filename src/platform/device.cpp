/*
 * Reports a desktop build only when BLADEFIN_DESKTOP is defined and non-zero.
 */
#include "platform/device.h"

namespace platform {

bool IsDesktopBuild() {
#if defined(BLADEFIN_DESKTOP) && BLADEFIN_DESKTOP
    return true;
#else
    return false;
#endif
}

}  // namespace platform
