/*
 * Defines an empty final subclass of GUIHandlerBase for each name in a macro list, so every view
 * has a handler type of its own. The list is applied to a one-line class macro that is dropped
 * straight afterwards, while the list macro stays defined for includers.
 */
#pragma once
// The handlers of the game's views. Each adds nothing to the framework's handler:
// show and hide pass straight through. Declared together from one list.
#include "framework/gui/gui_handler_base.h"

// To add a handler, add one X(...) entry. Each entry but the last needs its trailing backslash, or
// the list ends early, and a name may appear once only, since a repeat would define the same class
// twice.
#define BLADEFIN_VIEW_HANDLERS(X) \
    X(LoadingHandler)             \
    X(LoadingAdsHandler)          \
    X(MessagePopupHandler)        \
    X(ChoseFishHandler)           \
    X(OnlineOfferPopupHandler)    \
    X(SettingHandler)             \
    X(QuitGameHandler)            \
    X(ChangeLanguageHandler)      \
    X(EndGameV2Handler)           \
    X(PauseGameHandler)           \
    X(RandomNationalityHandler)   \
    X(ReviveHandler)                    \
    X(TheFirstRarePopupHandler)         \
    X(WellcomeNewbiePopupHandler)       \
    X(OfferLengendPackHandler)          \
    X(CoinPackOfferHandler)             \
    X(RareElementalPopupHandler)        \
    X(LegendElementalPopupHandler)      \
    X(YinYangPopupHandler)              \
    X(MightyMarinePopupHandler)         \
    X(VurozurazOfferHandler)            \
    X(OfferLegendWeaponHandler)         \
    X(FirstDiamondGiftHandler)          \
    X(DiamondPackOfferHandler)          \
    X(EndMidAutumnHandler)              \
    X(XmasEventHandler)                 \
    X(TutorialTrySkinHandler)           \
    X(OnlineTutorialHandler)            \
    X(ShopHandler)                      \
    X(MapOceanHandler)                  \
    X(MapRelicMessageHandler)           \
    X(RatingHandler)                    \
    X(RequestNotificationHandler)       \
    X(TutorialCoinHandler)              \
    X(OfferProgressionHandler)          \
    X(NpcTutorialHandler)               \
    X(EndGameHandler)                   \
    X(MegaPopupHandler)                 \
    X(MermaidMessageHandler)            \
    X(IAPNoAdsConfirmHandler)

// The semicolon is part of the macro because the list puts no separators between entries.
#define BLADEFIN_DECLARE_HANDLER(Name) \
    class Name final : public GFramework::GUI::GUIHandlerBase {};
BLADEFIN_VIEW_HANDLERS(BLADEFIN_DECLARE_HANDLER)
#undef BLADEFIN_DECLARE_HANDLER
