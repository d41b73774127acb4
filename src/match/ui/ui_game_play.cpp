/*
 * Binds the head-up display's elements and writes the values it is given into labels, sliders and
 * tints. OnCreated collects the energy rings that UpdateEnergy lights, and OnFirstFrame sets the
 * starting values and what the game mode and the save decide. Update watches the back key and the
 * pause popup, sharing pauseOpen_ and pausedMatch_ with the button handlers. Timed notices share
 * one path: StartNotice replaces the routine in the notice's handle, ShowNotice shows, waits and
 * hides, and StopNotice ends it early.
 */
#include "match/ui/ui_game_play.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/components/state_switcher.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/utils/utils.h"
#include "match/effect_wow_controller.h"
#include "match/game_play_manager.h"
#include "match/ui/hud_match.h"
#include "match/ui/second_look.h"
#include "match/ui/ui_controller_manager.h"
#include "match/ui/ui_name.h"
#include "match/ui/ui_ranking.h"
#include "match/ui/ui_time_skill_blade.h"
#include "match/ui/ui_timeout.h"
#include "save/user_data_service.h"
#include "screens/pause_game.h"
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null when there is no service or no loaded save, so callers test the result before reading a
// flag from it.
const UserData* Document() {
    auto service = UserDataService::Instance();
    return service ? service->userData.get() : nullptr;
}

HudMatch& Match() { return HudMatch::Current(); }

// Falls back to Offline without a game service, which keeps the online ping element hidden in
// OnFirstFrame.
GameMode Mode() {
    GameService* game = FindService<GameService>();
    return game ? game->GameplayMode : GameMode::Offline;
}

}  // namespace

void UIGamePlay::Bind(engine::Binder& bind) {
    bind.Field("PointText", PointText).Field("KillText", KillText).Field("CoinText", CoinText);
    bind.Field("TimeSurviveText", TimeSurviveText).Field("killCountText", killCountText);
    bind.Field("EnergySlider", EnergySlider).Field("snowBar", snowBar);
    bind.Field("energyPart", energyPart).Field("skillBar", skillBar).Field("clockPanel", clockPanel);
    // The other places and tints the view file gives these elements.
    bind.Field("energyPart", energyPartLook).Field("snowBar", snowBarLook).Field("clockPanel", clockPanelLook);
    bind.Field("TimeSurviveText", clockTextLook);
    bind.Field("BossAppear", BossAppear).Field("BossRuinsNotice", BossRuinsNotice).Field("WinGo", WinGo);
    bind.Field("GameOverGo", GameOverGo).Field("InkOnCamera", InkOnCamera).Field("WinEndlessGo", WinEndlessGo);
    bind.Field("EndlessBeginGo", EndlessBeginGo).Field("UIRuinsMode", UIRuinsMode);
    bind.Field("killBossRuinsCount", killBossRuinsCount).Field("PingOnlinePvPGo", PingOnlinePvPGo);
    bind.Field("X2headBp", X2headBp).Field("reviveCharmIcon", reviveCharmIcon);
    bind.Field("reviveCharmEffect", reviveCharmEffect).Field("activeSkillBtn", activeSkillBtn);
    // controllerManager has to be bound before the end of this method, where the rush buttons are
    // reached through it.
    bind.Field("IconAudioAdsParent", IconAudioAdsParent).Field("controllerManager", controllerManager);
    bind.Field("vs", vs).Field("vsSnow", vsSnow).Field("timeSkillBlade", timeSkillBlade);
    bind.Field("UIRanking", uiRanking).Field("UIName", uiName).Field("UITimeout", uiTimeout);
    bind.Action("OnClickActiveSkill", &UIGamePlay::OnClickActiveSkill);
    bind.Action("OnRestartClicked", &UIGamePlay::OnRestartClicked);
    // Both rush buttons (floating and fixed), bound by the controls; only the
    // current one is shown.
    if (!controllerManager) return;
    // Both buttons get the same two handlers, so a change of the control settings needs no new
    // wiring here.
    for (engine::HoldButton* rush : {controllerManager->DynamicSpeedBtn.Get(), controllerManager->FixedSpeedBtn.Get()}) {
        if (!rush) continue;
        rush->onDown.Add(this, [this] { OnRushDown(); });
        rush->onUp.Add(this, [this] { OnRushUp(); });
    }
}

bool UIGamePlay::IsSnowBallMap() const { return Match().Mode() == MapMode::SnowBall; }

