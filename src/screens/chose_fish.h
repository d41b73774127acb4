#pragma once
// The home screen: the player's level and name, the balances, the fish carousel
// with the selected blade, Play or the try-skin play, the unlock hints, and a
// button for every place the player can go from here. On arrival it runs the
// sequence of tutorials, gifts and prompts. Buttons whose destination does not
// exist in this build stay hidden.
#include "data/blade_data.h"
#include "data/fish_data.h"
#include "data/trail_data.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <string>
#include <vector>

class FishRenderTexture;
class LocalizedTextEvent;
class Message;
class NotificationIcon;

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class ChoseFish : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    // The items the shop cells mark as chosen; an empty one fills from the saved
    // selection when read. Writers assign through the returned reference.
    static std::string& LastSelectFishAssetID();
    static std::string& LastSelectBladeAssetID();
    static std::string& LastSelectTrailAssetID();

    std::vector<FishData> fishDataList;
    std::vector<BladeData> bladeDataList;
    std::vector<TrailData> trailDataList;
    // The carousel, each fish once, and the position shown.
    std::vector<std::string> listFishIdTrySkin;
    int fishIndex = 0;
    // The blade of the next match started here: taken at each refresh of the
    // screen, so one equipped since then waits for the next showing.
    std::string bladeId;
    int countListFishUnlockByVideoAds = 0;
    int countListFishUnlockByCoin = 0;
    int countListBladeUnlockByVideoAds = 0;
    int countListBladeUnlockByCoin = 0;
    bool isFishPlayable = false;
    bool isBladePlayable = false;
    bool isHaveItemReceive = false;
    double timeoutLeft = 0;
    // The booster expiry label's localized text, once the label has been found to carry one.
    engine::Ref<LocalizedTextEvent> expireTimeLocalizedText;

    // Elements.
    engine::Ref<engine::Object> btnPlay, btnPlayGroup, btnPlayTrySkin;
    engine::Ref<engine::Object> FishRender, tagGroup, tagRare, tagLegend;
    engine::Ref<NotificationIcon> fishNoti, bladeNoti;
    engine::Ref<engine::Object> fishCanUnlock, bladeCanUnlock, NativeAdGo;
    engine::Ref<engine::Label> YourNameInput, txtRank;
    engine::Ref<engine::Object> MapButton, LeagueButton, PlayOnlineGO, btnSetting, topRightFunction;
    engine::Ref<engine::Object> iap_NoAds, iapShopIcon, NewbieButtonEffect, MegaButton, xmasIcon;
    engine::Ref<engine::Object> vurozurazBannerButton, reviveButton, btnReceiveItemWaiting, textItemNotReady;
    engine::Ref<engine::Object> TxtX2HeadExpire, noInternetGo, PopupUnlock;
    engine::Ref<engine::Object> btnShopFish, btnShopBlade, btnShop, btnCoinPlus, btnDiamondPlus;
    engine::Ref<engine::Object> ChristmasButton, MidAutumnButton, HelloChristmasButton, NewbieDiscountButton;
    engine::Ref<engine::Object> btnNextSkin, btnPreSkin;
    // The loadout: the model node and the live fish under it.
    engine::Ref<engine::Object> FishModel;
    engine::Ref<FishRenderTexture> FishPreview;
    // The can-unlock card's live cell, made from the shop's cell template.
    engine::Ref<engine::Object> canUnlockCell;

    void Bind(engine::Binder& bind);

    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void RefreshScreen();
    void OnUpdateShopItem(const Message& message);

    // The carousel, the try-skin play and the unlock hints.
    void RefreshFishRender();
    void CheckTag(const std::string& fishId);
    void OnClickNextSkin();
    void OnClickPreSkin();
    void OnClickPlayTrySkin();
    void OnSuccessVideoAdsTrySkin(bool isSuccess, const std::string& error);
    void CheckItemCanUnlock();
    void ShowFishCanUnlock(const std::string& fishId);
    void ShowBladeCanUnlock(const std::string& id);
    void HideCanUnlock();
    void RefreshListNotifyUnlocked();
    // The fish the carousel shows now (empty while it is empty).
    std::string CurrentCarouselFish() const;

    // Buttons.
    void OnPlayClicked();
    void PlayGame();
    // The shop on a tab: 0 fish, 1 blade, 2 packs, 3 trail; a negative tab only clicks.
    void OnClickOpenShop(int tab);
    void OnClickOpenShopFish() { OnClickOpenShop(0); }
    void OnClickOpenShopBlade() { OnClickOpenShop(1); }
    void OnClickOpenShopPacks() { OnClickOpenShop(2); }
    void OnClickCloseShop();
    void OnMapOceanClicked();
    void OnClickSetting();
    void OnClickLeaderboard();
    void OnClickChristmas();
    void OnClickMidAutumnBanner();
    void OnclickHelloChrismasDiscount();
    void OnNewbiePackClicked();
    void OnNewbieDiscountPackClicked();
    void OnClickMegaBtn();
    void OnClickCoinPlus();
    void OnClickDiamondPlus();
    void OnClickReviveCharmIcon();
    void OnClickXmasIcon();
    void OnClickVurozurazBanner();
    void OnClickShowPopUpItem();
    // The end of editing the name field.
    void OnFishNameFisnishEdit(const std::string& text);
    // The pencil beside the name: puts the name field in editing.
    void OnClickEditFishName();
    void OnClickDisconnect();
    void OnClickNoAds();

    // Operations that the show and button flows do not call.
    void ShowTutorialTrySkin();
    void ExPireX2Head();
    void ShowReviveCharmButton();
    void CheckAndShowMegaPack();
    void CheckShowIAPPopup();
    void OpenCheckUnlockPopup();
    // The coordinator's offers, by the same names.
    void ShowLegendPack();
    void ShowMegaPack();
    void ShowMermaidMessage();
    void ShowRareElementalPack();
    void ShowLegendElementalPack();
    // The social login's answer: without success the login button shows.
    void CheckUserData(bool isSuccess);
    // Kept for the view file; they do nothing.
    void ShowWaitingItemEffect() {}
    void CheckNativeAd() {}
    void OnClickFBLogin() {}

private:
    void ShowRank();
    void QueueRelicChooser();
    void ApplyNoAdsRule();
    void ApplyPayUserCheck();
    void ApplyNewDayRule();
    void ShowCarouselFish();
    void ShowCard(bool fish, const std::string& id);
    // Hides every button whose destination view is not part of this build.
    void HideUnbuiltDestinations();
    static void SetShown(const engine::Ref<engine::Object>& element, bool shown);

    engine::CallbackId shopItemSubscription_ = 0;
};
