#pragma once
// Ids of the maps that code tests by name.
namespace MapName {

inline constexpr const char* atlantic = "atlantic";
inline constexpr const char* endless = "endless";
inline constexpr const char* xmas = "xmas";

}  // namespace MapName
