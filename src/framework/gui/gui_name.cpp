#include "framework/gui/gui_name.h"

#include <array>

namespace GFramework::GUI {
namespace {
constexpr std::array<std::string_view, GUIName::Count> kNames = {
    "GUI_LoadingHandler",
    "",
    "GUI_EndGameHandler",
    "GUI_ChoseFishHandler",
    "GUI_PauseGameHandler",
    "GUI_RandomNationalityHandler",
    "GUI_RatingHandler",
    "GUI_TryAndOfferHandler",
    "GUI_ReviveHandler",
    "GUI_EndGameV2Handler",
    "GUI_LoadingAdsHandler",
    "GUI_ShopHandler",
    "GUI_HomeHandler",
    "GUI_OfferProgressionHandler",
    "GUI_MapOceanHandler",
    "GUI_IAPNoAdsConfirmHandler",
    "GUI_NpcTutorialHandler",
    "GUI_IAPNoAdsBonusHandler",
    "GUI_SettingHandler",
    "GUI_EndGameEndlessHandler",
    "GUI_BonusMiniFishHandler",
    "GUI_EndlessTutorialHandler",
    "GUI_LeaderboardHandler",
    "GUI_ChangeLanguageHandler",
    "GUI_QuitGameHandler",
    "GUI_LobbyHandler",
    "GUI_RoomHandler",
    "GUI_WaitingToPlayHandler",
    "GUI_OnlineTutorialHandler",
    "GUI_ChangeRegionHandler",
    "GUI_RequestNotificationHandler",
    "GUI_DailyCollectCoinHandler",
    "GUI_CoinCollectSuccessHandler",
    "GUI_MessagePopupHandler",
    "GUI_ChristmasEventHandler",
    "GUI_ChristmasTicketPopupHandler",
    "GUI_ChristmasHappyPopupHandler",
    "GUI_BuyIAPSuccessPopupHandler",
    "GUI_OfferEnergyHandler",
    "GUI_TimeoutHandler",
    "GUI_LuckydrawHandler",
    "GUI_OfferPlayMiniGameHandler",
    "GUI_OfferMiniGameRewardHandler",
    "GUI_OfferRetryMiniGameHandler",
    "GUI_TheFirstRarePopupHandler",
    "GUI_WellcomeNewbiePopupHandler",
    "GUI_MermaidMessageHandler",
    "GUI_OfferLengendPackHandler",
    "GUI_MegaPopupHandler",
    "GUI_CoinPackOfferHandler",
    "GUI_RareElementalPopupHandler",
    "GUI_LegendElementalPopupHandler",
    "GUI_DeepBeastPopupHandler",
    "GUI_ArmsOfGodPopupHandler",
    "GUI_SnowMiraclePopupHandler",
    "GUI_YinYangPopupHandler",
    "GUI_MightyMarinePopupHandler",
    "GUI_OnlineOfferPopupHandler",
    "GUI_ReviveCharmTrialHandler",
    "GUI_ReviveCharmPopupHandler",
    "GUI_WelcomeMidAntumnHandler",
    "GUI_MidAutumnEventHandler",
    "GUI_MidAutumnTicketPopupHandler",
    "GUI_VurozurazOfferHandler",
    "GUI_TutorialCoinHandler",
    "GUI_MapRelicMessageHandler",
    "GUI_OfferLegendWeaponHandler",
    "GUI_FirstDiamondGiftHandler",
    "GUI_DiamondPackOfferHandler",
    "GUI_EndMidAutumnHandler",
    "GUI_XmasEventHandler",
    "GUI_XmasTicketHandler",
    "GUI_ChoseBladeSnowBallHandler",
    "GUI_SnowBallTutorialHandler",
    "GUI_BattlePassXmasTutorialHandler",
    "GUI_OfferUpgradeBladeHandler",
    "GUI_TutorialTrySkinHandler",
    "GUI_TutorialItemWaitingHandler",
    "GUI_PopupReceiveItemWaitingHandler"};
}  // namespace

int GUIName::FromName(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::string_view GUIName::NameOf(int id) { return id >= 0 && id < Count ? kNames[id] : std::string_view(); }

}  // namespace GFramework::GUI
