// The match driver's side of the head-up display, the ranking widget and the
// first-match tutorial overlay: the numbers it shows, the notices, the buttons it
// binds and the sticks it reads. A driver without them (a headless test) shows
// nothing and reads no stick.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/joystick.h"
#include "fish/player_controller.h"
#include "framework/components/scene_view.h"
#include "match/floating_text.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_ranking.h"
#include "match/ui/ui_tutorial.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "framework/components/state_switcher.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_name.h"
#include "services/ads/odeeo_ads_manager.h"

// The tutorial overlay and the ranking widget.

void GamePlayManager::SteerByTutorial() {
    if (!Player || !UITutorial || !UITutorial->Joystick) return;
    Player->SetMove(UITutorial->Joystick->Direction(), UITutorial->Joystick->isOnHandle());
}

void GamePlayManager::HudStartTutorial() {
    if (!UITutorial) return;
    UITutorial->Init(engine::Callback<int, bool>(this, [this](int step, bool pause) { OnFinishTutorial(step, pause); }));
    UITutorial->OnRushAction.Remove(tutorialRushBinding);
    tutorialRushBinding = UITutorial->OnRushAction.Add(this, [this](bool on) { OnRushAction(on); });
}

void GamePlayManager::HudStopTutorialRush() {
    if (UITutorial) UITutorial->OnRushAction.Remove(tutorialRushBinding);
    tutorialRushBinding = 0;
}

// Overlays may be hidden when the match starts, so they are found through their hosts.
template <class T> static T* FindOverlay(engine::Engine& e) {
    if (T* view = SceneView::Find<T>(e)) return view;
    return e.FindComponent<T>();
}

void GamePlayManager::HudFindOverlays() {
    engine::Engine& e = GetEngine();
    if (!UIRanking) UIRanking = FindOverlay<::UIRanking>(e);
    if (!UITutorial) UITutorial = FindOverlay<::UITutorial>(e);
}

void GamePlayManager::UpdatePlayerKill(int kill, int curCombo) {
    if (UIGame) {
        UIGame->UpdateKill(kill);
        UIGame->UpdateCombo(curCombo);
    }
    PlayerUpdateSkillAction.Invoke(kill);
}


void GamePlayManager::HudFind() {
    if (!UIGame) UIGame = FindOverlay<UIGamePlay>(GetEngine());
    // The ranking widget sits inside the head-up display.
    if (!UIRanking && UIGame && UIGame->uiRanking) UIRanking = UIGame->uiRanking;
    HudFindOverlays();
    // The floating points and coins stand with the name tags.
    if (UIGame && UIGame->uiName) {
        engine::Object& layer = UIGame->uiName->GetObject();
        if (!PlayerPointWhenKill) PlayerPointWhenKill = FloatingText::Build<PointFloating>("FloatingPoint", layer);
        if (!CoinPoinShow) CoinPoinShow = FloatingText::Build<CoinPoinFloating>("FloatingCoin", layer);
    }
}

void GamePlayManager::UpdatePlayerEnergy(float current, float max) {
    if (UIGame) UIGame->UpdateEnergy(current, max);
}

void GamePlayManager::UpdatePlayerCoin(int coin) {
    if (UIGame) UIGame->UpdateCoin(coin);
}

void GamePlayManager::ToggleUIInput(bool isOn) {
    if (UIGame) UIGame->SetAlphaInputBtn(isOn ? 1.0f : 0.0f);
}

void GamePlayManager::HudClock(float time) {
    if (UIGame) UIGame->UpdateTimeSurvive(time);
}

void GamePlayManager::HudRanking(const std::vector<FishPoint>& top, const float* localPoints) {
    if (UIRanking) UIRanking->UpdateRanking(top);
    if (UIGame && localPoints) UIGame->UpdatePoint(*localPoints);
}

void GamePlayManager::AllowPausePopup(bool allow) {
    if (UIGame) UIGame->CanShowPausePopup = allow;
}

void GamePlayManager::ShowActiveSkillButton(bool show) {
    if (UIGame && UIGame->activeSkillBtn) UIGame->activeSkillBtn->SetActive(show);
}

