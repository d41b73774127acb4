#pragma once
// The offer scheduler, a scene manager of the menu scene: the chain of pack offers
// that follows a match (one at most per result screen, from the fourth counted
// match on, never after a match that filled the road bar, each pack once per saved
// document), and the one-off popups the home and result screens queue: the newbie
// pack, the special fish offer, the relic weapon chooser and the Mid-Autumn gift.
#include "framework/singleton/singleton_mono.h"

#include <vector>

class PopupManager : public SingletonMono<PopupManager> {
public:
    GFRAMEWORK_TYPE_NAME(PopupManager)

    // Matches started since the last chain offer (tutorial matches don't count).
    int playGameCount = 0;
    // The chain's pick of the current check.
    std::vector<int> listPopupNeedShow;
    // The newbie pack was queued on the home screen in this run.
    bool isShowNewbiePopup = false;
    bool isCanPlayGame = false;

    bool WantsUpdate() const override { return false; }

    // The match driver's count: one more at every match start outside the tutorial.
    void CountMatchStart();

    // The chain, in the order the result screens call it.
    void CheckAllPackageIsPurchasedAndShowed();
    void ShowPopUpPriority();

    // The one-off popups.
    void ShowWelcomeNewbieInEndGame();
    void ShowWelcomeNewbieInHome();
    void ShowOfferBuyVurozuraz();
    // The match driver's end of every match, however it ends: the Vurozuraz trial
    // lasts one match, so the player's own fish comes back now, and the offer is
    // owed to the result screen that follows (a later match's screen owes none).
    void EndTrialVurozuraz();
    bool isOfferVurozurazDue = false;
    void CheckPopUpTutorialRelic();
    void GiftEndMidAutumn();

    // The chain's packs and their popups, in order.
    struct ChainEntry {
        const char* pack;
        int view;
    };
    static const std::vector<ChainEntry>& Chain();
};
