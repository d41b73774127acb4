#pragma once
// Drawing and sorting layers.
namespace LayerName {

inline constexpr const char* UI = "UI";
inline constexpr const char* Default = "Default";
inline constexpr const char* MapUI = "MapUI";
inline constexpr const char* MapUITutorial = "MapUITutorial";

}  // namespace LayerName
