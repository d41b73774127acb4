/*
 * Stands between the match driver and the match's interface. Find stores the widgets in the
 * driver's own references, and the other methods read them from there on each call, so a missing
 * widget turns a call into a no-op instead of a crash. Most methods push one value or one
 * visibility change. Input runs the other way: the binding methods hook the widgets' events to the
 * driver's actions and keep the returned ids so the hooks can be taken off again, and the steering
 * methods copy a stick's state into the player.
 */
#include "match/match_hud.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "fish/player_controller.h"
#include "framework/components/scene_view.h"
#include "framework/components/state_switcher.h"
#include "match/floating_text.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_name.h"
#include "match/ui/ui_ranking.h"
#include "match/ui/ui_tutorial.h"
#include "services/ads/odeeo_ads_manager.h"

namespace {

// Overlays may be hidden when the match starts, so they are found through their hosts.
template <class T> T* FindOverlay(engine::Engine& e) {
    // The scene-view lookup goes first, and the plain component search is the fallback for a
    // widget it does not give.
    if (T* view = SceneView::Find<T>(e)) return view;
    return e.FindComponent<T>();
}

}  // namespace

// Can be called again: a reference that is already set is kept, and just the empty ones are looked
// up. The display has to come first, because the ranking widget and the layer for the floating
// texts are reached through it.
void MatchHud::Find() {
    GamePlayManager& m = match_;
    if (!m.UIGame) m.UIGame = FindOverlay<UIGamePlay>(m.GetEngine());
    // The ranking widget sits inside the head-up display.
    if (!m.UIRanking && m.UIGame && m.UIGame->uiRanking) m.UIRanking = m.UIGame->uiRanking;
    // Runs after the display's own ranking widget was tried, so the wider search for a ranking
    // happens just when that gave nothing.
    FindOverlays();
    // The floating points and coins stand with the name tags.
    if (m.UIGame && m.UIGame->uiName) {
        engine::Object& layer = m.UIGame->uiName->GetObject();
        // Built at most once while the reference holds, so another Find does not stack a second
        // floating text on the layer.
        if (!m.PlayerPointWhenKill) m.PlayerPointWhenKill = FloatingText::Build<PointFloating>("FloatingPoint", layer);
        if (!m.CoinPoinShow) m.CoinPoinShow = FloatingText::Build<CoinPoinFloating>("FloatingCoin", layer);
    }
}

void MatchHud::FindOverlays() {
    GamePlayManager& m = match_;
    engine::Engine& e = m.GetEngine();
    if (!m.UIRanking) m.UIRanking = FindOverlay<::UIRanking>(e);
    if (!m.UITutorial) m.UITutorial = FindOverlay<::UITutorial>(e);
}

void MatchHud::Clock(float time) {
    if (match_.UIGame) match_.UIGame->UpdateTimeSurvive(time);
}

void MatchHud::Ranking(const std::vector<FishPoint>& top, const float* localPoints) {
    if (match_.UIRanking) match_.UIRanking->UpdateRanking(top);
    // A null pointer means the player is not ranked; the points on show are then left as they
    // were.
    if (match_.UIGame && localPoints) match_.UIGame->UpdatePoint(*localPoints);
}

void MatchHud::Energy(float current, float max) {
    if (match_.UIGame) match_.UIGame->UpdateEnergy(current, max);
}

void MatchHud::Coin(int coin) {
    if (match_.UIGame) match_.UIGame->UpdateCoin(coin);
}

void MatchHud::Kill(int kill, int combo) {
    if (!match_.UIGame) return;
    match_.UIGame->UpdateKill(kill);
    match_.UIGame->UpdateCombo(combo);
}

void MatchHud::InputAlpha(bool on) {
    // The buttons get an alpha of 1 or 0 here; whether they are shown at all is set separately
    // through ShowInputBtn.
    if (match_.UIGame) match_.UIGame->SetAlphaInputBtn(on ? 1.0f : 0.0f);
}

void MatchHud::LoseStart() {
    if (!match_.UIGame) return;
    match_.UIGame->StopAllEffect();
    match_.UIGame->ShowInputBtn(false);
}

void MatchHud::ShowNotice(Notice notice) {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui) return;
    switch (notice) {
        case Notice::Win: ui->StarWinEffect(); break;
        case Notice::GameOver: ui->StarGameOverEffect(); break;
        case Notice::WinEndless: ui->StarWinEndlessEffect(); break;
    }
}

void MatchHud::Layout(bool endless) {
    if (!match_.UIGame) return;
    if (endless)
        match_.UIGame->OnEndlessGameplay();
    else
        match_.UIGame->OnDefaultGameplay();
}

// The skill bar takes the energy part's place, and each half is checked on its own, so a display
// with one of them still switches that one.
void MatchHud::ShowSkillBar() {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui) return;
    if (ui->energyPart) ui->energyPart->SetActive(false);
    if (ui->skillBar) ui->skillBar->SetActive(true);
}

// The numbers are state indexes of the switcher and have to match the order of its states in the
// scene. A blade skill without a case, such as None, leaves the icon as it is.
void MatchHud::SkillIcon() {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui || !ui->vs) return;
    switch (match_.skillBlade) {
        case SkillsBladeEnum::DemonBlood: ui->vs->SetState(2); break;
        case SkillsBladeEnum::CircleOfDeath: ui->vs->SetState(4); break;
        case SkillsBladeEnum::DragonBless: ui->vs->SetState(1); break;
        case SkillsBladeEnum::EngineHeart: ui->vs->SetState(0); break;
        case SkillsBladeEnum::PlasmaStrike: ui->vs->SetState(3); break;
        default: break;
    }
}

