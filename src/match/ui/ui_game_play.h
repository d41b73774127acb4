#pragma once
// The match's head-up display: points or kills, coins, the clock, the energy bar
// (and the ring on the rush button), the snowball bar, the ruins counter, the
// steering stick and rush button, the blade-skill and pause buttons, and the
// full-screen notices. It decides nothing about the match: the match driver feeds
// it values and listens to its buttons. The pause button and the back key open
// the pause popup through one guarded path.
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

#include <cstdint>
#include <string>
#include <vector>

class EffectWowController;
class StateSwitcher;
class UIControllerManager;
class UIName;
class UIRanking;
class UITimeSkillBlade;
class SecondLook;
class UITimeout;
namespace engine {
class Binder;
class Graphic;
class HoldButton;
class Joystick;
class Label;
class Object;
class RectTransform;
class Slider;
}  // namespace engine

class UIGamePlay : public engine::Component {
public:
    static constexpr const char* STATUS1 = "Tap Left To Rotate";
    static constexpr const char* STATUS2 = "Tap Right To Boost";

    // Filled by the match driver (each handler added once, removed first).
    engine::Event<bool> OnRushAction;
    engine::Event<bool> OnPushAction;
    engine::Event<> OnActiveSkillAction;
    // The combo count, for the combo effect to show.
    engine::Event<int> OnComboChanged;

    engine::Ref<engine::Label> PointText, KillText, CoinText, TimeSurviveText, killCountText;
    engine::Ref<engine::Slider> EnergySlider, snowBar;
    engine::Ref<engine::Object> energyPart, skillBar;
    // The clock's panel: it moves below a banner at the top of the screen.
    engine::Ref<engine::RectTransform> clockPanel;
    engine::Ref<SecondLook> energyPartLook, snowBarLook, clockPanelLook, clockTextLook;
    engine::Ref<engine::Object> BossAppear, BossRuinsNotice, WinGo, GameOverGo, InkOnCamera, WinEndlessGo,
        EndlessBeginGo;
    engine::Ref<engine::Object> UIRuinsMode, killBossRuinsCount, PingOnlinePvPGo, X2headBp;
    engine::Ref<engine::Object> reviveCharmIcon, reviveCharmEffect, activeSkillBtn, IconAudioAdsParent;
    engine::Ref<UIControllerManager> controllerManager;
    // The combo burst (found in the gameplay scene when not set) and the relic
    // blade's skill bar.
    engine::Ref<EffectWowController> effectWow;
    engine::Ref<UITimeSkillBlade> timeSkillBlade;
    engine::Ref<StateSwitcher> vs, vsSnow;
    // The widgets the display carries for the driver: the top five, the name tags'
    // holder and the timeout panel.
    engine::Ref<UIRanking> uiRanking;
    engine::Ref<UIName> uiName;
    engine::Ref<UITimeout> uiTimeout;
    // The energy rings of the rush faces, each its segments in lighting order.
    std::vector<std::vector<engine::Ref<SecondLook>>> energyRings;  // a segment's second tint is lit

    // One running routine per notice.
    engine::RoutineHandle bossAppearEffect, bossRuinsAppearEffect, winEffect, gameOverEffect, inkEffect,
        winEndlessEffect, endlessBeginEffect;
    bool CanShowPausePopup = false;
    bool isRushButtonDown = false;

    void Bind(engine::Binder& bind);
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;

    // Values (each replaces what is shown).
    void UpdatePoint(float point);
    void UpdateKill(int kill);
    void UpdateCoin(int coin);
    void UpdateTimeSurvive(float time);
    void UpdateEnergy(float current, float max);
    void UpdateSizeBallBar(float current, float max);
    void UpdateKillBossRuins(int count);
    void UpdateCombo(int combo);
    void OnEndlessGameplay();
    void OnDefaultGameplay();
    // The bars go to the top or the bottom, away from the in-match banner; with the
    // banner at the top the clock moves down below it.
    void SetEnergyBarPosition(bool isTop);
    void ShowInputBtn(bool isActive);
    void SetAlphaInputBtn(float alpha);
    void RefreshUIGameplay();
    // The stick that steers now.
    engine::Joystick* CurrentJoystick() const;

    // Notices: shown for their time, restarted when started again; nothing while
    // the display is inactive.
    void StartBossAppearEffect();
    void StartBossRuinsAppearEffect();
    void StarWinEffect();
    void StarGameOverEffect();
    void StarWinEndlessEffect();
    void StarEndlessEffect();
    void StartInkEffect();
    void StopAllEffect();

    // Buttons.
    void OnRushDown();
    void OnRushUp();
    void OnClickActiveSkill();
    void OnRestartClicked();
    void DisconnectBtn();
    void KillPlayer();

private:
    void StartNotice(engine::RoutineHandle& handle, engine::Object* notice, double seconds);
    void StopNotice(engine::RoutineHandle& handle, engine::Object* notice);
    engine::Routine ShowNotice(engine::Ref<engine::Object> notice, double seconds);
    bool IsSnowBallMap() const;
    bool CanPause() const;
    bool PausePopupUp() const;
    void OnResume();
    void OnHome();

    bool pauseOpen_ = false;
    bool pausedMatch_ = false;
    bool homeChosen_ = false;
    // The back press that resumed from the popup does not also reopen it.
    std::uint64_t resumedFrame_ = 0;
};
