/*
 * Names the blades' own clips, each text being its constant with a small first letter. They are
 * separate from the skill sounds in SoundName: "cinderSFX" here, "Cinder_Skill_SFX" there.
 */
#pragma once
// Clip names of the relic blades' own sounds.
namespace SoundNameCustom {

inline constexpr const char* CinderSFX = "cinderSFX";
inline constexpr const char* FrostbiteSFX = "frostbiteSFX";
inline constexpr const char* DragonbladeSFX = "dragonbladeSFX";
inline constexpr const char* EngineswordSFX = "engineswordSFX";
inline constexpr const char* MjolnirSFX = "mjolnirSFX";
inline constexpr const char* MoonsickleSFX = "moonsickleSFX";
inline constexpr const char* EnchantedSFX = "enchantedSFX";
inline constexpr const char* DemonSFX = "demonSFX";
inline constexpr const char* PlasmaSFX = "plasmaSFX";
inline constexpr const char* RivenSFX = "rivenSFX";

}  // namespace SoundNameCustom
