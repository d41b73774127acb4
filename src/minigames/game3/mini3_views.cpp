/*
 * Shows the mini game's screen side: point tags over the fish and the boss, the countdown, the win
 * and loss, and the tutorial steps. Mini3Manager starts the effects, and the tags are placed each
 * frame from the manager's player and level. The countdown also drives the game, since its end
 * moves DrawShape to FishAttack and FishAttack to Decide. The win and loss routines hand over to
 * MiniGameEndFlow.
 */
#include "minigames/game3/mini3.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "app/game_service.h"  // layering: the saved tutorial flag lives with the launcher
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "engine/world/camera_2d.h"
#include "framework/gui/gui_animation.h"
#include "minigames/game2/mini_game_end_flow.h"

#include <cmath>
#include <string>

// ---------------------------------------------------------------- Mini3UIControl

void Mini3UIControl::Bind(engine::Binder& bind) {
    bind.Field("victoryGo", victoryGo).Field("loseGo", loseGo).Field("popupCountdown", popupCountdown);
    bind.Field("txtCountdown", txtCountdown).Field("sliderCountdown", sliderCountdown).Field("btnSkip", btnSkip);
    bind.Field("PointTag", pointTag).Field("txtPoint", txtPoint).Field("BossTag", bossTag).Field("txtBoss", txtBoss);
    bind.Action("OnClickSkip", &Mini3UIControl::OnClickSkip);
}

void Mini3UIControl::Update() {
    // The points over the fish and the boss's tag follow them on screen.
    auto manager = Mini3Manager::Current();
    if (!manager) return;
    engine::Camera2D* cam = manager->GpCamMini3 ? manager->GpCamMini3.Get() : engine::Camera2D::Main();
    if (!cam) return;
    // The height is added in world units before the conversion, so the gap on screen follows the
    // camera's zoom.
    auto place = [&](engine::Object* tag, glm::vec3 world, float above) {
        if (!tag) return;
        if (auto* rect = tag->GetComponent<engine::RectTransform>())
            rect->SetWindowPosition(cam->WorldToScreen({world.x, world.y + above}));
    };
    if (auto& player = manager->Player) {
        // The fish's tag goes when its textPoint is switched off, as IDeath does, when the fish is
        // scaled to nearly nothing or when its body is hidden. A fish without a textPoint counts
        // as having it on.
        bool shown = player->textPoint ? player->textPoint->ActiveSelf() : true;
        shown = shown && player->GetObject().transform.localScale.x > 0.01f && player->bodyRenderer &&
                player->bodyRenderer->ActiveSelf();
        if (pointTag) {
            pointTag->SetActive(shown);
            place(pointTag.Get(), player->GetObject().WorldPosition(), 1.7f);
        }
        if (txtPoint && shownPoint_ != player->shownPoint) {
            shownPoint_ = player->shownPoint;
            txtPoint->SetText(std::to_string(shownPoint_));
        }
    }
    // Stays null without a level, bot manager or boss body, which hides the boss's tag below.
    Mini3BossBody* boss = nullptr;
    if (manager->CurrentLevelScrt && manager->CurrentLevelScrt->botManager)
        boss = manager->CurrentLevelScrt->botManager->BossBody.Get();
    if (bossTag) {
        bool shown = boss && !boss->dead && boss->GetObject().ActiveInHierarchy() &&
                     boss->GetObject().transform.localScale.x > 0.01f;
        bossTag->SetActive(shown);
        if (shown) {
            place(bossTag.Get(), boss->GetObject().WorldPosition(), 3.2f);
            if (txtBoss) txtBoss->SetText(std::to_string(boss->shownPoints));
        }
    }
}

