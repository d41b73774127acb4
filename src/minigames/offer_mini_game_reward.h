#pragma once
// The mini game's reward, after a win or a skip: the fish, blade or trail won,
// claimed for one video (the item is added and chosen, and the player goes home),
// bought as its pack where the reward is sold, or shown as owned. Closing goes home.
#include "data/content_enums.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
class ParticleSystem;
}  // namespace engine
class FishRenderTexture;

class OfferMiniGameReward : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::string RewardID;
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };

    engine::Ref<engine::Label> txtUnlocked, txtDescription, pricePackText;
    engine::Ref<engine::Image> imgItem;
    engine::Ref<engine::Object> btnClaim, btnBuy, btnOwned;
    engine::Ref<FishRenderTexture> FishRender;
    engine::Ref<engine::ParticleSystem> particleEffect;
    std::optional<Data> data;
    ItemType rewardType = ItemType::None;
    float TimeIntervalEffect = 1;
    float cooldownEffect = 0;
    std::string idIAP;
    bool isItemHasUnlocked = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnEndHidding() override;
    void Update() override;

    void CallbackFinishAnim();
    // Buy for "muscle", Claim for any other reward.
    void ButtonControl();
    void OnClickAdsReward();
    void OnclickBuy();
    void OnClickClose();

    // What this showing has done, for tests and the playtest's dump.
    bool Claimed() const { return claimed_; }
    bool Closing() const { return closing_; }

private:
    engine::Routine DelayedFinishAnim();
    void OnVideoDone(bool success);
    engine::RoutineHandle finishAnim_;
    bool claimed_ = false;       // the reward of this showing has been granted
    bool videoPending_ = false;  // a video was asked for and has not answered
    bool buying_ = false;
    bool closing_ = false;
    bool goneHome_ = false;
};

class CallbackOfferMiniGameReward : public engine::Component {
public:
    engine::Ref<OfferMiniGameReward> Root;
    void CallBackAnimFinish();
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
