/*
 * Turns ad formats and error codes into fixed texts and tells which formats take the whole screen.
 * The functions keep no state, and the texts are string literals, so callers may hold the pointers
 * and must not free them.
 */
#include "platform/ad_types.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "appOpen";
        case AdFormat::Native: return "native";
        case AdFormat::AudioIcon: return "audioIcon";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "unknown";
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

const char* AdErrorName(AdError error) {
    switch (error) {
        case AdError::None: return "None";
        case AdError::NoFill: return "NoFill";
        case AdError::NoNetwork: return "NoNetwork";
        case AdError::NotReady: return "NotReady";
        case AdError::DisplayFailed: return "DisplayFailed";
        case AdError::AlreadyShowing: return "AlreadyShowing";
        case AdError::WrongFormat: return "WrongFormat";
    }
    return "Unknown";
}

}  // namespace platform
