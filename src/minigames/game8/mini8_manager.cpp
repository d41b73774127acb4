/*
 * Runs a bubble-cutting game stage by stage: Mini8Manager holds the state, Mini8LevelControler the
 * stages and the number of cuts spent, and Mini8BaldeManager turns a swipe into a cut. A swipe
 * that counts travels from CheckHit to UpdateLineCount; when a stage's cuts are spent, the level
 * loads the next stage and asks for Check. In Decide the level either ends the game or moves the
 * player on, and the arrival leads to DrawCut or, at the final stage, to Check. States change
 * through UpdateMini8State, which informs the listeners before it acts itself.
 */
#include "minigames/game8/mini8.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its music and sounds
#include "app/game_service.h"  // layering: the saved tutorial flag lives with the launcher
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "framework/components/scene_view.h"
#include "framework/gui/gui_manager_base.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

void Sfx(const std::string& name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

// Without a GameService the tutorial reads as unfinished, and then Mini8BaldeManager accepts no
// swipe.
bool TutorialDone() {
    auto game = GameService::instance();
    return game && game->IsfinishMinigame8Tutorial();
}

}  // namespace

const char* Mini8StateName(Mini8State s) {
    switch (s) {
        case Mini8State::DrawCut: return "DrawCut";
        case Mini8State::Check: return "Check";
        case Mini8State::Decide: return "Decide";
        case Mini8State::Lose: return "Lose";
        case Mini8State::Win: return "Win";
    }
    return "?";
}

// ---------------------------------------------------------------- helpers

namespace Mini8 {

std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    std::string w;
    while (words >> w) names.push_back(w);
    return names;
}

engine::Object* Find(engine::Engine& engine, const std::string& name, const char* who) {
    engine::Object* o = name.empty() ? nullptr : engine.FindObject(name);
    if (!o) engine::Log::Warn("{}: the scene has no object '{}'", who, name);
    return o;
}

void AttachKeepWorld(engine::Object& object, engine::Object* parent) {
    // World place and size are read before the parent changes, because afterwards they would
    // already include the new parent.
    glm::vec3 at = object.WorldPosition();
    glm::vec3 seen = object.LossyScale();
    object.SetParent(parent);
    // Dividing by the parent's scale cancels it: a world scale of 2 under a parent of 4 becomes a
    // local 0.5. An axis on which the parent is almost 0 takes the world value as it is, which
    // avoids a division by zero.
    glm::vec3 under = parent ? parent->LossyScale() : glm::vec3(1);
    for (int i = 0; i < 3; ++i)
        object.transform.localScale[i] = std::abs(under[i]) > 1e-5f ? seen[i] / under[i] : seen[i];
    object.SetWorldPosition(at);
}

