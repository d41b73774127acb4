/*
 * Gives the attribution events one spelling for all senders; each constant has the same name as
 * its text. The text is what identifies an event, so changing it starts a new event instead of
 * renaming the old one.
 */
#pragma once
// Event names of the attribution service.
namespace AppsflyerEvent {

inline constexpr const char* af_banner_displayed = "af_banner_displayed";
inline constexpr const char* af_appopen_displayed = "af_appopen_displayed";
inline constexpr const char* af_native_displayed = "af_native_displayed";
inline constexpr const char* af_level_achieved = "af_level_achieved";
inline constexpr const char* af_purchase = "af_purchase";
// The inters, rewarded and audio groups each have the same three endings: logicgame,
// successfullyloaded and displayed. Banner, appopen and native have displayed alone.
inline constexpr const char* af_inters_logicgame = "af_inters_logicgame";
inline constexpr const char* af_inters_successfullyloaded = "af_inters_successfullyloaded";
inline constexpr const char* af_inters_displayed = "af_inters_displayed";
inline constexpr const char* af_rewarded_logicgame = "af_rewarded_logicgame";
inline constexpr const char* af_rewarded_successfullyloaded = "af_rewarded_successfullyloaded";
inline constexpr const char* af_rewarded_displayed = "af_rewarded_displayed";
inline constexpr const char* af_audio_logicgame = "af_audio_logicgame";
inline constexpr const char* af_audio_displayed = "af_audio_displayed";
inline constexpr const char* af_audio_successfullyloaded = "af_audio_successfullyloaded";

}  // namespace AppsflyerEvent
