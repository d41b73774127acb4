#pragma once
// The build's version text, as the update check compares it.
inline constexpr const char* kGameVersion = "1.0.0";
