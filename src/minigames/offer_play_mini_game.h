#pragma once
// The offer to play a mini game, opened by the result screen's road bar when it
// reaches a mini-game step: the reward the game wins (a fish swimming, or the
// blade's or trail's picture), what it is, and Play, which starts the game.
#include "data/content_enums.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"
#include "save/progression_user_info.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class Image;
class Label;
class Object;
class ParticleSystem;
}  // namespace engine
class FishRenderTexture;

class OfferPlayMiniGame : public GFramework::GUI::GUIBase {
public:
    struct Data {
        ProgressionUserInfo ProgressionInfo;
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
    };

    engine::Ref<engine::Label> txtUnlocked, txtDescription;
    engine::Ref<engine::Image> imgProgress;
    // The game's own card, as the road bar shows it.
    engine::Ref<engine::Image> imgCard;
    engine::Ref<engine::Button> btnPlayMiniGame;
    engine::Ref<FishRenderTexture> fishRd;
    engine::Ref<engine::ParticleSystem> particleEffect;
    std::optional<Data> data;
    std::string idReward;
    ItemType rewardType = ItemType::None;
    float TimeIntervalEffect = 1;
    float cooldownEffect = 0;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void Update() override;

    void CallbackFinishAnim();
    void OnCloseClick();
    void OnCLickPlayMiniGame();

private:
    engine::Routine DelayedFinishAnim();
    engine::RoutineHandle finishAnim_;
    bool playing_ = false;
};

// Relays the end of view 41's opening clip to the view.
class CallbackOfferPlayMiniGame : public engine::Component {
public:
    engine::Ref<OfferPlayMiniGame> Root;
    void CallBackAnimFinish();
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
