/*
 * Gives event parameters one spelling, the same in constant and text. Capitals are part of the
 * name, so Role, Size and MaxSize keep theirs.
 */
#pragma once
// Parameter names of analytics events.
namespace TrackingParam {

inline constexpr const char* reward_source = "reward_source";
inline constexpr const char* level_id = "level_id";
inline constexpr const char* game_count_last_level_up = "game_count_last_level_up";
inline constexpr const char* Role = "Role";
inline constexpr const char* Size = "Size";
inline constexpr const char* MaxSize = "MaxSize";
inline constexpr const char* name = "name";
inline constexpr const char* day = "day";

}  // namespace TrackingParam