void MatchHud::BannerBars(bool bannerIsTop) {
    // The flag is inverted on the way: a banner at the top passes false, and one at the bottom
    // passes true.
    if (match_.UIGame) match_.UIGame->SetEnergyBarPosition(!bannerIsTop);
}

void MatchHud::AllowPausePopup(bool allow) {
    if (match_.UIGame) match_.UIGame->CanShowPausePopup = allow;
}

void MatchHud::ShowActiveSkillButton(bool show) {
    if (match_.UIGame && match_.UIGame->activeSkillBtn) match_.UIGame->activeSkillBtn->SetActive(show);
}

void MatchHud::ShowReviveCharmEffect(bool show) {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui) return;
    // Starting the effect also hides the charm's icon. Ending it does not bring the icon back.
    if (show && ui->reviveCharmIcon) ui->reviveCharmIcon->SetActive(false);
    if (ui->reviveCharmEffect) ui->reviveCharmEffect->SetActive(show);
}

void MatchHud::ShowIconAd() {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui || !ui->IconAudioAdsParent) return;
    OdeeoAdsManager::IconAdParent slot;
    slot.rect = ui->IconAudioAdsParent->GetComponent<engine::RectTransform>();
    // Climbs from the icon's own object through its parents and stops at the nearest canvas. If
    // none is found, the slot goes out with the canvas it was constructed with.
    for (engine::Object* o = ui->IconAudioAdsParent.Get(); o && !slot.canvas; o = o->Parent())
        slot.canvas = o->GetComponent<engine::Canvas>();
    if (auto odeeo = OdeeoAdsManager::instance()) odeeo->ShowIconAd(slot);
}

// Brings the widgets in line with a state in one pass. The tutorial overlay and the normal display
// with its ranking exclude each other, so they get opposite flags.
void MatchHud::ShowForState(bool tutorial, bool ended, bool snowBall) {
    UIGamePlay* ui = match_.UIGame.Get();
    if (!ui) return;
    // The refresh comes before the visibility changes, so that what is set below has the last
    // word.
    ui->RefreshUIGameplay();
    ui->GetObject().SetActive(!tutorial);
    ui->ShowInputBtn(!tutorial);
    if (match_.UIRanking) match_.UIRanking->GetObject().SetActive(!tutorial);
    if (match_.UITutorial) match_.UITutorial->GetObject().SetActive(tutorial);
    // Works one way: an ended match hides the button, but a running one does not show it.
    // MatchRevive shows it again where it is due.
    if (ended) ShowActiveSkillButton(false);
    // The snow bar replaces the energy part. Nothing here swaps them back when the flag is false.
    if (snowBall) {
        if (ui->energyPart) ui->energyPart->SetActive(false);
        if (ui->snowBar) ui->snowBar->GetObject().SetActive(true);
    }
}

void MatchHud::StartTutorial() {
    GamePlayManager& m = match_;
    if (!m.UITutorial) return;
    m.UITutorial->Init(engine::Callback<int, bool>(&m, [&m](int step, bool pause) { m.OnFinishTutorial(step, pause); }));
    // Takes off the earlier hook before adding a new one; otherwise a second start would report
    // each rush press to the driver twice.
    m.UITutorial->OnRushAction.Remove(tutorialRushBinding_);
    tutorialRushBinding_ = m.UITutorial->OnRushAction.Add(&m, [&m](bool on) { m.OnRushAction(on); });
}

void MatchHud::StopTutorialRush() {
    if (match_.UITutorial) match_.UITutorial->OnRushAction.Remove(tutorialRushBinding_);
    // Zero is also the field's starting value and stands for no hook.
    tutorialRushBinding_ = 0;
}

void MatchHud::SteerByTutorial() {
    GamePlayManager& m = match_;
    if (!m.Player || !m.UITutorial || !m.UITutorial->Joystick) return;
    // Passes the stick's direction together with whether it is being held.
    m.Player->SetMove(m.UITutorial->Joystick->Direction(), m.UITutorial->Joystick->isOnHandle());
}

void MatchHud::BindButtons(bool snowBall) {
    GamePlayManager& m = match_;
    if (!m.UIGame) return;
    // All three hooks come off whichever mode follows, because one of push and rush is added
    // below. Rebinding from rush to push therefore leaves no rush hook behind, and rebinding the
    // same mode does not double it.
    m.UIGame->OnPushAction.Remove(pushBinding_);
    m.UIGame->OnRushAction.Remove(rushBinding_);
    m.UIGame->OnActiveSkillAction.Remove(skillBinding_);
    if (snowBall)
        pushBinding_ = m.UIGame->OnPushAction.Add(&m, [&m](bool on) { m.OnPushAction(on); });
    else
        rushBinding_ = m.UIGame->OnRushAction.Add(&m, [&m](bool on) { m.OnRushAction(on); });
    skillBinding_ = m.UIGame->OnActiveSkillAction.Add(&m, [&m] { m.OnSkillBladeAction(); });
}

void MatchHud::SteerByJoystick() {
    GamePlayManager& m = match_;
    if (!m.Player || !m.UIGame) return;
    // The stick is asked for on each call and not stored, so a change of the display's current
    // joystick takes effect at the next call.
    if (engine::Joystick* stick = m.UIGame->CurrentJoystick()) m.Player->SetMove(stick->Direction(), stick->isOnHandle());
}
