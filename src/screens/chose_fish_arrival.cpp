// What the home screen does on arriving: before it shows, the relic chooser, the
// first-purchase gift and the pack buttons of a new day; once it has shown, the
// ocean map's tutorial, the idle coins or the welcome gifts, the banner, the
// rating prompt and the try-skin tutorial, each only when its rule holds.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/event_manager.h"
#include "save/user_data_service.h"
#include "screens/home_links.h"
#include "services/ads/ads_manager.h"
#include "services/rating_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void ChoseFish::QueueRelicChooser() { HomeLinks::CheckPopUpTutorialRelic(); }

void ChoseFish::ApplyPayUserCheck() {
    // The gift stays due until it is paid, so a tutorial that closes every view
    // before the gift shows only puts it off to the next arrival.
    HomeLinks::CheckPayUser();
}

void ChoseFish::OnEndShowing() {
    GUIBase::OnEndShowing();
    auto gui = GUIManagerBase::instance();
    if (gui && HomeLinks::OceanTutorialDue()) {
        gui->CloseAll(GUIName::GUI_ChoseFishHandler);
        HomeLinks::OpenOceanMap();
        return;
    }

    if (auto events = EventManager::instance(); events && events->HasSleepingAward()) {
        if (gui) gui->ShowGUI(GUIName::GUI_DailyCollectCoinHandler);
    } else {
        HomeLinks::ShowWelcomeNewbieInHome();
        HomeLinks::GiftEndMidAutumn();
    }

    AdsManager::Instance()->ShowBannerAds();

    const FirebaseConfig& remote = GameService::Instance()->FirebaseRemoteConfig;
    if (!remote.IsReviewing && remote.EnableRating && HomeLinks::IsShowRate()) {
        if (remote.IsDiRectRating) {
            RatingService::Instance()->Rating(remote.AppId);
            return;
        }
        HomeLinks::Queue(GUIName::GUI_RatingHandler);
        // Both ran above unless the idle coins came first: then their popups
        // follow the rating prompt.
        HomeLinks::ShowWelcomeNewbieInHome();
        HomeLinks::GiftEndMidAutumn();
    }

    // The try-skin tutorial's second step walks a new player to a free try-out.
    ShowTutorialTrySkin();
}

void ChoseFish::ShowTutorialTrySkin() {
    const UserData& data = *UserDataService::instance()->userData;
    if (data.CurrentIndexProgression != 2 || data.isShowedTutorialTrySkin) return;
    // Once queued or shown it is not asked for again.
    if (auto gui = GUIManagerBase::instance()) {
        int id = GUIName::GUI_TutorialTrySkinHandler;
        if (gui->IsShowed(id) || std::count(gui->popupQueueShowed.begin(), gui->popupQueueShowed.end(), id) ||
            std::any_of(gui->popupQueues.begin(), gui->popupQueues.end(), [id](const auto& q) { return q.Index == id; }))
            return;
    }
    HomeLinks::Queue(GUIName::GUI_TutorialTrySkinHandler);
}
