#pragma once
// The path puzzle's overlay: the scores above the nodes and the fish, the coin
// balance, the in-game Skip, and the win and lose panels that hand over to the
// shell's reward and retry popups. The tutorial overlay is its one-step guide.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class UIMiniGame1 : public engine::Component {
public:
    static constexpr double PanelSeconds = 2.5;

    engine::Ref<engine::Object> WinGo, LoseGo, SkipButton, NodeLabels;
    engine::Ref<engine::Label> PlayerScore, CoinText;
    engine::RoutineHandle winEffect, loseEffect;

    void Bind(engine::Binder& bind);
    void OnFirstFrame() override;
    void Update() override;

    void StarWinEffect();
    void StarLoseEffect();
    void OnSkipClicked();
    void OnClickHome();
    void CancelSkip();
    void RefreshCoins();

    // Whether Skip, a win or a loss has already handed over to a popup.
    bool HandedOver() const { return handedOver_; }

private:
    engine::Routine IWin();
    engine::Routine ILose();
    bool handedOver_ = false;
    bool home_ = false;
};

class UITutorialMinigame1 : public engine::Component {
public:
    engine::Ref<engine::Object> step1;

    void Bind(engine::Binder& bind);
    void OnClickTutorial();
    void SetShown(bool shown);
    bool Showing() const;
    bool WantsUpdate() const override { return false; }
};