void UIGamePlay::OnCreated() {
    // Every rush face carries a ring named "EnergyRing" of segments in lighting order.
    std::vector<engine::Object*> all = Utils::GetAllChilds(GetObject());
    for (engine::Object* ring : all) {
        if (ring->name != "EnergyRing") continue;
        std::vector<engine::Ref<SecondLook>> segments;
        for (engine::Object* o : Utils::GetAllChilds(*ring))
            if (o->name == "EnergySegment")
                if (auto* look = o->GetComponent<SecondLook>()) segments.emplace_back(look);
        // A segment without a SecondLook was left out above, so the ring's size counts only
        // segments that can be tinted, and UpdateEnergy shares the energy out over those.
        energyRings.push_back(std::move(segments));
    }
    // Starts with an empty bar and unlit rings. It has to follow the loop, since UpdateEnergy
    // reaches only the rings already collected.
    UpdateEnergy(0, 1);
}

// Writes 0 into the three counters, which replaces any value shown before the first frame.
void UIGamePlay::OnFirstFrame() {
    UpdatePoint(0);
    UpdateKill(0);
    UpdateCoin(0);
    SetShown(PingOnlinePvPGo, Mode() == GameMode::Multiplayer);
    const UserData* d = Document();
    SetShown(reviveCharmIcon, d && d->isGetRevideCharm);
    if (IsSnowBallMap() && vsSnow) vsSnow->SetState(1);
    // The combo burst sits in the gameplay scene, outside this view, and listens to
    // OnComboChanged.
    if (!effectWow) effectWow = GetEngine().FindComponent<EffectWowController>();
    if (auto driver = GamePlayManager::instance(); driver && timeSkillBlade) timeSkillBlade->Listen(*driver);
}

// Counts the popup as up from the moment it begins to show, so that Update does not take the
// opening transition for a closed popup. A missing manager or handler counts as not up.
bool UIGamePlay::PausePopupUp() const {
    auto gui = GUIManagerBase::instance();
    auto* handler = gui ? gui->Handler(GUIName::GUI_PauseGameHandler) : nullptr;
    return handler && (handler->status == GFramework::GUI::GUIStatus::Showing ||
                       handler->status == GFramework::GUI::GUIStatus::Showed);
}

void UIGamePlay::Update() {
    // A popup closed by someone else (the match ended behind it) is no longer ours.
    if (pauseOpen_ && !PausePopupUp()) {
        // Done ahead of the back key test, so CanPause below already sees the cleared flag.
        // CanShowPausePopup is left as it is: while it is false, CanPause goes on refusing.
        pauseOpen_ = false;
        pausedMatch_ = false;
    }
    if (GetEngine().Input().BackPressed() && GetEngine().Time().frameCount != resumedFrame_ && CanPause())
        OnRestartClicked();
    const UserData* d = Document();
    // Read again each frame, so a change of the saved flag shows without anyone having to call the
    // display.
    SetShown(X2headBp, d && d->IsBuyOfferBossterPack);
}

// --- Values ---

void UIGamePlay::UpdatePoint(float point) {
    // The cast drops the fraction: 12.9 points show as 12.
    if (PointText)
        PointText->SetText(fmt::format("{0} {1}", engine::Localization::Instance().Get("ID_GUI_GAME_POINT"),
                                       static_cast<int>(point)));
}

void UIGamePlay::UpdateKill(int kill) {
    if (KillText)
        KillText->SetText(fmt::format("{0} {1}", engine::Localization::Instance().Get("ID_GUI_GAME_KILLED"), kill));
}

void UIGamePlay::UpdateCoin(int coin) {
    if (CoinText) CoinText->SetText(std::to_string(coin));
}

void UIGamePlay::UpdateTimeSurvive(float time) {
    if (!TimeSurviveText) return;
    TimeSurviveText->SetText(Utils::CalTime(time));
    // At 10 and below the clock takes its second tint; a later call with more than 10 takes it off
    // again.
    if (clockTextLook) clockTextLook->Tint(time <= 10);
}

void UIGamePlay::UpdateEnergy(float current, float max) {
    // A max of zero or less gives an empty bar instead of a division by zero.
    float value = max > 0 ? current / max : 0;
    if (EnergySlider) EnergySlider->SetValueWithoutNotify(value);
    for (auto& ring : energyRings) {
        // Rounds to the nearest whole segment: in a ring of 8, energy 30 of 100 gives 2.4 and
        // lights 2, while 35 gives 2.8 and lights 3. The clamp keeps the count between 0 and the
        // ring's size. The loop then sets each segment on every call, so falling energy also puts
        // segments out.
        int lit = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(ring.size())));
        for (std::size_t i = 0; i < ring.size(); ++i)
            if (ring[i]) ring[i]->Tint(static_cast<int>(i) < lit);
    }
}

void UIGamePlay::UpdateSizeBallBar(float current, float max) {
    if (snowBar) snowBar->SetValueWithoutNotify(max > 0 ? current / max : 0);
}

void UIGamePlay::UpdateKillBossRuins(int count) {
    if (killCountText) killCountText->SetText(std::to_string(count));
}

