/*
 * Shows the bubble game to the player: point labels, cut counter, end effects, camera moves, the
 * dotted swipe line and the tutorial. The UI reads the current level through Mini8Manager each
 * frame, while its counter and effects are started by calls from the game logic. Mini8DottedLine
 * borrows its dots from Mini8DotPools and gives them back before each redraw. The tutorial moves
 * the camera to the last stage and back through Mini8CameraControl, and only at the end of that
 * tour sets the saved flag that unlocks swiping.
 */
#include "minigames/game8/mini8.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "app/game_service.h"  // layering: the saved tutorial flag lives with the launcher
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/scene/object_templates.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "engine/world/camera_2d.h"
#include "framework/gui/gui_animation.h"
#include "framework/utils/utils.h"
#include "minigames/game2/mini_game_end_flow.h"

#include <cmath>
#include <string>

// ---------------------------------------------------------------- Mini8UIControler

void Mini8UIControler::Bind(engine::Binder& bind) {
    bind.Field("victoryGo", victoryGo).Field("loseGo", loseGo).Field("BossAppear", BossAppear);
    bind.Field("CountLine", CountLine).Field("TxtCountLine", TxtCountLine).Field("btnSkip", btnSkip);
    // The layout names its labels Tag0, TagText0 and so on up to kTags - 1; each pair shares an
    // index.
    for (int i = 0; i < kTags; ++i) {
        bind.Field("Tag" + std::to_string(i), tags[i]);
        bind.Field("TagText" + std::to_string(i), tagTexts[i]);
    }
    bind.Action("OnClickSkip", &Mini8UIControler::OnClickSkip);
}

void Mini8UIControler::Update() {
    // The points of the fish and of every item follow them on screen.
    auto manager = Mini8Manager::Current();
    engine::Camera2D* cam = manager && manager->InputManager && manager->InputManager->Cam8 ? manager->InputManager->Cam8.Get()
                                                                                          : engine::Camera2D::Main();
    // Labels are handed out in order from slot 0, without gaps, so everything from used onwards is
    // spare after the loop.
    int used = 0;
    auto show = [&](engine::Object* marker, const std::string& text) {
        // When the labels run out, the remaining markers simply get none. A marker that is hidden
        // or shrunk to almost nothing takes no slot.
        if (used >= kTags || !marker || !cam || !tags[used]) return;
        if (!marker->ActiveInHierarchy() || std::abs(marker->LossyScale().y) < 0.05f) return;
        engine::Object* tag = tags[used].Get();
        tag->SetActive(true);
        if (auto* rect = tag->GetComponent<engine::RectTransform>())
            rect->SetWindowPosition(cam->WorldToScreen(glm::vec2(marker->WorldPosition())));
        // A label laid out again only when its number changes.
        if (tagTexts[used] && shownText_[used] != text) {
            tagTexts[used]->SetText(text);
            shownText_[used] = text;
        }
        ++used;
    };
    if (manager && manager->CurenLevelScript) {
        // The fish comes first, so it gets its label before the items can use them up.
        if (auto& fish = manager->CurenLevelScript->Player)
            if (!fish->isDead) show(fish->textPoint.Get(), std::to_string(fish->lastPoint));
        for (Mini8BotControler* bot : GetEngine().FindComponents<Mini8BotControler>()) {
            if (bot->eaten && bot->ItemType() == Mini8ItemType::Buff) continue;
            // An enemy shows its bare points, such as 12. Other items show their effect: a
            // Multiple of 2 reads x2, and with a Multiple of 0 a currentPoint of 5 reads +5.
            std::string text = bot->ItemType() == Mini8ItemType::Enemy ? std::to_string(bot->lastPoint)
                               : bot->Multiple != 0                    ? "x" + std::to_string(bot->Multiple)
                                                                       : "+" + std::to_string(bot->currentPoint);
            show(bot->textPoint.Get(), text);
        }
    }
    for (int i = used; i < kTags; ++i)
        if (tags[i] && tags[i]->ActiveSelf()) tags[i]->SetActive(false);
}

void Mini8UIControler::UpdateCountLine(int count) {
    if (!CountLine) return;
    // A punch of the counter, then it shows the cuts left (hidden at none).
    tPunch.Kill();
    engine::Ref<Mini8UIControler> self(this);
    // The punch swings around the stored scale and not the present one, so cutting a punch short
    // doesn't make the counter grow or shrink for good.
    float base = countScale_;
    CountLine->SetActive(true);
    tPunch = GetEngine()
                 .Tweens()
                 .Progress(this, 0.25,
                           [self, base](float t) {
                               if (!self || !self->CountLine) return;
                               // Two and a half swings that die away: at t = 0.1 the sine is 1 and
                               // the offset 0.45, and at t = 1 the factor (1 - t) brings it to 0.
                               float wobble = std::sin(t * 3.14159f * 10.f / 2.f) * (1 - t) * 0.5f;
                               self->CountLine->transform.localScale = {base + wobble, base + wobble, 1};
                           })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete(this, [self, count, base] {
                     // The number changes only when the punch ends. A count of 0 therefore punches
                     // with the old number and then disappears.
                     if (!self || !self->CountLine) return;
                     self->CountLine->transform.localScale = {base, base, 1};
                     self->CountLine->SetActive(count != 0);
                     if (self->TxtCountLine) self->TxtCountLine->SetText("x " + std::to_string(count));
                 });
}

