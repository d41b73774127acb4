#pragma once
// The result screen of every timed match, in its first form: the win or game-over
// banner, the player's place and kills, and the ways on. Retry stays usable from
// the first frame (it sits outside the head block, which stays hidden until the
// road bar exists); Home shows once no tutorial match is left and Shop after the
// last one. Home and Shop act once; Retry acts once per showing.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace engine

class EndGameV2 : public GFramework::GUI::GUIBase {
public:
    struct Data {
        bool IsWin = false;
        engine::Callback<> OnHome;
        engine::Callback<> OnRetry;
        engine::Callback<> OnShop;
        engine::Callback<> OnShowRevideCharm;
    };
    static constexpr double IntroSeconds = 0.6;

    engine::Ref<engine::CanvasGroup> UserInputCanvas;
    engine::Ref<engine::Label> retryTxt;
    engine::Ref<engine::Object> iap_NoAds, btnPlay, homeGo, shopGo, winGo, gameoverGo;
    engine::Ref<engine::Object> NewbieButtonEffect, reviveButton, InstanceBuyGo, NativeAdGo, itemClone;
    // The road bar's head block; hidden until the bar is built.
    engine::Ref<engine::Object> FishHeadContent;
    engine::Ref<engine::Label> rankText;
    // The match's fish, as a still picture.
    engine::Ref<engine::Image> playerFishImg;
    bool isFinishAnimEndgame = false;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void FinishAnimBeginEndgame();
    // The queue of tutorials and offers after the bar: none of its views exists yet.
    void CheckShowIAPPopup();

    void OnClickHome();
    void OnClickPlayAgain();
    void OnClickShop();
    void OnClickNoAds();

private:
    engine::Routine PlayIntro();
    void FadeIn(engine::CanvasGroup* group);
    void ShowResultNumbers();

    bool retried_ = false;
    engine::RoutineHandle intro_;
};
