#pragma once
// The home screen: the player's level and name, the balances, the selected fish
// with its blade and trail, Play, and a button for every place the player can go
// from here. Buttons whose destination does not exist in this build stay hidden.
#include "data/blade_data.h"
#include "data/fish_data.h"
#include "data/trail_data.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <string>
#include <vector>

class FishRenderTexture;
class Message;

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
    std::vector<std::string> listFishIdTrySkin;
    int fishIndex = 0;
    std::string bladeId;
    int countListFishUnlockByVideoAds = 0;
    int countListFishUnlockByCoin = 0;
    int countListBladeUnlockByVideoAds = 0;
    int countListBladeUnlockByCoin = 0;
    bool isFishPlayable = false;
    bool isBladePlayable = false;
    double timeoutLeft = 0;

    // Elements.
    engine::Ref<engine::Object> btnPlay, btnPlayGroup, btnPlayTrySkin;
    engine::Ref<engine::Object> FishRender, tagGroup, tagRare, tagLegend;
    engine::Ref<engine::Object> fishNoti, bladeNoti, fishCanUnlock, bladeCanUnlock, NativeAdGo;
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

    void Bind(engine::Binder& bind);

    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void RefreshScreen();
    void RefreshFishRender();
    void CheckTag(const std::string& fishId);
    void OnUpdateShopItem(const Message& message);

    // Buttons.
    void OnPlayClicked();
    void PlayGame();
    void OnClickSetting();
    void OnClickLeaderboard();
    void OnClickChristmas();
    void OnClickMidAutumnBanner();
    void OnclickHelloChrismasDiscount();
    void OnClickMegaBtn();
    void OnClickCoinPlus();
    void OnClickDiamondPlus();
    void OnClickReviveCharmIcon();
    void OnClickXmasIcon();
    void OnClickVurozurazBanner();
    void OnNewbiePackClicked();
    void OnNewbieDiscountPackClicked();
    // The end of editing the name field.
    void OnFishNameFisnishEdit(const std::string& text);

private:
    void ShowRankAndName();
    void ApplyNoAdsRule();
    // Hides every button whose destination view is not part of this build.
    void HideUnbuiltDestinations();
    static void SetShown(const engine::Ref<engine::Object>& element, bool shown);

    engine::CallbackId shopItemSubscription_ = 0;
};