void Mini8UIControler::OffCountLine() {
    // The punch must be stopped first, since its steps still write to the counter and its end
    // would show it again for a count above 0.
    tPunch.Kill();
    if (CountLine) CountLine->SetActive(false);
}

void Mini8UIControler::StartBossAppearEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    // A repeated call starts the five seconds afresh, so an older run can't hide the sign too
    // early.
    Stop(bossAppearEffect);
    bossAppearEffect = Start(&Mini8UIControler::IBossAppear);
}

engine::Routine Mini8UIControler::IBossAppear() {
    if (BossAppear) BossAppear->SetActive(true);
    co_await engine::Wait::Seconds(5);
    if (BossAppear) BossAppear->SetActive(false);
}

void Mini8UIControler::StarWinEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    Stop(winEffect);
    winEffect = Start(&Mini8UIControler::IWin);
}

void Mini8UIControler::StarLoseEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    Stop(loseEffect);
    loseEffect = Start(&Mini8UIControler::ILose);
}

engine::Routine Mini8UIControler::IWin() {
    ++winPresented;
    // The skip button goes first, so the player can't leave by it while the result is being shown.
    if (btnSkip) btnSkip->SetActive(false);
    if (victoryGo) victoryGo->SetActive(true);
    if (auto audio = AudioController::instance()) audio->PlaySFX("win");
    co_await engine::Wait::Seconds(2);
    // The gate may call back after this view is gone, so the callback holds a Ref instead of the
    // bare pointer.
    engine::Ref<Mini8UIControler> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame8", [self] {
        if (!self) return;
        if (self->victoryGo) self->victoryGo->SetActive(false);
        MiniGameEndFlow::OpenReward(*self);
    });
}

engine::Routine Mini8UIControler::ILose() {
    ++losePresented;
    if (btnSkip) btnSkip->SetActive(false);
    // The panel comes after one second and stays up for another before the gate, so the retry is
    // asked for two seconds in at the earliest.
    co_await engine::Wait::Seconds(1);
    if (auto audio = AudioController::instance()) audio->PlaySFX("GameOver");
    if (loseGo) loseGo->SetActive(true);
    co_await engine::Wait::Seconds(1);
    engine::Ref<Mini8UIControler> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame8", [self] {
        if (self) MiniGameEndFlow::OpenRetry(*self);
    });
}

void Mini8UIControler::OnClickSkip() { MiniGameEndFlow::Skip(*this); }

void Mini8UIControler::OnClickHome() { MiniGameEndFlow::Home(); }

// ---------------------------------------------------------------- camera and pointer

void Mini8CameraControl::MoveCam(engine::Object* taget, float orthoSize, float time, std::function<void()> onComplete) {
    // The lookup is repeated here because a move can be asked for before OnFirstFrame has run.
    if (!Cam8) Cam8 = GetObject().GetComponent<engine::Camera2D>();
    if (!Cam8 || !taget) {
        // Without a camera or target the callback still runs, at once, so a caller that waits for
        // it, like the tutorial, goes on.
        if (onComplete) onComplete();
        return;
    }
    // Both running tweens are stopped, or the old and the new move would write to the same camera.
    tMove.Kill();
    tSize.Kill();
    engine::Object& cam = Cam8->GetObject();
    // Start and goal are fixed now, so a target that moves later isn't followed. All three
    // coordinates are blended, which means the target's z becomes the camera's.
    glm::vec3 from = cam.WorldPosition();
    glm::vec3 to = taget->WorldPosition();
    engine::Ref<engine::Camera2D> c = Cam8;
    tMove = GetEngine()
                .Tweens()
                .Progress(this, time, [c, from, to](float t) {
                    if (c) c->GetObject().SetWorldPosition(from + (to - from) * t);
                })
                .OnComplete(this, [onComplete] {
                    if (onComplete) onComplete();
                });
    // The size settles in a second whatever the move's length.
    tSize = GetEngine().Tweens().Float(this, Cam8->orthographicSize, orthoSize, 1.0, [c](float v) {
        if (c) c->orthographicSize = v;
    });
}

void Mini8InputManager::OnFirstFrame() { Cam8 = GetObject().GetComponent<engine::Camera2D>(); }

