#pragma once
// Object tags that tell colliding objects apart.
namespace TagName {

inline constexpr const char* Player = "Player";
inline constexpr const char* Bot = "Bot";
inline constexpr const char* Collectable = "Collectable";
inline constexpr const char* FishHead = "FishHead";
inline constexpr const char* FishBody = "FishBody";
inline constexpr const char* Barrier = "Barrier";
inline constexpr const char* SnowBall = "SnowBall";

}  // namespace TagName
