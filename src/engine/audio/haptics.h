#pragma once
// Short rumbles for impacts, on the first game controller (or other haptic device)
// that can rumble; with none, nothing happens. What was asked is kept, so tests and
// the playtest can see it without a device.
#include <cstdint>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

enum class HapticStrength { Light, Medium, Heavy };

class Haptics {
public:
    // probeDevices false (headless runs, tests): never opens a device.
    explicit Haptics(bool probeDevices);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Impact(HapticStrength strength);

    std::uint64_t ImpactCount() const { return impacts_; }
    HapticStrength LastImpact() const { return last_; }
    bool HasDevice() const { return controller_ || haptic_; }

private:
    void Probe();

    bool probe_;
    bool probed_ = false;
    bool subsystem_ = false;
    _SDL_GameController* controller_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
    std::uint64_t impacts_ = 0;
    HapticStrength last_ = HapticStrength::Light;
};

}  // namespace engine
