#pragma once
// The views of the offers folder (the pack popups, the currency offers, the
// notices), one line each (see framework/gui/view_list.h): handler, class,
// guiName, view file.
#include "framework/gui/view_list.h"

#define OFFER_VIEWS(X)                                                                              \
    X(TheFirstRarePopupHandler, PackOfferPopup, "TheFirstRarePopup", "TheFirstRarePopup")           \
    X(WellcomeNewbiePopupHandler, WellcomeNewbiePopup, "WellcomeNewbiePopup", "WellcomeNewbiePopup") \
    X(OfferLengendPackHandler, PackOfferPopup, "OfferLengendPack", "OfferLengendPack")              \
    X(CoinPackOfferHandler, CoinPackOffer, "CoinPackOffer", "CoinPackOffer")                        \
    X(RareElementalPopupHandler, PackOfferPopup, "RareElementalPopup", "RareElementalPopup")        \
    X(LegendElementalPopupHandler, PackOfferPopup, "LegendElementalPopup", "LegendElementalPopup")  \
    X(YinYangPopupHandler, PackOfferPopup, "YinYangPopup", "YinYangPopup")                          \
    X(MightyMarinePopupHandler, PackOfferPopup, "MightyMarinePopup", "MightyMarinePopup")           \
    X(VurozurazOfferHandler, PackOfferPopup, "VurozurazOffer", "VurozurazOffer")                    \
    X(FirstDiamondGiftHandler, FirstDiamondGift, "FirstDiamondGift", "FirstDiamondGift")            \
    X(DiamondPackOfferHandler, DiamondPackOffer, "DiamondPackOffer", "DiamondPackOffer")            \
    X(EndMidAutumnHandler, QueuedNoticePopup, "EndMidAutumn", "EndMidAutumn")                       \
    X(ChoseBladeSnowBallHandler, ChoseBladeSnowBall, "ChoseBladeSnowBall", "ChoseBladeSnowBall")    \
    X(MegaPopupHandler, MegaPopup, "MegaPopup", "MegaPopup")                                        \
    X(MermaidMessageHandler, MermaidMessage, "MermaidMessage", "MermaidMessage")                    \
    X(IAPNoAdsConfirmHandler, IAPNoAdsConfirmPopup, "IAPNoAdsConfirm", "IAPNoAdsConfirm")                     \
    X(IAPNoAdsBonusHandler, IAPNoAdsBonusPopup, "IAPNoAdsBonusPopup", "IAPNoAdsBonusPopup")                  \
    X(DailyCollectCoinHandler, DailyCollectCoinPopup, "DailyCollectCoinPopup", "DailyCollectCoinPopup")      \
    X(CoinCollectSuccessHandler, CoinCollectSuccessPopup, "CoinCollectSuccessPopup", "CoinCollectSuccessPopup")

GFRAMEWORK_VIEW_HANDLERS(OFFER_VIEWS)
