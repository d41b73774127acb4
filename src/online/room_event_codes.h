/*
 * Names the byte that tells one room event from another, so that the guard's tables and the code
 * that raises or handles an event refer to the same number. The values travel between clients, so
 * peers must agree on them. Their order matters too, because the guard tests one stretch of codes
 * as a range.
 */
#pragma once
// The byte codes of the room's events, one per message of an online match.
#include <cstdint>

namespace RoomEventCode {
// ServerCallback::OnEvent compares 11 and 12 as plain numbers to switch its loading flag, so
// renumbering either of the two means changing it there as well.
inline constexpr std::uint8_t ShowLoadingGameplayEventCode = 11;
inline constexpr std::uint8_t HideLoadingGameplayEventCode = 12;
inline constexpr std::uint8_t HostForceLeaveEventCode = 13;
inline constexpr std::uint8_t HostLeaveEventCode = 14;
inline constexpr std::uint8_t FinishTransferOwnerEventCode = 21;
inline constexpr std::uint8_t FinishRendererOwnerEventCode = 22;
inline constexpr std::uint8_t InitPlayerRendererEventCode = 23;
inline constexpr std::uint8_t FinishPlayerInitCountEventCode = 24;
inline constexpr std::uint8_t FinishBotInitCountEventCode = 25;
inline constexpr std::uint8_t InitBotRendererEventCode = 26;
inline constexpr std::uint8_t FinishPlayerPing = 27;
inline constexpr std::uint8_t FinishPlayerPong = 28;
inline constexpr std::uint8_t FishKilledEventCode = 31;
inline constexpr std::uint8_t FishUpdateKillEventCode = 32;
inline constexpr std::uint8_t FishActiveSkillEventCode = 33;
// First of the run 34 to 43 that MasterOnly covers by range: a code numbered inside it becomes one
// that the master alone may send.
inline constexpr std::uint8_t FishUpdatePointEventCode = 34;
inline constexpr std::uint8_t FishPassiveSkill = 35;
inline constexpr std::uint8_t FishPassiveSkillEquip = 36;
inline constexpr std::uint8_t FishPassiveSkillPerAlgae = 37;
inline constexpr std::uint8_t FishPassiveSkillPerKill = 38;
inline constexpr std::uint8_t FishPassiveSkillPerSushi = 39;
inline constexpr std::uint8_t FishPassiveSkillMaxCombo = 40;
inline constexpr std::uint8_t FishPassiveSkillWhenLevelUp = 41;
inline constexpr std::uint8_t FishPassiveSkillSpawnObject = 42;
inline constexpr std::uint8_t FishPassiveSkillSwapBody = 43;
// Lies just past that run, since a player sends this for his own fish and is checked by user id
// instead.
inline constexpr std::uint8_t FishDirectionEventCode = 44;
inline constexpr std::uint8_t FishRushEventCode = 45;
inline constexpr std::uint8_t BotDirectionEventCode = 61;
inline constexpr std::uint8_t BotRushEventCode = 62;
}  // namespace RoomEventCode
