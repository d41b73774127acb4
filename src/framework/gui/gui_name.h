#pragma once
// The ids of every view, numbered in declaration order; views are opened and
// closed only by these ids, and the view manager's handler list is indexed by them.
#include <string>
#include <string_view>

namespace GFramework::GUI {

struct GUIName {
    static constexpr int GUI_LoadingHandler = 0;
    // 1: reserved
    static constexpr int GUI_EndGameHandler = 2;
    static constexpr int GUI_ChoseFishHandler = 3;
    static constexpr int GUI_PauseGameHandler = 4;
    static constexpr int GUI_RandomNationalityHandler = 5;
    static constexpr int GUI_RatingHandler = 6;
    static constexpr int GUI_TryAndOfferHandler = 7;
    static constexpr int GUI_ReviveHandler = 8;
    static constexpr int GUI_EndGameV2Handler = 9;
    static constexpr int GUI_LoadingAdsHandler = 10;
    static constexpr int GUI_ShopHandler = 11;
    static constexpr int GUI_HomeHandler = 12;
    static constexpr int GUI_OfferProgressionHandler = 13;
    static constexpr int GUI_MapOceanHandler = 14;
    static constexpr int GUI_IAPNoAdsConfirmHandler = 15;
    static constexpr int GUI_NpcTutorialHandler = 16;
    static constexpr int GUI_IAPNoAdsBonusHandler = 17;
    static constexpr int GUI_SettingHandler = 18;
    static constexpr int GUI_EndGameEndlessHandler = 19;
    static constexpr int GUI_BonusMiniFishHandler = 20;
    static constexpr int GUI_EndlessTutorialHandler = 21;
    static constexpr int GUI_LeaderboardHandler = 22;
    static constexpr int GUI_ChangeLanguageHandler = 23;
    static constexpr int GUI_QuitGameHandler = 24;
    static constexpr int GUI_LobbyHandler = 25;
    static constexpr int GUI_RoomHandler = 26;
    static constexpr int GUI_WaitingToPlayHandler = 27;
    static constexpr int GUI_OnlineTutorialHandler = 28;
    static constexpr int GUI_ChangeRegionHandler = 29;
    static constexpr int GUI_RequestNotificationHandler = 30;
    static constexpr int GUI_DailyCollectCoinHandler = 31;
    static constexpr int GUI_CoinCollectSuccessHandler = 32;
    static constexpr int GUI_MessagePopupHandler = 33;
    static constexpr int GUI_ChristmasEventHandler = 34;
    static constexpr int GUI_ChristmasTicketPopupHandler = 35;
    static constexpr int GUI_ChristmasHappyPopupHandler = 36;
    static constexpr int GUI_BuyIAPSuccessPopupHandler = 37;
    static constexpr int GUI_OfferEnergyHandler = 38;
    static constexpr int GUI_TimeoutHandler = 39;
    static constexpr int GUI_LuckydrawHandler = 40;
    static constexpr int GUI_OfferPlayMiniGameHandler = 41;
    static constexpr int GUI_OfferMiniGameRewardHandler = 42;
    static constexpr int GUI_OfferRetryMiniGameHandler = 43;
    static constexpr int GUI_TheFirstRarePopupHandler = 44;
    static constexpr int GUI_WellcomeNewbiePopupHandler = 45;
    static constexpr int GUI_MermaidMessageHandler = 46;
    static constexpr int GUI_OfferLengendPackHandler = 47;
    static constexpr int GUI_MegaPopupHandler = 48;
    static constexpr int GUI_CoinPackOfferHandler = 49;
    static constexpr int GUI_RareElementalPopupHandler = 50;
    static constexpr int GUI_LegendElementalPopupHandler = 51;
    static constexpr int GUI_DeepBeastPopupHandler = 52;
    static constexpr int GUI_ArmsOfGodPopupHandler = 53;
    static constexpr int GUI_SnowMiraclePopupHandler = 54;
    static constexpr int GUI_YinYangPopupHandler = 55;
    static constexpr int GUI_MightyMarinePopupHandler = 56;
    static constexpr int GUI_OnlineOfferPopupHandler = 57;
    static constexpr int GUI_ReviveCharmTrialHandler = 58;
    static constexpr int GUI_ReviveCharmPopupHandler = 59;
    static constexpr int GUI_WelcomeMidAntumnHandler = 60;
    static constexpr int GUI_MidAutumnEventHandler = 61;
    static constexpr int GUI_MidAutumnTicketPopupHandler = 62;
    static constexpr int GUI_VurozurazOfferHandler = 63;
    static constexpr int GUI_TutorialCoinHandler = 64;
    static constexpr int GUI_MapRelicMessageHandler = 65;
    static constexpr int GUI_OfferLegendWeaponHandler = 66;
    static constexpr int GUI_FirstDiamondGiftHandler = 67;
    static constexpr int GUI_DiamondPackOfferHandler = 68;
    static constexpr int GUI_EndMidAutumnHandler = 69;
    static constexpr int GUI_XmasEventHandler = 70;
    static constexpr int GUI_XmasTicketHandler = 71;
    static constexpr int GUI_ChoseBladeSnowBallHandler = 72;
    static constexpr int GUI_SnowBallTutorialHandler = 73;
    static constexpr int GUI_BattlePassXmasTutorialHandler = 74;
    static constexpr int GUI_OfferUpgradeBladeHandler = 75;
    static constexpr int GUI_TutorialTrySkinHandler = 76;
    static constexpr int GUI_TutorialItemWaitingHandler = 77;
    static constexpr int GUI_PopupReceiveItemWaitingHandler = 78;
    static constexpr int Count = 79;

    // "GUI_LoadingHandler" -> 0; -1 for an unknown name.
    static int FromName(std::string_view name);
    // 0 -> "GUI_LoadingHandler"; empty for the reserved slot or a bad id.
    static std::string_view NameOf(int id);
};

}  // namespace GFramework::GUI