// Tests circle colliders only and returns the hits nearest first. The direction must have unit
// length, as the formula below leaves out its square; with a zero direction only circles that
// contain the origin are hit.
std::vector<RayHit> Raycast(engine::Engine& engine, glm::vec2 origin, glm::vec2 direction, float length,
                            int layerMask, bool hitTriggers) {
    std::vector<RayHit> hits;
    for (engine::CircleCollider2D* c : engine.FindComponents<engine::CircleCollider2D>()) {
        if (!c->HasShape()) continue;
        if (c->isTrigger && !hitTriggers) continue;
        if (layerMask != engine::Physics2D::AllLayers && !(layerMask & engine::Physics2D::LayerBit(c->GetObject().layer)))
            continue;
        glm::vec3 s = c->GetObject().LossyScale();
        // The larger axis decides the radius, so 0.5 under a scale of (2, 3) gives 1.5.
        float r = c->radius * std::max(std::abs(s.x), std::abs(s.y));
        glm::vec2 centre = c->WorldCenter();
        glm::vec2 m = origin - centre;
        float dist;
        if (glm::dot(m, m) <= r * r) {
            dist = 0;  // starts inside
        } else {
            if (glm::dot(direction, direction) < 1e-10f) continue;
            // Solves |m + t * direction| = r for the smaller t. From (0, 0) towards (1, 0), a
            // circle of radius 1 at (5, 0) gives b = -5, cc = 24, disc = 1 and a distance of 4. A
            // positive b means the circle lies behind the origin, a negative disc that the ray
            // passes it by.
            float b = glm::dot(m, direction);
            float cc = glm::dot(m, m) - r * r;
            float disc = b * b - cc;
            if (b > 0 || disc < 0) continue;
            dist = -b - std::sqrt(disc);
            if (dist > length) continue;
        }
        hits.push_back({c, origin + direction * dist, dist});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// The sign of the dot product tells the side. For left (0, 0) and right (2, 0) the perpendicular
// is (0, 2), so the point (1, 1) gives 2 and is above. A point on the line gives 0 and is not
// above, and swapping left and right turns the answer round.
bool IsOnUpperSide(glm::vec2 left, glm::vec2 right, glm::vec2 point) {
    glm::vec2 perpendicular(left.y - right.y, right.x - left.x);
    return glm::dot(point - left, perpendicular) > 0;
}

}  // namespace Mini8

// ---------------------------------------------------------------- Mini8Manager

void Mini8Manager::OnFirstFrame() {
    singleton = this;
    engine::Engine& e = GetEngine();
    for (const std::string& name : Mini8::Names(Levels))
        if (engine::Object* o = Mini8::Find(e, name, "Mini8Manager"))
            if (auto* level = o->GetComponent<Mini8LevelControler>()) ListLevelControlers.emplace_back(level);
    if (engine::Object* o = Mini8::Find(e, LineDrawerName, "Mini8Manager")) LineDrawer = o->GetComponent<Mini8BaldeManager>();
    if (engine::Object* o = Mini8::Find(e, CameraName, "Mini8Manager")) InputManager = o->GetComponent<Mini8InputManager>();
    UiControl = SceneView::Find<Mini8UIControler>(e);
    TutorialControl = SceneView::Find<Mini8Tutorial>(e);
    // Every piece of the scene has found its own objects by the next frame.
    Start(&Mini8Manager::IStart);
}

engine::Routine Mini8Manager::IStart() {
    co_await engine::Wait::Frames(1);
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    Init();
}

void Mini8Manager::OnDestroyed() {
    // Only the current holder clears the singleton; a manager that has taken its place since then
    // stays registered.
    if (singleton.Get() == this) singleton.Reset();
}

void Mini8Manager::Init() {
    auto users = UserDataService::Instance();
    CurrentLevel = users ? users->userData->CurrMiniGameLevel : 0;
    if (!TutorialDone() && TutorialControl) TutorialControl->ShowStep1();
    CurenLevelScript.Reset();
    for (auto& level : ListLevelControlers) {
        if (!level) continue;
        // The first level object with the wanted number is played; a second one with the same
        // number is switched off like the rest. It is activated before its Init, which looks up
        // the scene objects and starts the camera.
        if (level->Level == CurrentLevel && !CurenLevelScript) {
            CurenLevelScript = level;
            level->GetObject().SetActive(true);
            level->Init();
        } else {
            level->GetObject().SetActive(false);
        }
    }
    if (!CurenLevelScript || !CurenLevelScript->complete) {
        // Nothing to play: the Skip button still leads out.
        engine::Log::Warn("Mini8Manager: no playable level object for level {}", CurrentLevel);
        return;
    }
    UpdateMini8State(Mini8State::DrawCut);
}

void Mini8Manager::Update() {
    engine::Engine& e = GetEngine();
    // The back key with nothing open leads home, as the popups' home does.
    if (e.Input().BackPressed()) {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        if (!gui || !gui->HasGUIShowed()) MiniGameEndFlow::Home();
    }
    // The mid-game hint belongs to the second DrawCut only. It appears once TimeDelay has passed
    // without a new touch, and a touch before that gives it up for good, since the flag is set in
    // both cases.
    if (isShowMidGameTutorial || countDraw != 2 || CurrentState != Mini8State::DrawCut) return;
    bool pressed = false;
    for (const engine::Touch& t : e.Input().Touches())
        if (t.phase == engine::TouchPhase::Began) pressed = true;
    if (pressed) {
        isShowMidGameTutorial = true;
        timeCount = 0;
        return;
    }
    if (timeCount > TimeDelay) {
        if (TutorialControl) TutorialControl->ShowStepMidgame();
        isShowMidGameTutorial = true;
    } else {
        timeCount += static_cast<float>(e.Time().deltaTime);
    }
}

void Mini8Manager::UpdateMini8State(Mini8State newState) {
    // A win or a loss is final: nothing after it is decided again.
    if (isOutcome) {
        engine::Log::Warn("Mini8Manager: the game has ended; '{}' is not taken", Mini8StateName(newState));
        return;
    }
    // The state is stored before the listeners run, so they see the new value when they ask the
    // manager. The switch below comes after them.
    CurrentState = newState;
    ++stateChanges;
    engine::Log::Info("change state :: {}", Mini8StateName(newState));
    OnMini8StateChanged.Invoke(newState);
    switch (newState) {
        case Mini8State::DrawCut:
            ++countDraw;
            engine::Log::Info("Count draw time :: {}", countDraw);
            break;
        case Mini8State::Check: break;
        case Mini8State::Decide:
            // This can call UpdateMini8State again with Win or Lose, so that inner change is
            // complete before the outer call returns.
            if (CurenLevelScript) CurenLevelScript->Decide();
            break;
        case Mini8State::Lose:
            isOutcome = true;
            if (UiControl) UiControl->StarLoseEffect();
            break;
        case Mini8State::Win:
            isOutcome = true;
            Win();
            break;
    }
}

void Mini8Manager::Win() {
    // The result is recorded before the effect starts, so it doesn't depend on a UI being present.
    if (auto users = UserDataService::Instance()) users->CompleteMiniGame(users->userData->CurMiniGame);
    if (UiControl) UiControl->StarWinEffect();
}

void Mini8Manager::Lose() {
    if (UiControl) UiControl->StarLoseEffect();
}

void Mini8Manager::Decide() {
    if (CurenLevelScript) CurenLevelScript->Decide();
}

// ---------------------------------------------------------------- Mini8LevelControler

bool Mini8LevelControler::Resolve() {
    engine::Engine& e = GetEngine();
    // A failure is noted rather than returned at once, so that one run can log further missing
    // objects as well.
    bool ok = true;
    if (engine::Object* o = Mini8::Find(e, PlayerName, "Mini8LevelControler")) Player = o->GetComponent<Mini8PlayerControl>();
    if (!Player) ok = false;
    CamCotrol = e.FindComponent<Mini8CameraControl>();
    if (!CamCotrol) ok = false;
    LevelDatas.clear();
    std::string rest = Stages;
    std::size_t at = 0;
    // Stages are separated by semicolons, their five fields by white space. "3 posA camA 7 0; 2
    // posB camB 9 1" gives two stages, the second one final. A closing semicolon leaves an empty
    // piece, which is skipped, and setting the position past the size ends the loop.
    while (at <= rest.size()) {
        std::size_t end = rest.find(';', at);
        std::string one = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? rest.size() + 1 : end + 1;
        std::vector<std::string> w = Mini8::Names(one);
        if (w.empty()) continue;
        Mini8LevelData d;
        if (w.size() != 5) {
            engine::Log::Warn("Mini8LevelControler: the stage '{}' needs cuts, start, camera, size and final", one);
            ok = false;
            continue;
        }
        d.Bubble = static_cast<int>(LevelDatas.size());
        d.CountLine = std::atoi(w[0].c_str());
        d.PostionStart = Mini8::Find(e, w[1], "Mini8LevelControler");
        d.PosCam = Mini8::Find(e, w[2], "Mini8LevelControler");
        // atoi reads whole numbers, so a size of "7.5" counts as 7.
        d.CameraSize = std::atoi(w[3].c_str());
        d.isFinal = w[4] == "1" || w[4] == "true";
        if (!d.PostionStart || !d.PosCam) ok = false;
        LevelDatas.push_back(d);
    }
    ListBubbleParent.clear();
    for (const std::string& name : Mini8::Names(BubbleParents)) {
        engine::Object* o = Mini8::Find(e, name, "Mini8LevelControler");
        if (!o) ok = false;
        ListBubbleParent.emplace_back(o);
    }
    // A stage and its bubble parent share an index, so there must be at least as many parents as
    // stages; surplus parents do no harm.
    if (LevelDatas.empty() || ListBubbleParent.size() < LevelDatas.size()) {
        engine::Log::Warn("Mini8LevelControler: level {} has {} stages and {} bubble parents", Level, LevelDatas.size(),
                          ListBubbleParent.size());
        ok = false;
    }
    return ok;
}

void Mini8LevelControler::Init() {
    complete = Resolve();
    if (!complete) {
        engine::Log::Warn("Mini8LevelControler: level {} is missing objects and is not played", Level);
        return;
    }
    currentLineCount = 0;
    currentLevelDatasIndex = 0;
    UpdataLevelDatas(0);
    // The opening shot goes to size 9 and not to the stage's CameraSize, which the later moves
    // use.
    CamCotrol->MoveCam(LevelDatas[0].PosCam.Get(), 9, 1.5f, {});
    if (auto m = Mini8Manager::Current(); m && m->UiControl) m->UiControl->UpdateCountLine(LevelDatas[0].CountLine);
}

void Mini8LevelControler::UpdataLevelDatas(int index) {
    if (LevelDatas.empty()) return;
    // Once the final stage is current its data stays, and the index is pinned to the last entry,
    // so further calls can't run past the list.
    if (index >= static_cast<int>(LevelDatas.size()) || currentLevelDatas.isFinal) {
        currentLevelDatasIndex = static_cast<int>(LevelDatas.size()) - 1;
        return;
    }
    currentLevelDatas = LevelDatas[std::max(index, 0)];
}

void Mini8LevelControler::UpdateLineCount() {
    auto m = Mini8Manager::Current();
    ++currentLineCount;
    // With a CountLine of 3 the first two cuts show 2 and then 1. The third hides the counter,
    // resets the count and moves on to the next stage.
    if (currentLineCount < currentLevelDatas.CountLine) {
        if (m && m->UiControl) m->UiControl->UpdateCountLine(currentLevelDatas.CountLine - currentLineCount);
        return;
    }
    if (m && m->UiControl) m->UiControl->OffCountLine();
    currentLineCount = 0;
    ++currentLevelDatasIndex;
    // The next stage is loaded before Check is announced, so from here on currentLevelDatas
    // describes the bubble the player is to move to, while isTheLastBubble still speaks of the one
    // they are in.
    UpdataLevelDatas(currentLevelDatasIndex);
    if (m) m->UpdateMini8State(Mini8State::Check);
}

void Mini8LevelControler::Decide() {
    auto m = Mini8Manager::Current();
    if (!m) return;
    // A dead player loses whatever the stage. Otherwise the game goes on until the last bubble,
    // where only a dead boss makes it a win.
    if (Player && Player->isDead) {
        m->UpdateMini8State(Mini8State::Lose);
    } else if (!isTheLastBubble) {
        NextBubble();
    } else {
        m->UpdateMini8State(isBossDead ? Mini8State::Win : Mini8State::Lose);
    }
}

void Mini8LevelControler::NextBubble() {
    // Further calls are ignored until OnplayerCompeleteMove clears the flag, so one decision can't
    // start two moves.
    if (moving_) return;
    moving_ = true;
    Start(&Mini8LevelControler::IMoveToNextBubble);
}

engine::Routine Mini8LevelControler::IMoveToNextBubble() {
    // Both branches wait 1.5 seconds in total; the final stage splits them into 1 and 0.5 to fit
    // the siren and the boss sign in.
    if (currentLevelDatas.isFinal) {
        Sfx("siren");
        co_await engine::Wait::Seconds(1);
        if (auto m = Mini8Manager::Current(); m && m->UiControl) m->UiControl->StartBossAppearEffect();
        co_await engine::Wait::Seconds(0.5);
    } else {
        co_await engine::Wait::Seconds(1.5);
    }
    if (CamCotrol) CamCotrol->MoveCam(currentLevelDatas.PosCam.Get(), static_cast<float>(currentLevelDatas.CameraSize), 1.5f, {});
    if (Player) {
        Player->taget = currentLevelDatas.PostionStart;
        // The move ends later, when the level may be gone, so the callback holds a Ref and tests
        // it.
        engine::Ref<Mini8LevelControler> self(this);
        Player->MoveToPos([self] { if (self) self->OnplayerCompeleteMove(); }, {}, true);
    }
}

void Mini8LevelControler::OnplayerCompeleteMove() {
    // Cleared before the state changes below, so that a decision following from them can start the
    // next move.
    moving_ = false;
    auto m = Mini8Manager::Current();
    if (Player && currentLevelDatasIndex < static_cast<int>(ListBubbleParent.size()))
        Mini8::AttachKeepWorld(Player->GetObject(), ListBubbleParent[currentLevelDatasIndex].Get());
    isTheLastBubble = currentLevelDatas.isFinal;
    if (m && m->UiControl) m->UiControl->UpdateCountLine(currentLevelDatas.CountLine - currentLineCount);
    if (!m) return;
    // The final bubble has no cutting phase: arrival leads straight to Check.
    if (isTheLastBubble) {
        engine::Log::Info("is the last bubble, check fight with boss");
        m->UpdateMini8State(Mini8State::Check);
    } else {
        m->UpdateMini8State(Mini8State::DrawCut);
    }
}

// ---------------------------------------------------------------- Mini8BaldeManager

void Mini8BaldeManager::OnFirstFrame() {
    if (engine::Object* o = Mini8::Find(GetEngine(), DottedLineName, "Mini8BaldeManager"))
        DottedLine = o->GetComponent<Mini8DottedLine>();
    contactFilter2D.layerMask = engine::Physics2D::LayerMask(Mini8::Names(contactLayers));
    contactFilter2D.useTriggers = hitTriggers;
}

void Mini8BaldeManager::OnEnabled() {
    // Removing the old handler first keeps a second enable from subscribing twice, which would run
    // ChangeState twice for one change.
    Mini8Manager::OnMini8StateChanged.Remove(stateHandler_);
    stateHandler_ = Mini8Manager::OnMini8StateChanged.Add(this, [this](Mini8State s) { ChangeState(s); });
}

void Mini8BaldeManager::OnDisabled() { Mini8Manager::OnMini8StateChanged.Remove(stateHandler_); }
void Mini8BaldeManager::OnDestroyed() { Mini8Manager::OnMini8StateChanged.Remove(stateHandler_); }

void Mini8BaldeManager::ChangeState(Mini8State newState) {
    canDraw = newState == Mini8State::DrawCut;
    if (!canDraw && isDrawing) {
        // A swipe under way when cutting ends is dropped, never counted.
        isDrawing = false;
        if (DottedLine) DottedLine->DestroyAllDots();
    }
}

glm::vec3 Mini8BaldeManager::Pointer() const {
    auto m = Mini8Manager::Current();
    glm::vec3 p = m && m->InputManager ? m->InputManager->GetMouseWoldPosition() : glm::vec3(0);
    p.z = 0;
    return p;
}

void Mini8BaldeManager::Update() {
    if (!canDraw) return;
    // Only the touch found under 0 draws. A quick tap can begin, draw and end by the order of the
    // tests below.
    const engine::Touch* touch = GetEngine().Input().Find(0);
    bool pressed = touch && touch->phase == engine::TouchPhase::Began;
    bool released = touch && touch->phase == engine::TouchPhase::Ended;
    if (pressed) {
        if (!TutorialDone()) return;
        BeginDraw();
    }
    if (isDrawing) {
        if (!TutorialDone()) return;
        Draw();
    }
    // Only a swipe that was begun ends in a cut.
    if (released && isDrawing && TutorialDone()) EndDraw();
}

void Mini8BaldeManager::BeginDraw() {
    // While a cut is being split the next swipe waits: the bubble splits once.
    if (isWaitingSplit) return;
    if (auto m = Mini8Manager::Current(); m && m->TutorialControl) m->TutorialControl->OnClickMidGame();
    startPos = Pointer();
    endPos = startPos;
    Sfx("Pop_touch_in_out");
    // Draw and EndDraw depend on this flag. A press refused during a split leaves it false, so
    // holding the finger down until the split is over starts no line; a new press is needed.
    isDrawing = true;
}

void Mini8BaldeManager::Draw() {
    tempPos = Pointer();
    // The distance is taken from the last drawn end, so the dots are rebuilt only after 0.2 units
    // of movement, and a slow drag still adds up to that.
    if (CheckDistance(tempPos, endPos, 0.2f)) return;
    endPos = tempPos;
    DrawLine();
}

void Mini8BaldeManager::EndDraw() {
    if (!isDrawing) return;
    // The release point is taken even if it lies within 0.2 of the last one, so the cut ends
    // exactly where the finger left.
    endPos = Pointer();
    DrawLine();
    isDrawing = false;
    CheckHit();
    if (DottedLine) DottedLine->DestroyAllDots();
}

bool Mini8BaldeManager::CheckDistance(glm::vec3 start, glm::vec3 end, float dis) {
    return glm::distance(glm::vec2(start), glm::vec2(end)) < dis;
}

void Mini8BaldeManager::DrawLine() {
    if (DottedLine) DottedLine->DrawDottedLine(glm::vec2(startPos), glm::vec2(endPos));
}

void Mini8BaldeManager::ClearLine() {
    if (DottedLine) DottedLine->DestroyAllDots();
}

void Mini8BaldeManager::CheckHit() {
    glm::vec2 s(startPos), e(endPos);
    float length = glm::distance(s, e);
    glm::vec2 forward = length < 0.00001f ? glm::vec2(0) : (e - s) / length;
    // One ray runs from each end of the swipe, and their first hits are the two edges of the cut.
    // A swipe from (-3, 0) to (3, 0) over a circle of radius 1 at the origin gives (-1, 0) and (1,
    // 0). An end that lies inside a circle is its own hit point.
    results_1 = Mini8::Raycast(GetEngine(), s, forward, length, contactFilter2D.layerMask, contactFilter2D.useTriggers);
    results_2 = Mini8::Raycast(GetEngine(), e, -forward, length, contactFilter2D.layerMask, contactFilter2D.useTriggers);
    if (length <= 2) {
        engine::Log::Info("------> to close");
        lastResult = "short";
        ++ignoredSwipes;
        return;
    }
    if (results_1.empty() || results_2.empty()) {
        engine::Log::Info("---> Touch Nothing");
        lastResult = "nothing";
        // A long enough swipe through empty space still costs a cut, unlike the ignored swipes,
        // which cost nothing.
        CheckLineCount();
        return;
    }
    engine::Object& a = results_1[0].collider->GetObject();
    engine::Object& b = results_2[0].collider->GetObject();
    if (a.tag != "Bubble" || b.tag != "Bubble") {
        lastResult = "not a bubble";
        ++ignoredSwipes;
        return;
    }
    auto* bubbleA = a.GetComponent<Mini8Bubble>();
    auto* bubbleB = b.GetComponent<Mini8Bubble>();
    if (!bubbleA || !bubbleB) {
        engine::Log::Info("Bubble null");
        lastResult = "no bubble";
        ++ignoredSwipes;
        return;
    }
    // Both rays must meet pieces with the same Index first; otherwise the swipe spans two bubbles.
    if (bubbleA->Index != bubbleB->Index) {
        engine::Log::Info("two bubble is different");
        lastResult = "two bubbles";
        ++ignoredSwipes;
        return;
    }
    lastResult = "cut";
    // Set before Split, so that its callback, whenever it comes, has the last word in clearing it.
    isWaitingSplit = true;
    engine::Ref<Mini8BaldeManager> self(this);
    bubbleA->Split(results_1[0].point, results_2[0].point, s, e, [self] {
        if (self) self->CheckLineCount();
    });
}

void Mini8BaldeManager::CheckLineCount() {
    // Cleared before the count, because the count can change the state at once.
    isWaitingSplit = false;
    ++countedSwipes;
    if (auto m = Mini8Manager::Current(); m && m->CurenLevelScript) m->CurenLevelScript->UpdateLineCount();
}
