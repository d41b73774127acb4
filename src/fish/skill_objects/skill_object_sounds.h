#pragma once
// The skill objects' sounds. A bot's dart or trap far across the arena would only be
// noise, so a sound plays when the local player's fish made the object or was hit.
class FishBehavior;

namespace SkillObjectSounds {

inline constexpr const char* DartShot = "skillDartShot";
inline constexpr const char* ChillyWave = "skillChillyWave";
inline constexpr const char* Ink = "skillInk";
inline constexpr const char* GiftBoxTrap = "skillGiftBoxTrap";
inline constexpr const char* TrailBuffSpeed = "skillSpeedTrail";

// True for the fish the local player steers on this device.
bool IsLocalPlayer(const FishBehavior& fish);
void PlayWhenHeard(const char* sound, const FishBehavior& owner, const FishBehavior& reached);

}  // namespace SkillObjectSounds
