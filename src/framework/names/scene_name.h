#pragma once
// Scene names given to the scene loader. "Initial" names no scene the game loads.
namespace SceneName {

inline constexpr const char* Initial = "Initial";
inline constexpr const char* GamePlay = "GamePlay";
inline constexpr const char* Main = "Main";

}  // namespace SceneName