void Mini8CameraControl::OnFirstFrame() { Cam8 = GetObject().GetComponent<engine::Camera2D>(); }

glm::vec3 Mini8InputManager::GetMouseWoldPosition() const {
    engine::Engine& e = GetEngine();
    engine::Camera2D* cam = Cam8 ? Cam8.Get() : GetObject().GetComponent<engine::Camera2D>();
    glm::vec2 pixels(0);
    // A touch takes precedence over the pointer. With neither, the pixel (0, 0) is converted, and
    // without a camera the pixels are returned unconverted.
    if (const engine::Touch* t = e.Input().Find(0))
        pixels = t->position;
    else if (e.Input().PointerPosition())
        pixels = *e.Input().PointerPosition();
    glm::vec2 w = cam ? cam->ScreenToWorld(pixels) : pixels;
    return {w.x, w.y, 0};
}

// ---------------------------------------------------------------- the dotted line

void Mini8DotPools::InitPool() {
    // Makes a single dot, and only when the pool is empty. GetDotfromPool calls this each time, so
    // the pool grows by need: a line of 10 dots with 7 in store creates 3.
    if (!lisPRefabs.empty()) return;
    engine::Engine& e = GetEngine();
    engine::Object* dot = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, PreFabs, &GetObject());
    if (!dot) {
        engine::Log::Warn("Mini8DotPools: no dot template '{}'", PreFabs);
        return;
    }
    dot->transform.localPosition = {0, 0, 0};
    dot->transform.localScale = {1, 1, 1};
    dot->name = "dot";
    dot->SetActive(false);
    tempGo = dot;
    ++created;
    lisPRefabs.emplace_back(dot);
}

engine::Object* Mini8DotPools::GetDotfromPool() {
    InitPool();
    while (!lisPRefabs.empty()) {
        engine::Ref<engine::Object> dot = lisPRefabs.front();
        lisPRefabs.erase(lisPRefabs.begin());
        // Dots destroyed in the meantime leave empty references, which are dropped here.
        if (dot) return dot.Get();
    }
    return nullptr;
}

void Mini8DotPools::ReturnDotToPool(engine::Object* gO) {
    if (!gO) return;
    gO->SetActive(false);
    gO->SetParent(&GetObject());
    gO->transform.localPosition = {0, 0, 0};
    // The zero scale stays until GetOneDot sets a new one, so a dot taken straight from the pool
    // has to be scaled before use.
    gO->transform.localScale = {0, 0, 0};
    lisPRefabs.emplace_back(gO);
}

void Mini8DottedLine::OnFirstFrame() {
    DotPools = GetObject().GetComponentInChildren<Mini8DotPools>(true);
    if (!DotPools) DotPools = GetEngine().FindComponent<Mini8DotPools>();
    HeadLine = GetObject().Find("HeadLine");
    EndLine = GetObject().Find("EndLine");
}

void Mini8DottedLine::DrawDottedLine(glm::vec2 start, glm::vec2 end) {
    // The old dots return to the pool first, so the new line can reuse them instead of creating
    // more.
    DestroyAllDots();
    positions.clear();
    float length = glm::distance(start, end);
    glm::vec2 dir = length < 0.00001f ? glm::vec2(0) : (end - start) / length;
    float s = 2 * Size;
    if (HeadLine) {
        HeadLine->transform.localPosition = {start.x, start.y, 0};
        HeadLine->transform.localScale = {s, s, s};
        HeadLine->SetActive(true);
    }
    if (EndLine) {
        EndLine->transform.localPosition = {end.x, end.y, 0};
        EndLine->transform.localScale = {s, s, s};
        EndLine->SetActive(true);
    }
    // A Delta of 0 or less would never reach the end, so 0.5 takes its place.
    float step = Delta > 0 ? Delta : 0.5f;
    for (int i = 0;; ++i) {
        glm::vec2 p = start + static_cast<float>(i) * step * dir;
        // Dots stop short of the end: a length of 2 with a step of 0.5 gives dots at 0, 0.5, 1 and
        // 1.5. The first point is stored in any case, so Render can rely on positions.front().
        if (i > 0 && glm::distance(p, start) >= length) break;
        positions.push_back(p);
        // A line without length gets its one dot and stops, as it would never advance; the limit
        // on i bounds very long lines.
        if (glm::dot(dir, dir) < 1e-10f || i > 4000) break;
    }
    Render();
}

void Mini8DottedLine::Render() {
    for (const glm::vec2& p : positions) {
        engine::Object* dot = GetOneDot();
        // Without a pool or template the line is left with the dots placed so far.
        if (!dot) return;
        dot->SetWorldPosition({p.x, p.y, 0});
        glm::vec2 along = p - positions.front();
        // The first dot has no heading of its own; the others take the line's.
        float angle = glm::dot(along, along) < 1e-10f && positions.size() > 1 ? Utils::ToAngle(positions[1] - positions[0])
                                                                              : Utils::ToAngle(along);
        dot->transform.localEulerAngles = {0, 0, angle};
        dots.emplace_back(dot);
    }
}

