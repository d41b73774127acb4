#pragma once
// The reached-item offer: when the road bar fills, the reward of the passed step is
// offered here. The first step is free; later ones cost one rewarded video, or, for
// a paying player, the road price in coins or diamonds; a coin step pays its prize
// when claimed. Closing leaves the item passed but not owned, and an unclaimed coin
// prize is lost.
#include "data/content_enums.h"
#include "data/shop_item.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"
#include "save/progression_user_info.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class Binder;
class Button;
class Image;
class Label;
class Object;
class ParticleSystem;
}  // namespace engine
class StateSwitcher;

class OfferProgressionPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        ProgressionUserInfo ProgressionInfo;
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
    };
    // The button states of `vs`.
    enum State { Video = 0, Diamond = 1, Coin = 2, Claim = 3, NoButton = 4 };

    engine::Ref<engine::Label> txtUnlocked, txtDescription;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Object> btnClaim, btnBuyDiamond, btnBuyCoin, btnVideo;
    engine::Ref<engine::Label> txtPriceDiamond, txtPriceCoin;
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::Ref<StateSwitcher> vs;
    engine::Ref<engine::Animator> introAnim;
    float TimeIntervalEffect = 1;

    std::optional<Data> data;
    int diamondNeedToUnlock = 500;
    int coinNeedToUnlock = 0;
    // The reward's shop record (its kind and name); none for a coin step, a map or
    // an unknown type.
    std::optional<ShopItem> getShopItem;
    float cooldownEffect = 0;
    engine::Ref<engine::Object> fishGo, bladeGo;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnBackKeyAndroid() override {}
    void Update() override;

    void RefreshImgProgress();
    void RefreshData();
    void CreateFish(engine::Object& parent, const std::string& id);
    void CreateBlade(engine::Object& parent, const std::string& id);
    void CallbackFinishAnim();

    void OnClickClaimCoin();
    void OnClickAdsReward();
    void OnClickCoinUnlock();
    void OnClickDiamondUnlock();
    void OnClickClose();
    // Bound to the video mark beside the price; it does nothing of its own.
    void OnClickVideoAdsEvent() {}
    void UnlockItem();

    int ButtonState() const { return state_; }
    const std::string& TitleKey() const { return titleKey_; }

private:
    void SetState(int state);
    void SetClaimInteractable(bool on);
    void DestroyModels();
    void OnVideoDone(bool success, const std::string& placement);
    // False while a grant, a payment or a video of this showing is under way or done.
    bool Open() const;

    int state_ = Video;
    std::string titleKey_;
    bool granted_ = false;      // the reward of this showing has been granted
    bool accepted_ = false;     // a claim, payment or video was taken this showing
    bool videoPending_ = false; // a video was asked for and has not answered
    bool closing_ = false;
    engine::RoutineHandle finishAnim_;
    engine::Routine DelayedFinishAnim();
    engine::Routine ReleaseVideo();
};
