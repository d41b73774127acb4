/*
 * Keeps the folder's views in one list macro that is expanded twice: here for the handlers and in
 * RegisterScreenViews for the registrations. A view added or removed as one row therefore changes
 * both together.
 */
#pragma once
// The views of the screens folder (home, settings, the match's popups, the result
// screens, the shop, the ocean map), one line each (see framework/gui/view_list.h):
// handler, class, guiName, view file.
#include "framework/gui/view_list.h"

// X stands for whatever macro the expansion passes in, so each row must give all four values in
// this order. The guiName and the view file are separate strings and may differ:
// OnlineTutorialPopup goes by "OnlineTutorial" but loads "OnlineTutorialPopup", and ShopScreen
// goes by "Shop". Every row except the last ends in a backslash; a row added at the end needs one
// put on the row before it, or the list stops short.
#define SCREEN_VIEWS(X)                                                                               \
    X(ChoseFishHandler, ChoseFish, "ChoseFish", "ChoseFish")                                          \
    X(OnlineOfferPopupHandler, OnlineOfferPopup, "OnlineOfferPopup", "OnlineOfferPopup")              \
    X(SettingHandler, SettingPopup, "SettingPopup", "SettingPopup")                                   \
    X(QuitGameHandler, QuitGamePopup, "QuitGamePopup", "QuitGamePopup")                               \
    X(ChangeLanguageHandler, ChangeLanguage, "ChangeLanguage", "ChangeLanguage")                      \
    X(TutorialTrySkinHandler, TutorialTrySkin, "TutorialTrySkin", "TutorialTrySkin")                  \
    X(OnlineTutorialHandler, OnlineTutorialPopup, "OnlineTutorial", "OnlineTutorialPopup")            \
    X(PauseGameHandler, PauseGame, "PauseGame", "PauseGame")                                          \
    X(SnowBallTutorialHandler, SnowBallTutorial, "SnowBallTutorial", "SnowBallTutorial")              \
    X(RandomNationalityHandler, RandomNationality, "RandomNationality", "RandomNationality")          \
    X(ReviveHandler, RevivePopup, "RevivePopup", "RevivePopup")                                       \
    X(EndGameV2Handler, EndGameV2, "EndGameV2", "EndGameV2")                                          \
    X(EndGameHandler, EndGameGUI, "EndGame", "EndGame")                                               \
    X(OfferProgressionHandler, OfferProgressionPopup, "OfferProgression", "OfferProgression")         \
    X(NpcTutorialHandler, NpcTutorial, "NpcTutorial", "NpcTutorial")                                  \
    X(TutorialCoinHandler, TutorialCoin, "TutorialCoin", "TutorialCoin")                              \
    X(ShopHandler, ShopScreen, "Shop", "ShopScreen")                                                  \
    X(MapOceanHandler, MapOcean, "MapOcean", "MapOcean")                                              \
    X(MapRelicMessageHandler, MapRelicMessage, "MapRelicMessage", "MapRelicMessage")                  \
    X(OfferLegendWeaponHandler, OfferLegendWeapon, "OfferLegendWeapon", "OfferLegendWeapon")          \
    X(RatingHandler, Rating, "Rating", "Rating")                                                      \
    X(RequestNotificationHandler, RequestNotificationPopup, "RequestNotificationPopup", "RequestNotificationPopup")

// Has to come after the list it expands. The screens refer to these handlers with a prefix, as
// GUIName::GUI_ReviveHandler for ReviveHandler, so a handler renamed in the list must be renamed
// there as well.
GFRAMEWORK_VIEW_HANDLERS(SCREEN_VIEWS)

// Registers every view of the list.
void RegisterScreenViews();
// Installs what the offers below tell the screens (offers/offer_screens.h).
void LinkOffersToScreens();
