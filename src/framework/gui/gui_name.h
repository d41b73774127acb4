#pragma once
// The ids of every view, numbered in declaration order from the one list below;
// views are opened and closed only by these ids, and the view manager's handler
// list is indexed by them. A view in the build is declared by its line in its
// folder's view list (framework/gui/view_list.h), which names one of these ids.
#include <string>
#include <string_view>

//  X(name): the next id; RESERVED(): a number no view uses.
#define GFRAMEWORK_GUI_IDS(X, RESERVED) \
    X(GUI_LoadingHandler) \
    RESERVED() \
    X(GUI_EndGameHandler) \
    X(GUI_ChoseFishHandler) \
    X(GUI_PauseGameHandler) \
    X(GUI_RandomNationalityHandler) \
    X(GUI_RatingHandler) \
    X(GUI_TryAndOfferHandler) \
    X(GUI_ReviveHandler) \
    X(GUI_EndGameV2Handler) \
    X(GUI_LoadingAdsHandler) \
    X(GUI_ShopHandler) \
    X(GUI_HomeHandler) \
    X(GUI_OfferProgressionHandler) \
    X(GUI_MapOceanHandler) \
    X(GUI_IAPNoAdsConfirmHandler) \
    X(GUI_NpcTutorialHandler) \
    X(GUI_IAPNoAdsBonusHandler) \
    X(GUI_SettingHandler) \
    X(GUI_EndGameEndlessHandler) \
    X(GUI_BonusMiniFishHandler) \
    X(GUI_EndlessTutorialHandler) \
    X(GUI_LeaderboardHandler) \
    X(GUI_ChangeLanguageHandler) \
    X(GUI_QuitGameHandler) \
    X(GUI_LobbyHandler) \
    X(GUI_RoomHandler) \
    X(GUI_WaitingToPlayHandler) \
    X(GUI_OnlineTutorialHandler) \
    X(GUI_ChangeRegionHandler) \
    X(GUI_RequestNotificationHandler) \
    X(GUI_DailyCollectCoinHandler) \
    X(GUI_CoinCollectSuccessHandler) \
    X(GUI_MessagePopupHandler) \
    X(GUI_ChristmasEventHandler) \
    X(GUI_ChristmasTicketPopupHandler) \
    X(GUI_ChristmasHappyPopupHandler) \
    X(GUI_BuyIAPSuccessPopupHandler) \
    X(GUI_OfferEnergyHandler) \
    X(GUI_TimeoutHandler) \
    X(GUI_LuckydrawHandler) \
    X(GUI_OfferPlayMiniGameHandler) \
    X(GUI_OfferMiniGameRewardHandler) \
    X(GUI_OfferRetryMiniGameHandler) \
    X(GUI_TheFirstRarePopupHandler) \
    X(GUI_WellcomeNewbiePopupHandler) \
    X(GUI_MermaidMessageHandler) \
    X(GUI_OfferLengendPackHandler) \
    X(GUI_MegaPopupHandler) \
    X(GUI_CoinPackOfferHandler) \
    X(GUI_RareElementalPopupHandler) \
    X(GUI_LegendElementalPopupHandler) \
    X(GUI_DeepBeastPopupHandler) \
    X(GUI_ArmsOfGodPopupHandler) \
    X(GUI_SnowMiraclePopupHandler) \
    X(GUI_YinYangPopupHandler) \
    X(GUI_MightyMarinePopupHandler) \
    X(GUI_OnlineOfferPopupHandler) \
    X(GUI_ReviveCharmTrialHandler) \
    X(GUI_ReviveCharmPopupHandler) \
    X(GUI_WelcomeMidAntumnHandler) \
    X(GUI_MidAutumnEventHandler) \
    X(GUI_MidAutumnTicketPopupHandler) \
    X(GUI_VurozurazOfferHandler) \
    X(GUI_TutorialCoinHandler) \
    X(GUI_MapRelicMessageHandler) \
    X(GUI_OfferLegendWeaponHandler) \
    X(GUI_FirstDiamondGiftHandler) \
    X(GUI_DiamondPackOfferHandler) \
    X(GUI_EndMidAutumnHandler) \
    X(GUI_XmasEventHandler) \
    X(GUI_XmasTicketHandler) \
    X(GUI_ChoseBladeSnowBallHandler) \
    X(GUI_SnowBallTutorialHandler) \
    X(GUI_BattlePassXmasTutorialHandler) \
    X(GUI_OfferUpgradeBladeHandler) \
    X(GUI_TutorialTrySkinHandler) \
    X(GUI_TutorialItemWaitingHandler) \
    X(GUI_PopupReceiveItemWaitingHandler)

namespace GFramework::GUI {

namespace gui_ids {
#define GFRAMEWORK_GUI_ID_CAT2(a, b) a##b
#define GFRAMEWORK_GUI_ID_CAT(a, b) GFRAMEWORK_GUI_ID_CAT2(a, b)
#define GFRAMEWORK_GUI_ID_ORDER(name) name,
#define GFRAMEWORK_GUI_ID_SKIP() GFRAMEWORK_GUI_ID_CAT(reserved, __COUNTER__),
enum Order : int { GFRAMEWORK_GUI_IDS(GFRAMEWORK_GUI_ID_ORDER, GFRAMEWORK_GUI_ID_SKIP) kCount };
#undef GFRAMEWORK_GUI_ID_ORDER
#undef GFRAMEWORK_GUI_ID_SKIP
}  // namespace gui_ids

struct GUIName {
#define GFRAMEWORK_GUI_ID_MEMBER(name) static constexpr int name = gui_ids::name;
#define GFRAMEWORK_GUI_ID_NONE()
    GFRAMEWORK_GUI_IDS(GFRAMEWORK_GUI_ID_MEMBER, GFRAMEWORK_GUI_ID_NONE)
#undef GFRAMEWORK_GUI_ID_MEMBER
#undef GFRAMEWORK_GUI_ID_NONE
    static constexpr int Count = gui_ids::kCount;

    // "GUI_LoadingHandler" -> 0; -1 for an unknown name.
    static int FromName(std::string_view name);
    // 0 -> "GUI_LoadingHandler"; empty for the reserved slot or a bad id.
    static std::string_view NameOf(int id);
};

// The numbers are stored in files and kept.
static_assert(GUIName::GUI_LoadingHandler == 0 && GUIName::GUI_EndGameHandler == 2 &&
              GUIName::GUI_MessagePopupHandler == 33 && GUIName::GUI_CoinPackOfferHandler == 49 &&
              GUIName::GUI_DiamondPackOfferHandler == 68 && GUIName::GUI_PopupReceiveItemWaitingHandler == 78 &&
              GUIName::Count == 79);

}  // namespace GFramework::GUI