engine::Object* Mini8DottedLine::GetOneDot() {
    if (!DotPools) return nullptr;
    engine::Object* dot = DotPools->GetDotfromPool();
    if (!dot) return nullptr;
    dot->transform.localScale = {0.7f * Size, 1.3f * Size, 1};
    dot->SetParent(&GetObject());
    dot->SetActive(true);
    return dot;
}

void Mini8DottedLine::DestroyAllDots() {
    for (auto& dot : dots)
        if (dot && DotPools) DotPools->ReturnDotToPool(dot.Get());
    // The end pieces are part of the line object and not of the pool, so they are hidden and
    // reset, ready for DrawDottedLine to show them again.
    for (engine::Object* end : {HeadLine.Get(), EndLine.Get()}) {
        if (!end) continue;
        end->SetActive(false);
        end->transform.localPosition = {0, 0, 0};
        end->transform.localScale = {1, 1, 1};
    }
    dots.clear();
}

// ---------------------------------------------------------------- Mini8Tutorial

namespace {

// The overlay is not a managed view: a step's own motions start when it shows.
void PlayMotions(engine::Object* step) {
    if (!step) return;
    std::vector<GFramework::GUI::GUIAnimation*> motions;
    step->GetComponentsInChildren(motions);
    for (auto* m : motions)
        if (m->autoPlay && !m->IsPlaying()) m->PlayGUIAnimation({});
}

}  // namespace

void Mini8Tutorial::Bind(engine::Binder& bind) {
    bind.Field("Step1", Step1).Field("Step2", Step2).Field("StepMidgame", StepMidgame);
    bind.Action("OnClickStep1", &Mini8Tutorial::OnClickStep1);
    bind.Action("OnClickStep2", &Mini8Tutorial::OnClickStep2);
}

void Mini8Tutorial::ShowStep1() {
    if (Step1) Step1->SetActive(true);
    PlayMotions(Step1.Get());
}

void Mini8Tutorial::OnClickStep1() { ShowStep2_1(); }

void Mini8Tutorial::OnClickStep2() { ShowStep2_2(); }

void Mini8Tutorial::ShowStep2_1() {
    // Step1 is hidden right below, so a second tap fails this test and can't start the camera move
    // twice.
    if (!Step1 || !Step1->ActiveSelf() || step2Moving_) return;
    Step1->SetActive(false);
    auto m = Mini8Manager::Current();
    script = m ? m->CurenLevelScript : engine::Ref<Mini8LevelControler>();
    engine::Ref<Mini8Tutorial> self(this);
    auto showStep2 = [self] {
        if (!self) return;
        if (self->Step2) self->Step2->SetActive(true);
        PlayMotions(self->Step2.Get());
    };
    // Without a camera or stages there is no tour, and Step2 opens at once so the tutorial can
    // still be finished.
    if (!script || !script->CamCotrol || script->LevelDatas.empty()) {
        showStep2();
        return;
    }
    const Mini8LevelData& last = script->LevelDatas.back();
    script->CamCotrol->MoveCam(last.PosCam.Get(), static_cast<float>(last.CameraSize), 3, showStep2);
}

void Mini8Tutorial::ShowStep2_2() {
    if (!Step2 || !Step2->ActiveSelf() || step2Moving_) return;
    Step2->SetActive(false);
    // Blocks both step buttons until the camera is back.
    step2Moving_ = true;
    engine::Ref<Mini8Tutorial> self(this);
    auto finish = [self] {
        // The flag is saved before the view is tested, so the tutorial counts as finished even if
        // the view went away during the move.
        if (auto game = GameService::instance()) game->IsfinishMinigame8Tutorial(true);
        if (self) self->step2Moving_ = false;
    };
    if (!script || !script->CamCotrol || script->LevelDatas.empty()) {
        finish();
        return;
    }
    const Mini8LevelData& first = script->LevelDatas.front();
    script->CamCotrol->MoveCam(first.PosCam.Get(), static_cast<float>(first.CameraSize), 3, finish);
}

void Mini8Tutorial::ShowStepMidgame() {
    engine::Log::Info("Show tutorial mid game");
    if (Step1) Step1->SetActive(false);
    if (Step2) Step2->SetActive(false);
    if (StepMidgame) StepMidgame->SetActive(true);
    PlayMotions(StepMidgame.Get());
    isMidGameShowing = true;
}

void Mini8Tutorial::OnClickMidGame() {
    // BeginDraw calls this for each swipe it accepts, so it has to do nothing when no hint is
    // open.
    if (!isMidGameShowing) return;
    if (StepMidgame) StepMidgame->SetActive(false);
    isMidGameShowing = false;
}
