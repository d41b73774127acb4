/*
 * Ties the names used in code to the clip names of the sound list. The text picks the clip, and it
 * often differs from the constant in case, underscores or wording, so use the constant and don't
 * derive one from the other.
 */
#pragma once
// Clip names of the shared sound list. Combo sounds are "Combo" followed by the combo count.
namespace SoundName {

inline constexpr const char* BgMusic = "bgMusic";
inline constexpr const char* BgStartGame = "bgStartGame";
// The constant and its text are spelled differently; the text is the clip's name.
inline constexpr const char* BaldeUpgrade = "bladeUpgrade";
inline constexpr const char* FishDie = "fishDie";
inline constexpr const char* FishRush = "fishRush";
inline constexpr const char* FishSlash = "fishSlash";
inline constexpr const char* EatSushi = "EatSushi";
inline constexpr const char* Siren = "siren";
inline constexpr const char* Win = "win";
inline constexpr const char* GameOver = "GameOver";
// Only the front part of a name: a count of 3 gives "Combo3".
inline constexpr const char* Combo = "Combo";
inline constexpr const char* btnPress = "BtnPress";
inline constexpr const char* increaseCoin = "IncreaseCoin";
inline constexpr const char* increaseProgress = "IncreaseProgress";
inline constexpr const char* collectTreasure = "CollectTreasure";
inline constexpr const char* collectCoin = "CollectCoin";
inline constexpr const char* crackGlass = "CrackGlass";
inline constexpr const char* breakGlass = "BreakGlass";
inline constexpr const char* fighting = "Fighting";
inline constexpr const char* endFighting = "EndFighting";
inline constexpr const char* bubbleSpawn = "BubbleSpawn";
inline constexpr const char* drop = "Drop";
// The text has the same spelling as the constant, and it must change only together with the clip's
// name in the list.
inline constexpr const char* shapeHtting = "ShapeHtting";
inline constexpr const char* bubblePop = "BubblePop";
inline constexpr const char* Magnet = "Magnet";
inline constexpr const char* collectItem = "CollectItem";
inline constexpr const char* openDoor = "OpenDoor";
// Not the same name as bubblePop above: "Bubble_pop" and "BubblePop" are two different texts.
inline constexpr const char* bubble_pop = "Bubble_pop";
inline constexpr const char* pop_touch_in_out = "Pop_touch_in_out";
inline constexpr const char* reviveCharm = "reviveCharm";
inline constexpr const char* openGift = "openGift";
inline constexpr const char* CinderSkillSFX = "Cinder_Skill_SFX";
// The skill texts follow no single pattern: this one ends in "skill" without SFX, and the plasma
// one is all in small letters.
inline constexpr const char* DragonSkillSFX = "Dragon_blade_skill";
inline constexpr const char* EngineSkillSFX = "Engine_Skill_SFX";
inline constexpr const char* DemonSkillSFX = "Demon_Skill_SFX";
inline constexpr const char* PlasmaSkillSFX = "plasma_skill_sfx";
inline constexpr const char* fullSizeBall = "Full_size";
inline constexpr const char* snowBall = "Snowballing";
// The first level has no number and a capital K, while the next two have a small k and a number,
// so the text can't be made from the level.
inline constexpr const char* bladeKillLv1 = "Snow_Kill";
inline constexpr const char* bladeKillLv2 = "Snow_kill_2";
inline constexpr const char* bladeKillLv3 = "Snow_kill_3";
// The first impact has no number either: adding 1 would give "Snow_Impact_1", which isn't listed.
inline constexpr const char* snowImpact_1 = "Snow_Impact";
inline constexpr const char* snowImpact_2 = "Snow_Impact_2";
inline constexpr const char* snowImpact_3 = "Snow_Impact_3";

}  // namespace SoundName