// Draws nothing itself; the count only goes on to the listeners of OnComboChanged.
void UIGamePlay::UpdateCombo(int combo) { OnComboChanged.Invoke(combo); }

// Shows points in place of kills, and OnDefaultGameplay does the reverse. Each sets both labels,
// so the result does not depend on which mode was shown before.
void UIGamePlay::OnEndlessGameplay() {
    SetShown(engine::Ref<engine::Object>(KillText ? &KillText->GetObject() : nullptr), false);
    SetShown(engine::Ref<engine::Object>(PointText ? &PointText->GetObject() : nullptr), true);
}

void UIGamePlay::OnDefaultGameplay() {
    SetShown(engine::Ref<engine::Object>(KillText ? &KillText->GetObject() : nullptr), true);
    SetShown(engine::Ref<engine::Object>(PointText ? &PointText->GetObject() : nullptr), false);
}

// The bars' file place is at the bottom and the clock's at the top edge; with a
// banner at the top the bars stay down and the clock takes its place under it.
void UIGamePlay::SetEnergyBarPosition(bool isTop) {
    for (auto* bar : {energyPartLook.Get(), snowBarLook.Get()})
        if (bar) bar->Place(isTop);
    // Takes the opposite flag to the bars: with isTop true the bars move to their other place and
    // the clock returns to its file place, and with false they trade again.
    if (clockPanelLook) clockPanelLook->Place(!isTop);
}

void UIGamePlay::ShowInputBtn(bool isActive) {
    // Switches the whole controls object on or off, while SetAlphaInputBtn changes only its
    // opacity and leaves it active.
    if (controllerManager) controllerManager->GetObject().SetActive(isActive);
}

void UIGamePlay::SetAlphaInputBtn(float alpha) {
    if (controllerManager && controllerManager->mCanvas) controllerManager->mCanvas->alpha = alpha;
}

void UIGamePlay::RefreshUIGameplay() {
    if (controllerManager) controllerManager->RefreshControllerStatus();
}

engine::Joystick* UIGamePlay::CurrentJoystick() const {
    return controllerManager ? controllerManager->JoystickInfo() : nullptr;
}

// --- Notices ---

engine::Routine UIGamePlay::ShowNotice(engine::Ref<engine::Object> notice, double seconds) {
    if (notice) notice->SetActive(true);
    // The reference is tested again after the wait instead of relying on the test made before it.
    co_await engine::Wait::Seconds(seconds);
    if (notice) notice->SetActive(false);
}

void UIGamePlay::StartNotice(engine::RoutineHandle& handle, engine::Object* notice, double seconds) {
    // While the display is inactive the call changes nothing, not even a routine already held in
    // the handle.
    if (!IsActiveAndEnabled()) return;
    // The earlier routine has to stop first, or its end would hide the restarted notice too soon:
    // a 3 second notice started again after 2 seconds would vanish 1 second later.
    Stop(handle);
    handle = Start(&UIGamePlay::ShowNotice, engine::Ref<engine::Object>(notice), seconds);
}

// A stopped routine never reaches its own hiding step, so the notice is hidden here. Clearing the
// handle leaves no reference to the ended routine.
void UIGamePlay::StopNotice(engine::RoutineHandle& handle, engine::Object* notice) {
    Stop(handle);
    handle = {};
    if (notice) notice->SetActive(false);
}

void UIGamePlay::StartBossAppearEffect() { StartNotice(bossAppearEffect, BossAppear.Get(), 3); }
void UIGamePlay::StartBossRuinsAppearEffect() { StartNotice(bossRuinsAppearEffect, BossRuinsNotice.Get(), 10); }
void UIGamePlay::StarWinEffect() { StartNotice(winEffect, WinGo.Get(), 2.5); }
void UIGamePlay::StarGameOverEffect() { StartNotice(gameOverEffect, GameOverGo.Get(), 1.5); }
void UIGamePlay::StarWinEndlessEffect() { StartNotice(winEndlessEffect, WinEndlessGo.Get(), 1.5); }
void UIGamePlay::StarEndlessEffect() { StartNotice(endlessBeginEffect, EndlessBeginGo.Get(), 2.5); }
void UIGamePlay::StartInkEffect() { StartNotice(inkEffect, InkOnCamera.Get(), 2.5); }

// The four notices named here are hidden whether or not their time has run out.
void UIGamePlay::StopAllEffect() {
    // The game-over, ink and ruins notices are left running.
    StopNotice(bossAppearEffect, BossAppear.Get());
    StopNotice(winEffect, WinGo.Get());
    StopNotice(winEndlessEffect, WinEndlessGo.Get());
    StopNotice(endlessBeginEffect, EndlessBeginGo.Get());
}
