#pragma once
// The offer scheduler, a scene manager of the menu scene: the chain of pack offers
// that follows a match (one at most per result screen, from the fourth counted
// match on, never after a match that filled the road bar, each pack once per saved
// document), and the one-off popups the home and result screens queue: the newbie
// pack, the special fish offer, the relic weapon chooser and the Mid-Autumn gift.
// A popup whose view is not in the build is never asked for (the queue would wait
// behind it for good), and its once-flag stays clear so it is still due later.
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

    // The further checks: the first-rare pack on its road step, the revive charm
    // after its trial, the Mid-Autumn welcome once the pass has a level, and the
    // relic map's blade check that Play reads (isCanPlayGame). The snow miracle,
    // deep beast, arms of god, yin-yang, mighty marine, dragon blade and waiting-item
    // checks offer nothing: those packs come through the chain or their own screens.
    void ShowFirstRarePopup();
    void ShowReviveCharmPopup();
    void ShowWelcomeMidAutumn();
    void PopupCheckBladeMapRelic();
    void ShowSnowMiraclePopup() {}
    void ShowDeepBeastPopup() {}
    void ShowArmsOfGodPopup() {}
    void ShowYinYangPopup() {}
    void ShowMightyMarinePopup() {}
    void ShowOfferBuyDragonBlade() {}
    void CheckShowTutorialItemWaiting() {}

    // The chain's packs and their popups, in order.
    struct ChainEntry {
        const char* pack;
        int view;
    };
    static const std::vector<ChainEntry>& Chain();
};
