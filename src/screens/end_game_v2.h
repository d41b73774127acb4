#pragma once
// The result screen of every timed match: the win or game-over banner, the player's
// fish with the heads it collected, the road bar that replays the match's payment,
// and the ways on (Home, Retry or New game, Shop). Its intro animation locks the
// buttons until it ends; when the bar has finished, the screen queues its tutorials
// and offers one after the other. Retry stays usable from the first frame through a
// second button outside the bar, for showings where the bar is hidden. Home and
// Shop act once; Retry acts once per showing.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <vector>

namespace engine {
class Animator;
class Binder;
class CanvasGroup;
class Label;
class Object;
}  // namespace engine
class CallbackAnimEndGameV2;
class GUI_ContentProgression;
class GUI_WaitingUnlockItem;
class InstantUnlock;
class SwitchProgressionXmas;

class EndGameV2 : public GFramework::GUI::GUIBase {
public:
    struct Data {
        bool IsWin = false;
        engine::Callback<> OnHome;
        engine::Callback<> OnRetry;
        engine::Callback<> OnShop;
        engine::Callback<> OnShowRevideCharm;
    };

    engine::Ref<engine::CanvasGroup> UserInputCanvas;
    engine::Ref<engine::Label> retryTxt, retryTxt2;
    engine::Ref<engine::Object> iap_NoAds, btnPlay, homeGo, shopGo, winGo, gameoverGo;
    engine::Ref<engine::Object> NewbieButtonEffect, reviveButton, InstanceBuyGo, NativeAdGo, itemClone;
    // Side doors to the events and packs; each shows only while its view is part of the game.
    engine::Ref<engine::Object> christmasGo, MidAutumnIconButton, NewbieButton, switchBtnXmas, NoSlotEffect;
    engine::Ref<engine::Object> ScrollViewItemWaiting, progressDefault;
    std::vector<engine::Ref<GUI_WaitingUnlockItem>> listItemWaitingUnlock;
    engine::Ref<InstantUnlock> InstUnlock;
    engine::Ref<SwitchProgressionXmas> SwitchProgression;
    engine::Ref<GUI_ContentProgression> ContentProgression;
    engine::Ref<engine::Animator> EndgameAnimController, AnimInstant;
    engine::Ref<CallbackAnimEndGameV2> EndgameCallback;
    bool isFinishAnimEndgame = false;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    // The endless result screen builds on this one and changes these four.
    virtual void FinishAnimBeginEndgame();
    // The tutorials and offers after the bar, queued in their fixed order.
    virtual void CheckShowIAPPopup();

    void OnClickHome();
    virtual void OnClickPlayAgain();
    void OnClickShop();
    void OnClickNoAds();
    void OnClickSetting();
    virtual void OnMapOceanClicked();
    void OnChrismasEventClicked();
    void OnClickMidAutumn();
    void OnNewbiePackClicked();
    void OnNewbieDiscountPackClicked();
    void OnClickReviveCharmIcon();
    // A video for the revive; the match is over when this screen shows, so a
    // watched video only thanks the player. The screen carries no button for it.
    void OnClickRevive();

    // Hooks for the screen's clips and elements; nothing in the screen's own flow calls them.
    void ShowMermaidMessage();
    void ShowLegendPack();
    void ShowMegaPack();
    void ShowRareElementalPack();
    void ShowLegendElementalPack();
    void ShowNewbieDiscountPack();
    void ShowTutorialTrySkin();
    void ShowReviveCharmButton();
    // Makes the default progress panel fully visible and usable again at once.
    void OpacityProgressXmas();
    // The Christmas pass's switch, once the bar is done, while the pass is fed.
    void ShowPassSwitch();
    // Moves the empty cards of the waiting list behind the filled ones.
    void SortItemWaiting();

private:
    void FadeIn(engine::CanvasGroup* group);
    void ShowBlocks();
    void ShowSideDoors(int session);
    void StartIntro(bool withBar);

    bool retried_ = false;
    bool passSwitchDue_ = false;  // the Christmas pass's switch shows once the bar is done
};
