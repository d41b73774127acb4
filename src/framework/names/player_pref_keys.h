/*
 * Gives the preference keys one spelling for the code that writes them and the code that reads
 * them. A constant can be renamed freely, but its text can't: under a new text the value already
 * on a device is no longer found, and the player looks like one who never had it.
 */
#pragma once
// Keys of the preference store; each owner states the value's type and meaning. The values are stored on the device, so they never change.
namespace PlayerPrefKeys {

inline constexpr const char* isFirstOpen = "isFirstOpen";
inline constexpr const char* isFirstTouch = "isFirstTouch";
inline constexpr const char* isFirstShowKill = "isFirstShowKill";
inline constexpr const char* isFirstKill = "isFirstKill";
inline constexpr const char* isFirstDie = "isFirstDie";
inline constexpr const char* IsFinishTutorial = "IsFinishTutorial";
// The numbers are written in two ways, 1, 2, 3 and 8 but 04 and 05, so a key can't be built from a
// number: joining 4 into the pattern gives "IsFinishMinigame4Tutorial", which is no key here.
inline constexpr const char* IsFinishMinigame1Tutorial = "IsFinishMinigame1Tutorial";
inline constexpr const char* IsFinishMinigame2Tutorial = "IsFinishMinigame2Tutorial";
inline constexpr const char* IsFinishMinigame3Tutorial = "IsFinishMinigame3Tutorial";
inline constexpr const char* IsFinishMinigame04Tutorial = "IsFinishMinigame04Tutorial";
inline constexpr const char* IsFinishMinigame05Tutorial = "IsFinishMinigame05Tutorial";
inline constexpr const char* IsFinishMinigame8Tutorial = "IsFinishMinigame8Tutorial";
inline constexpr const char* IsFinishTutorialSnowBall = "IsFinishTutorialSnowBall";
inline constexpr const char* GamePlayCount = "GamePlayCount";
// The one key whose text differs from its constant: it begins with an underscore and lacks "Pref".
inline constexpr const char* UnlockStatusPref = "_UnlockStatus";
inline constexpr const char* LastFishSelectID = "LastFishSelectID";
inline constexpr const char* LastBladeSelectID = "LastBladeSelectID";
inline constexpr const char* MapOceanTutorialFinished = "MapOceanTutorialFinished";
inline constexpr const char* ShowNoAdsBonus = "ShowNoAdsBonus";
// Begins with a small letter, unlike the other isFinish keys.
inline constexpr const char* isFinishTutorialOnline = "isFinishTutorialOnline";
inline constexpr const char* LastRegionSelected = "LastRegionSelected";
inline constexpr const char* IsAskForNotificationPermission = "IsAskForNotificationPermission";
inline constexpr const char* IsAskLaterNotification = "IsAskLaterNotification";
inline constexpr const char* LastDateTimeCollectCoin = "LastDateTimeCollectCoin";
inline constexpr const char* isFirstTimeRestore = "isFirstTimeRestore";

}  // namespace PlayerPrefKeys
