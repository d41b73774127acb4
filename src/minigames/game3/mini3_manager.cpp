/*
 * Drives the mini game's state machine. UpdateMini3State stores the new state, tells the listeners
 * of OnMini3StateChanged and then runs that state's own step. The first frame looks up the scene's
 * objects by name, and a routine one frame later enters Init, which picks the level and goes on to
 * CreateBot. Later changes also come from outside: the countdown in Mini3UIControl and the fish in
 * Mini3PlayerControl call UpdateMini3State when time runs out or the fish dies.
 */
#include "minigames/game3/mini3.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its music and sounds
#include "app/game_service.h"  // layering: the saved tutorial flag lives with the launcher
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/world/camera_2d.h"
#include "framework/components/scene_view.h"
#include "framework/gui/gui_manager_base.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "save/user_data_service.h"

#include <sstream>

std::vector<std::string> Mini3Names(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    std::string w;
    while (words >> w) names.push_back(w);
    return names;
}

// An empty name counts as missing and is logged without a search. The result may be null, so
// callers test it before use.
engine::Object* Mini3Find(engine::Engine& engine, const std::string& name, const char* who) {
    engine::Object* o = name.empty() ? nullptr : engine.FindObject(name);
    if (!o) engine::Log::Warn("{}: the scene has no object '{}'", who, name);
    return o;
}

void Mini3Manager::OnFirstFrame() {
    singleton = this;
    engine::Engine& e = GetEngine();
    if (engine::Object* p = Mini3Find(e, PlayerName, "Mini3Manager")) Player = p->GetComponent<Mini3PlayerControl>();
    if (engine::Object* c = Mini3Find(e, CameraName, "Mini3Manager")) GpCamMini3 = c->GetComponent<engine::Camera2D>();
    for (const std::string& name : Mini3Names(Levels))
        if (engine::Object* o = Mini3Find(e, name, "Mini3Manager"))
            if (auto* level = o->GetComponent<Mini3LevelControl>()) ListLevelcontrol.emplace_back(level);
    UiControl = SceneView::Find<Mini3UIControl>(e);
    TutorialControl = SceneView::Find<Mini3Tutorial>(e);
    // Every piece of the scene has found its own objects by the next frame.
    Start(&Mini3Manager::IStart);
}

engine::Routine Mini3Manager::IStart() {
    co_await engine::Wait::Frames(1);
    auto users = UserDataService::Instance();
    CurrentLevel = users ? users->userData->CurrMiniGameLevel : 0;
    // The saved tutorial flag is read before the first wave, so a line begun in
    // the first second already counts as the tutorial's first step.
    if (auto game = GameService::instance()) isFinishTutorial = game->IsFinishMinigame3Tutorial();
    UpdateMini3State(Mini3State::Init);
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    if (CurrentLevel != 99) Start(&Mini3Manager::ITutorial);
}

engine::Routine Mini3Manager::ITutorial() {
    co_await engine::Wait::Seconds(1);
    auto game = GameService::instance();
    // Shown unless a line has been begun meanwhile (which set the flag).
    if (!isFinishTutorial && game && !game->IsFinishMinigame3Tutorial() && TutorialControl) TutorialControl->ShowStep1();
}

void Mini3Manager::OnDestroyed() {
    // A newer manager may have taken the singleton in its OnFirstFrame; that one must stay.
    if (singleton.Get() == this) singleton.Reset();
}

void Mini3Manager::Update() {
    engine::Engine& e = GetEngine();
    // The back key with nothing open leads home, as the popups' home does.
    if (e.Input().BackPressed()) {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        if (!gui || !gui->HasGUIShowed()) MiniGameEndFlow::Home();
    }
    // The flag is set both by showing the hint and by a touch during the wait, so the hint comes
    // up once at most.
    if (isShowTutorialStep2 || !CurrentLevelScrt) return;
    if (CurrentLevelScrt->Level == 99 || CurrentLevelScrt->currentDoor != 2 || CurrentState != Mini3State::DrawShape) return;
    bool pressed = false;
    for (const engine::Touch& t : e.Input().Touches())
        if (t.phase == engine::TouchPhase::Began) pressed = true;
    if (pressed) {
        countTime = 0;
        isShowTutorialStep2 = true;
        return;
    }
    if (countTime < WaitTutorialTime) {
        countTime += static_cast<float>(e.Time().deltaTime);
        return;
    }
    if (TutorialControl) TutorialControl->ShowStep2();
    isShowTutorialStep2 = true;
}

// The state is stored first, so listeners already read the new one in CurrentState. Nothing here
// stops the same state from being entered twice. Init nests a second call for CreateBot, made
// after the listeners have heard of Init.
void Mini3Manager::UpdateMini3State(Mini3State newstate) {
    CurrentState = newstate;
    OnMini3StateChanged.Invoke(newstate);
    switch (newstate) {
        case Mini3State::Init: Init(); break;
        case Mini3State::CreateBot: CreateBot(); break;
        case Mini3State::FishAttack: FishAttack(); break;
        case Mini3State::Decide: Decide(); break;
        case Mini3State::Win: Win(); break;
        case Mini3State::DrawShape: break;
    }
}

void Mini3Manager::Init() {
    CurrentLevelScrt.Reset();
    for (auto& level : ListLevelcontrol) {
        if (!level) continue;
        // The first match wins: with levels 1, 2, 2 and CurrentLevel 2, the second object is
        // played and the third is switched off like the first.
        if (level->Level == CurrentLevel && !CurrentLevelScrt) {
            CurrentLevelScrt = level;
            level->GetObject().SetActive(true);
            level->Init();
        } else {
            level->GetObject().SetActive(false);
        }
    }
    if (!CurrentLevelScrt) {
        // Nothing to play: the Skip button still leads out.
        engine::Log::Warn("Mini3Manager: no level object for level {}", CurrentLevel);
        return;
    }
    // An incomplete level stays in Init, so no bots appear.
    if (!CurrentLevelScrt->complete) return;
    UpdateMini3State(Mini3State::CreateBot);
}

void Mini3Manager::CreateBot() {
    if (CurrentLevelScrt && CurrentLevelScrt->botManager) CurrentLevelScrt->botManager->BotAppear();
}

// Mini3UIControl moves on to Decide when these six seconds end, provided the state is still
// FishAttack.
void Mini3Manager::FishAttack() {
    if (UiControl) UiControl->ShowCountDown(6);
}

// The fish sets isDead before it asks for Decide, because that flag chooses here between the loss
// and the open door.
void Mini3Manager::Decide() {
    if (!CurrentLevelScrt) return;
    if (Player && Player->isDead) {
        CurrentLevelScrt->CamFollow(glm::vec2(Player->GetObject().WorldPosition()));
        if (UiControl) UiControl->StarLoseEffect();
        return;
    }
    CurrentLevelScrt->OpenDoor();
}

// The win is recorded before the effect starts, so it counts even when no UI was found.
void Mini3Manager::Win() {
    if (auto users = UserDataService::Instance()) users->CompleteMiniGame(users->userData->CurMiniGame);
    if (UiControl) UiControl->StarWinEffect();
}
