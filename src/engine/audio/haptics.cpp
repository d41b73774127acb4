/*
 * Maps an impact's strength to a short rumble and sends it to one device. Devices are looked for
 * at the first impact, not at construction, and the one found stays open until destruction.
 * Requests are recorded whether or not anything rumbles.
 */
#include "engine/audio/haptics.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace engine {
namespace {

struct Rumble {
    Uint16 low, high;
    float strength;  // for plain haptic devices
    Uint32 ms;
};

// The motor values run up to 0xFFFF; a value outside the enum gives a rumble of no strength and no
// length.
Rumble RumbleOf(HapticStrength s) {
    switch (s) {
    case HapticStrength::Light: return {0x3000, 0x2000, 0.25f, 40};
    case HapticStrength::Medium: return {0x8000, 0x6000, 0.55f, 80};
    case HapticStrength::Heavy: return {0xFFFF, 0xC000, 1.0f, 160};
    }
    return {0, 0, 0, 0};
}

}  // namespace

Haptics::Haptics(bool probeDevices) : probe_(probeDevices) {}

Haptics::~Haptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void Haptics::Probe() {
    // Set before anything can fail, so the search happens once; a pad plugged in afterwards isn't
    // picked up.
    probed_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return;
    subsystem_ = true;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad && SDL_GameControllerHasRumble(pad)) controller_ = pad;
        else if (pad) SDL_GameControllerClose(pad);
    }
    // Plain haptic devices are tried only when no controller rumbles. The rumble must be
    // initialised here for the later play calls to work.
    for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (device && SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) haptic_ = device;
        else if (device) SDL_HapticClose(device);
    }
    if (HasDevice()) Log::Info("Rumble on {}", controller_ ? "a game controller" : "a haptic device");
}

void Haptics::Impact(HapticStrength strength) {
    ++impacts_;
    last_ = strength;
    if (!probe_) return;
    if (!probed_) Probe();
    Rumble r = RumbleOf(strength);
    if (controller_) SDL_GameControllerRumble(controller_, r.low, r.high, r.ms);
    else if (haptic_) SDL_HapticRumblePlay(haptic_, r.strength, r.ms);
}

}  // namespace engine
