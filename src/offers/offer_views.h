/*
 * Keeps the folder's popups in one macro list, so that the handlers made below and the
 * registrations made in RegisterOfferClasses work from the same rows and cannot drift apart. It
 * includes no popup header, so a file that expands the class column has to include those itself.
 */
#pragma once
// The views of the offers folder (the pack popups, the currency offers, the
// notices), one line each (see framework/gui/view_list.h): handler, class,
// guiName, view file.
#include "framework/gui/view_list.h"

// X is the macro applied to each row, in the column order handler, class, guiName, view file. The
// columns do not follow from one another: IAPNoAdsConfirmHandler goes with the class
// IAPNoAdsConfirmPopup but the name "IAPNoAdsConfirm", so write all four out. Code refers to a
// view by its handler's name with GUI_ in front, as in GUIName::GUI_MegaPopupHandler. Every row
// but the last must end in a backslash, and a line comment between rows would swallow the rest of
// the list.
#define OFFER_VIEWS(X)                                                                              \
    X(TheFirstRarePopupHandler, TheFirstRarePopup, "TheFirstRarePopup", "TheFirstRarePopup")           \
    X(WellcomeNewbiePopupHandler, WellcomeNewbiePopup, "WellcomeNewbiePopup", "WellcomeNewbiePopup") \
    X(OfferLengendPackHandler, OfferLengendPack, "OfferLengendPack", "OfferLengendPack")              \
    X(CoinPackOfferHandler, CoinPackOffer, "CoinPackOffer", "CoinPackOffer")                        \
    X(RareElementalPopupHandler, RareElementalPopup, "RareElementalPopup", "RareElementalPopup")        \
    X(LegendElementalPopupHandler, LegendElementalPopup, "LegendElementalPopup", "LegendElementalPopup")  \
    X(YinYangPopupHandler, YinYangPopup, "YinYangPopup", "YinYangPopup")                          \
    X(MightyMarinePopupHandler, MightyMarinePopup, "MightyMarinePopup", "MightyMarinePopup")           \
    X(VurozurazOfferHandler, VurozurazOffer, "VurozurazOffer", "VurozurazOffer")                    \
    X(FirstDiamondGiftHandler, FirstDiamondGift, "FirstDiamondGift", "FirstDiamondGift")            \
    X(DiamondPackOfferHandler, DiamondPackOffer, "DiamondPackOffer", "DiamondPackOffer")            \
    X(ChoseBladeSnowBallHandler, ChoseBladeSnowBall, "ChoseBladeSnowBall", "ChoseBladeSnowBall")    \
    X(MegaPopupHandler, MegaPopup, "MegaPopup", "MegaPopup")                                        \
    X(MermaidMessageHandler, MermaidMessage, "MermaidMessage", "MermaidMessage")                    \
    X(IAPNoAdsBonusHandler, IAPNoAdsBonusPopup, "IAPNoAdsBonusPopup", "IAPNoAdsBonusPopup")                  \
    X(DailyCollectCoinHandler, DailyCollectCoinPopup, "DailyCollectCoinPopup", "DailyCollectCoinPopup")      \
    X(CoinCollectSuccessHandler, CoinCollectSuccessPopup, "CoinCollectSuccessPopup", "CoinCollectSuccessPopup") \
    X(IAPNoAdsConfirmHandler, IAPNoAdsConfirmPopup, "IAPNoAdsConfirm", "IAPNoAdsConfirm")                 \
    X(SnowMiraclePopupHandler, SnowMiraclePopup, "SnowMiraclePopup", "SnowMiraclePopup")            \
    X(ArmsOfGodPopupHandler, ArmsOfGodPopup, "ArmsOfGodPopup", "ArmsOfGodPopup")                    \
    X(DeepBeastPopupHandler, DeepBeastPopup, "DeepBeastPopup", "DeepBeastPopup")                    \
    X(ReviveCharmPopupHandler, ReviveCharmPopup, "ReviveCharmPopup", "ReviveCharmPopup")            \
    X(ReviveCharmTrialHandler, ReviveCharmTrial, "ReviveCharmTrial", "ReviveCharmTrial")            \
    X(TryAndOfferHandler, TryAndOffer, "TryAndOffer", "TryAndOffer")                                \
    X(OfferUpgradeBladeHandler, OfferUpgradeBlade, "OfferUpgradeBlade", "OfferUpgradeBlade")

// Applies the handler macro to the rows above, so it has to stay below the list's definition and
// needs no edit when a row is added.
GFRAMEWORK_VIEW_HANDLERS(OFFER_VIEWS)