void GamePlayManager::ShowReviveCharmEffect(bool show) {
    if (!UIGame) return;
    if (show && UIGame->reviveCharmIcon) UIGame->reviveCharmIcon->SetActive(false);
    if (UIGame->reviveCharmEffect) UIGame->reviveCharmEffect->SetActive(show);
}

void GamePlayManager::HudLoseStart() {
    if (!UIGame) return;
    UIGame->StopAllEffect();
    UIGame->ShowInputBtn(false);
}

void GamePlayManager::HudNotice(HudNoticeKind kind) {
    if (!UIGame) return;
    switch (kind) {
        case HudNoticeKind::Win: UIGame->StarWinEffect(); break;
        case HudNoticeKind::GameOver: UIGame->StarGameOverEffect(); break;
        case HudNoticeKind::WinEndless: UIGame->StarWinEndlessEffect(); break;
    }
}

void GamePlayManager::HudLayout(bool endless) {
    if (!UIGame) return;
    if (endless)
        UIGame->OnEndlessGameplay();
    else
        UIGame->OnDefaultGameplay();
}

void GamePlayManager::HudShowSkillBar() {
    if (!UIGame) return;
    if (UIGame->energyPart) UIGame->energyPart->SetActive(false);
    if (UIGame->skillBar) UIGame->skillBar->SetActive(true);
}

void GamePlayManager::HudBannerBars(bool bannerIsTop) {
    if (UIGame) UIGame->SetEnergyBarPosition(!bannerIsTop);
}

void GamePlayManager::SetIconSkill() {
    if (!UIGame || !UIGame->vs) return;
    switch (skillBlade) {
        case SkillsBladeEnum::DemonBlood: UIGame->vs->SetState(2); break;
        case SkillsBladeEnum::CircleOfDeath: UIGame->vs->SetState(4); break;
        case SkillsBladeEnum::DragonBless: UIGame->vs->SetState(1); break;
        case SkillsBladeEnum::EngineHeart: UIGame->vs->SetState(0); break;
        case SkillsBladeEnum::PlasmaStrike: UIGame->vs->SetState(3); break;
        default: break;
    }
}

void GamePlayManager::MoveByJoystick() {
    if (!Player || !UIGame) return;
    if (engine::Joystick* stick = UIGame->CurrentJoystick()) Player->SetMove(stick->Direction(), stick->isOnHandle());
}

void GamePlayManager::HudBindButtons(bool snowBall) {
    if (!UIGame) return;
    UIGame->OnPushAction.Remove(pushBinding);
    UIGame->OnRushAction.Remove(rushBinding);
    UIGame->OnActiveSkillAction.Remove(skillBinding);
    if (snowBall)
        pushBinding = UIGame->OnPushAction.Add(this, [this](bool on) { OnPushAction(on); });
    else
        rushBinding = UIGame->OnRushAction.Add(this, [this](bool on) { OnRushAction(on); });
    skillBinding = UIGame->OnActiveSkillAction.Add(this, [this] { OnSkillBladeAction(); });
}

void GamePlayManager::HudShowIconAd() {
    if (!UIGame || !UIGame->IconAudioAdsParent) return;
    OdeeoAdsManager::IconAdParent slot;
    slot.rect = UIGame->IconAudioAdsParent->GetComponent<engine::RectTransform>();
    for (engine::Object* o = UIGame->IconAudioAdsParent.Get(); o && !slot.canvas; o = o->Parent())
        slot.canvas = o->GetComponent<engine::Canvas>();
    if (auto odeeo = OdeeoAdsManager::instance()) odeeo->ShowIconAd(slot);
}

void GamePlayManager::ShowUIWithState(GameState state) {
    if (!UIGame) return;
    UIGame->RefreshUIGameplay();
    bool tutorial = state == GameState::Tututorial;
    UIGame->GetObject().SetActive(!tutorial);
    UIGame->ShowInputBtn(!tutorial);
    if (UIRanking) UIRanking->GetObject().SetActive(!tutorial);
    if (UITutorial) UITutorial->GetObject().SetActive(tutorial);
    if (state == GameState::End || state == GameState::Win) ShowActiveSkillButton(false);
    if (CurMapData().MapMode == MapMode::SnowBall) {
        if (UIGame->energyPart) UIGame->energyPart->SetActive(false);
        if (UIGame->snowBar) UIGame->snowBar->GetObject().SetActive(true);
    }
}
