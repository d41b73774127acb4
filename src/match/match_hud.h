#pragma once
// The match driver's presenter of the head-up display, the ranking widget and the
// first-match tutorial overlay: it finds them in the scene, shows the numbers,
// notices and buttons the driver asks for, binds the buttons to the driver's
// actions and reads the tutorial's stick. A driver without them (a headless test)
// shows nothing and reads no stick.
#include "data/fish_point.h"
#include "engine/core/event.h"

#include <vector>

class GamePlayManager;

class MatchHud {
public:
    enum class Notice { Win, GameOver, WinEndless };

    explicit MatchHud(GamePlayManager& match) : match_(match) {}

    // The display, the ranking widget, the tutorial overlay and the floating texts.
    void Find();
    void FindOverlays();

    void Clock(float time);
    // The top of the ranking, and the player's points when the player is ranked.
    void Ranking(const std::vector<FishPoint>& top, const float* localPoints);
    void Energy(float current, float max);
    void Coin(int coin);
    void Kill(int kill, int combo);
    void InputAlpha(bool on);
    void LoseStart();
    void ShowNotice(Notice notice);
    void Layout(bool endless);
    void ShowSkillBar();
    void SkillIcon();
    void BannerBars(bool bannerIsTop);
    void AllowPausePopup(bool allow);
    void ShowActiveSkillButton(bool show);
    void ShowReviveCharmEffect(bool show);
    void ShowIconAd();
    // The display, the ranking and the tutorial overlay as the state wants them.
    void ShowForState(bool tutorial, bool ended, bool snowBall);

    // The tutorial overlay's steps and its rush button, then its stick.
    void StartTutorial();
    void StopTutorialRush();
    void SteerByTutorial();
    // Rush (or the snowball's push) and the blade skill, to the driver.
    void BindButtons(bool snowBall);
    void SteerByJoystick();

private:
    GamePlayManager& match_;
    engine::CallbackId tutorialRushBinding_ = 0, rushBinding_ = 0, pushBinding_ = 0, skillBinding_ = 0;
};