// countDown is in seconds and must be above zero, as the slider's value is divided by it. The
// tween runs from 0 to countDown in that many seconds, so its value is the time gone.
void Mini3UIControl::ShowCountDown(float countDown) {
    tCountdown.Kill();
    if (popupCountdown) popupCountdown->SetActive(true);
    curCountdown = 0;
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1);
    auto show = [this, countDown] {
        if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1 - curCountdown / countDown);
        // Whole seconds left: of 6, 0.3 gone still shows 6, 1.2 gone shows 5 and 6 gone shows 0.
        int left = static_cast<int>(std::floor(countDown)) - static_cast<int>(std::floor(curCountdown));
        if (txtCountdown) txtCountdown->SetText(std::to_string(left));
    };
    show();
    tCountdown = GetEngine()
                     .Tweens()
                     .Float(this, 0, countDown, countDown,
                            [this, show](float v) {
                                curCountdown = v;
                                show();
                            })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(this, [this] {
                         if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
                         // The popup closes before the state changes, because FishAttack starts
                         // the next countdown at once and opens it again. Closing it afterwards
                         // would hide that one.
                         if (popupCountdown) popupCountdown->SetActive(false);
                         auto manager = Mini3Manager::Current();
                         if (!manager) return;
                         // In any other state, such as a win already reached, the end of the count
                         // changes nothing.
                         if (manager->CurrentState == Mini3State::FishAttack)
                             manager->UpdateMini3State(Mini3State::Decide);
                         else if (manager->CurrentState == Mini3State::DrawShape)
                             manager->UpdateMini3State(Mini3State::FishAttack);
                     });
}

void Mini3UIControl::StarWinEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    Stop(winEffect);
    winEffect = Start(&Mini3UIControl::IWin);
}

void Mini3UIControl::StarLoseEffect() {
    // The loss is presented once, however many times the fish's end is decided.
    if (!GetObject().ActiveInHierarchy() || loseShown) return;
    loseShown = true;
    Stop(loseEffect);
    loseEffect = Start(&Mini3UIControl::ILose);
}

engine::Routine Mini3UIControl::IWin() {
    if (victoryGo) victoryGo->SetActive(true);
    if (btnSkip) btnSkip->SetActive(false);
    if (auto audio = AudioController::instance()) audio->PlaySFX("win");
    co_await engine::Wait::Seconds(2);
    // The gate may answer after this view is gone, so the callback holds a Ref and tests it. The
    // victory panel closes before the reward opens.
    engine::Ref<Mini3UIControl> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame3", [self] {
        if (!self) return;
        if (self->victoryGo) self->victoryGo->SetActive(false);
        MiniGameEndFlow::OpenReward(*self);
    });
}

// The loss sounds and shows after one second and asks the gate after another. The panel is not
// switched off before the retry opens.
engine::Routine Mini3UIControl::ILose() {
    ++losePresented;
    if (btnSkip) btnSkip->SetActive(false);
    co_await engine::Wait::Seconds(1);
    if (auto audio = AudioController::instance()) audio->PlaySFX("GameOver");
    if (loseGo) loseGo->SetActive(true);
    co_await engine::Wait::Seconds(1);
    engine::Ref<Mini3UIControl> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame3", [self] {
        if (self) MiniGameEndFlow::OpenRetry(*self);
    });
}

void Mini3UIControl::OnClickSkip() { MiniGameEndFlow::Skip(*this); }

void Mini3UIControl::OnClickHome() { MiniGameEndFlow::Home(); }

// ---------------------------------------------------------------- Mini3Tutorial

namespace {

// The overlay is not a managed view: a step's own motions start when it shows.
void PlayMotions(engine::Object* step) {
    if (!step) return;
    std::vector<GFramework::GUI::GUIAnimation*> motions;
    step->GetComponentsInChildren(motions);
    // Motions that are not set to autoPlay or are already running are left alone.
    for (auto* m : motions)
        if (m->autoPlay && !m->IsPlaying()) m->PlayGUIAnimation({});
}

}  // namespace

void Mini3Tutorial::Bind(engine::Binder& bind) {
    bind.Field("Step1", Step1).Field("Step2", Step2);
}

void Mini3Tutorial::ShowStep1() {
    if (Step1) Step1->SetActive(true);
    PlayMotions(Step1.Get());
}

void Mini3Tutorial::ShowStep2() {
    // Step 1 may still be open if it was never clicked, so it is closed here.
    if (Step1) Step1->SetActive(false);
    if (Step2) Step2->SetActive(true);
    PlayMotions(Step2.Get());
}

void Mini3Tutorial::OnclickStep1() {
    // With an argument the call stores the flag, without one it reads it. The stored flag keeps
    // step 1 from showing in later games; step 2 saves nothing.
    if (auto game = GameService::instance()) game->IsFinishMinigame3Tutorial(true);
    if (Step1) Step1->SetActive(false);
}

void Mini3Tutorial::OnclickStep2() {
    if (Step2) Step2->SetActive(false);
}
