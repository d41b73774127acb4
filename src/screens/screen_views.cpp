/*
 * Registers the views of the screens and fills in the OfferScreens hooks, through which offer code
 * reaches the shop, home and result screens without knowing their classes. Each hook looks up the
 * view manager and the screen when it is called, not when it is installed, so linking needs
 * neither to exist yet. Where the manager or a looked-up screen is absent, the hook does nothing,
 * and the two play hooks report it.
 */
#include "screens/screen_views.h"

#include "offers/offer_screens.h"
#include "screens/change_language.h"
#include "screens/chose_fish.h"
#include "screens/end_game_gui.h"
#include "screens/end_game_v2.h"
#include "screens/christmas/xmas_pass_views.h"
#include "screens/endless/endless_views.h"
#include "screens/midautumn/mid_autumn_views.h"
#include "screens/xmas_track/xmas_track_views.h"
#include "screens/lucky_draw/lucky_draw_views.h"
#include "screens/waiting_items/waiting_item_views.h"
#include "screens/leaderboard/leaderboard_views.h"
#include "screens/npc_tutorial.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/map_relic_message.h"
#include "screens/ocean/offer_legend_weapon.h"
#include "screens/offer_progression_popup.h"
#include "screens/online_offer_popup.h"
#include "screens/online_tutorial_popup.h"
#include "screens/pause_game.h"
#include "screens/quit_game_popup.h"
#include "screens/random_nationality.h"
#include "screens/rating.h"
#include "screens/request_notification_popup.h"
#include "screens/revive_popup.h"
#include "screens/setting_popup.h"
#include "screens/shop/shop_screen.h"
#include "screens/snow_ball_tutorial.h"
#include "screens/tutorial_coin.h"
#include "screens/tutorial_try_skin.h"

void RegisterScreenViews() {
    // Expands the list in the header into registrations, so a new view of that list needs its
    // header included above but no line here. The groups below bring their own lists.
    GFRAMEWORK_REGISTER_VIEWS(SCREEN_VIEWS)
    RegisterEndlessViews();
    RegisterLeaderboardViews();
    RegisterXmasPassViews();
    RegisterMidAutumnViews();
    RegisterXmasTrackViews();
    RegisterLuckyDrawViews();
    RegisterWaitingItemViews();
}

void LinkOffersToScreens() {
    OfferScreens::openShopPacks = [] {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        if (!gui) return;
        // Opens on the packs tab with an empty callback for the way home.
        const ShopScreen::Data packs{ShopScreen::PackTab, {}};
        // A shop already built is shown again on its packs tab (its subscriptions
        // stay single); otherwise the view manager builds and shows it.
        if (auto* shop = gui->GetGUI<ShopScreen>(GFramework::GUI::GUIName::GUI_ShopHandler))
            shop->Show({packs});
        else
            gui->ShowGUI(GFramework::GUI::GUIName::GUI_ShopHandler, {packs});
    };
    // The type is matched by its exact text, and whatever is neither "fish" nor "blade" counts as
    // a trail, so a new item type needs its own branch here.
    OfferScreens::showOnHome = [](const std::string& type, const std::string& id) {
        if (type == "fish") ChoseFish::LastSelectFishAssetID() = id;
        else if (type == "blade") ChoseFish::LastSelectBladeAssetID() = id;
        else ChoseFish::LastSelectTrailAssetID() = id;
    };
    OfferScreens::closeReachedItemOffer = [] {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        auto* offer = gui ? gui->GetGUI<OfferProgressionPopup>(GFramework::GUI::GUIName::GUI_OfferProgressionHandler)
                          : nullptr;
        // Goes through the popup's own close handler instead of hiding the view, so the same steps
        // run as for a press on its close button.
        if (offer) offer->OnClickClose();
    };
    // Unlike openShopPacks, this goes through the view manager even when the shop is already
    // built. The callback is moved into the data, since the hook has no further use for it.
    OfferScreens::openShop = [](int tab, engine::Callback<> onHome) {
        if (auto gui = GFramework::GUI::GUIManagerBase::instance())
            gui->ShowGUI(GFramework::GUI::GUIName::GUI_ShopHandler, {ShopScreen::Data{tab, std::move(onHome)}});
    };
    // Refreshes only a home screen that is already there; it does not open one.
    OfferScreens::refreshHome = [] {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        if (auto* home = gui ? gui->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler) : nullptr)
            home->RefreshScreen();
    };
    OfferScreens::playAgainFromResults = [] {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        auto* results = gui ? gui->GetGUI<EndGameV2>(GFramework::GUI::GUIName::GUI_EndGameV2Handler) : nullptr;
        if (results) results->OnClickPlayAgain();
        // True means the result screen was there and took the press, not that a match has begun.
        // The caller can use false to try another way, such as playFromHome.
        return results != nullptr;
    };
    OfferScreens::playFromHome = [] {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        auto* home = gui ? gui->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler) : nullptr;
        if (home) home->OnPlayClicked();
        return home != nullptr;
    };
}
