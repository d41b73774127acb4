/*
 * Plays a round in which the player places a shield and bots then swim at the fish.
 * MiniGame2Manager holds the current state and announces each change on one static event, to which
 * the level, bots, fish, interface and tutorial subscribe while enabled. Setup runs straight
 * through to PlayerChoseShape; letting go of a dragged shield moves on to PrepareAttack, and the
 * interface's countdowns lead from there to EnemyAttack and then Decide. A hit on the fish sets
 * isdead and asks for Decide itself two seconds later. Decide reads that flag to choose win or
 * lose, and the interface presents the result.
 */
#include "minigames/game2/mini2.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its music and sounds
#include "app/game_service.h"  // layering: the saved tutorial flag lives with the launcher
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/object_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "framework/components/scene_view.h"
#include "framework/gui/gui_animation.h"
#include "framework/gui/gui_manager_base.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

void Sfx(const std::string& name, float volume = 1) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name, volume);
}

// Splits on any run of whitespace, so an empty list gives no names, and an object whose name
// contains a space cannot be listed.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    std::string w;
    while (words >> w) names.push_back(w);
    return names;
}

// An empty name is warned about just like a missing object, so callers with an optional name test
// it for empty first.
engine::Object* Find(engine::Engine& e, const std::string& name, const char* who) {
    engine::Object* o = name.empty() ? nullptr : e.FindObject(name);
    if (!o) engine::Log::Warn("{}: the scene has no object '{}'", who, name);
    return o;
}

// Starts only motions marked autoPlay that are not running yet, so showing a step again does not
// restart one midway.
void PlayMotions(engine::Object* step) {
    if (!step) return;
    std::vector<GFramework::GUI::GUIAnimation*> motions;
    step->GetComponentsInChildren(motions);
    for (auto* m : motions)
        if (m->autoPlay && !m->IsPlaying()) m->PlayGUIAnimation({});
}

// Touch 0 is preferred and the first listed one stands in for it, so a single touch is followed
// even with more fingers down. Null means that nothing touches the screen.
const engine::Touch* PrimaryTouch(const engine::Input& input) {
    if (const engine::Touch* t = input.Find(0)) return t;
    return input.Touches().empty() ? nullptr : &input.Touches().front();
}

}  // namespace

// ---------------------------------------------------------------- the manager

void MiniGame2Manager::OnFirstFrame() {
    singleton = this;
    engine::Engine& e = GetEngine();
    Player = Find(e, PlayerName, "MiniGame2Manager");
    if (engine::Object* c = Find(e, CameraName, "MiniGame2Manager")) GPCamera2 = c->GetComponent<engine::Camera2D>();
    for (const std::string& name : Names(Levels))
        if (engine::Object* o = Find(e, name, "MiniGame2Manager"))
            if (auto* level = o->GetComponent<MiniGame2LevelControl>()) ListLevel.emplace_back(level);
    UiMiniGame2 = SceneView::Find<::UiMiniGame2>(e);
    Start(&MiniGame2Manager::IStart);
}

engine::Routine MiniGame2Manager::IStart() {
    // Every piece of the scene has found its objects and listens by the next frame.
    co_await engine::Wait::Frames(1);
    UpDateGameState(MiniGame2State::InitPlayer);
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    if (auto ads = AdsManager::instance()) ads->StartCount = true;
}

void MiniGame2Manager::OnDestroyed() {
    // The check keeps a manager that goes away late from clearing the entry of one that has
    // already taken its place.
    if (singleton.Get() == this) singleton.Reset();
}

void MiniGame2Manager::Update() {
    // The back key with nothing open leads home, as the popups' home does.
    if (GetEngine().Input().BackPressed()) {
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        if (!gui || !gui->HasGUIShowed()) MiniGameEndFlow::Home();
    }
}

glm::vec2 MiniGame2Manager::PointerWorld(glm::vec2 screen) const {
    // Without a camera the screen point comes back unchanged, so callers still get a value, though
    // not in world units.
    return GPCamera2 ? GPCamera2->ScreenToWorld(screen) : screen;
}

// Each state is stored, then announced, then acted on. The follow-up state is requested from the
// switch, after Invoke has returned, so listeners hear InitPlayer, InitLevel and PlayerChoseShape
// in that order although all three run inside one call.
void MiniGame2Manager::UpDateGameState(MiniGame2State newState) {
    // Once won or lost, a decision asked for again (the countdown ending after a
    // hit) changes nothing.
    if (newState == MiniGame2State::Decide && (CurSate == MiniGame2State::win || CurSate == MiniGame2State::lose)) return;
    CurSate = newState;
    OnGameStateChange.Invoke(newState);
    switch (newState) {
        case MiniGame2State::InitPlayer: UpDateGameState(MiniGame2State::InitLevel); break;
        case MiniGame2State::InitLevel: {
            curLevel = 1;
            // Must be empty before the loop, because it also marks that a level was taken: of two
            // objects with Level 1, the first is activated and the second switched off.
            LevelSript.Reset();
            for (auto& level : ListLevel) {
                if (!level) continue;
                bool active = level->Level == curLevel && !LevelSript;
                level->GetObject().SetActive(active);
                if (!active) continue;
                LevelSript = level;
                level->Init();
            }
            if (!LevelSript) engine::Log::Warn("MiniGame2Manager: no level object for level {}", curLevel);
            UpDateGameState(MiniGame2State::PlayerChoseShape);
            break;
        }
        case MiniGame2State::Decide: Decide(); break;
        default: break;
    }
}

// The fish's isdead flag alone decides: dead is a loss, and anything else, even a missing player
// object, is a win. The flag is set at the moment of the hit, so a countdown that ends in the two
// seconds before ILoss reports still gives a loss.
void MiniGame2Manager::Decide() {
    if (auto audio = AudioController::instance()) audio->StopBgMusic();
    auto* player = Player ? Player->GetComponent<MiniGame2PlayerControl>() : nullptr;
    if (player && player->isdead) {
        UpDateGameState(MiniGame2State::lose);
        return;
    }
    UpDateGameState(MiniGame2State::win);
    // Completion is recorded after the win has been announced; a loss has returned above and
    // records nothing.
    if (auto users = UserDataService::Instance()) users->CompleteMiniGame(users->userData->CurMiniGame);
}

// ---------------------------------------------------------------- the level

void MiniGame2LevelControl::OnEnabled() {
    // The event is static and does not belong to this level, so the handle is kept for OnDisabled
    // to unsubscribe with.
    stateHandler_ = MiniGame2Manager::OnGameStateChange.Add(this, [this](MiniGame2State s) { OnState(s); });
}

void MiniGame2LevelControl::OnDisabled() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }

// Looks up everything the level names. The positions, the entrance, the bot parent and each listed
// shape are required, and one missing clears complete, which makes CreateShape refuse every
// request. The eye and spawn effects are optional and leave complete alone.
void MiniGame2LevelControl::Resolve() {
    engine::Engine& e = GetEngine();
    complete = true;
    auto need = [&](const std::string& name, engine::Ref<engine::Object>& out) {
        out = Find(e, name, "MiniGame2LevelControl");
        if (!out) complete = false;
    };
    need(StartPositionName, StartPosition);
    need(SpawnShapePositionName, SpawnShapePosition);
    need(ShapeEndPositionName, ShapeEndPosition);
    need(EntranceName, Entrance);
    need(BotParentName, botParent);
    if (!EyeEffectName.empty()) EyeEffect = Find(e, EyeEffectName, "MiniGame2LevelControl");
    if (!EffectSpawnName.empty())
        if (engine::Object* fx = Find(e, EffectSpawnName, "MiniGame2LevelControl"))
            EffectSpawn = fx->GetComponent<engine::ParticleSystem>();
    ListShapes.clear();
    for (const std::string& name : Names(Shapes)) {
        engine::Object* o = Find(e, name, "MiniGame2LevelControl");
        auto* shape = o ? o->GetComponent<MiniGame2Shape>() : nullptr;
        if (shape)
            ListShapes.emplace_back(shape);
        else
            complete = false;
    }
    if (!complete) engine::Log::Warn("MiniGame2LevelControl: level {} is missing objects; its shields stay locked", Level);
}

void MiniGame2LevelControl::Init() {
    Resolve();
    countBot = 0;
    startSpawn = false;
    auto manager = MiniGame2Manager::Current();
    playerRb = manager && manager->Player ? manager->Player->GetComponent<engine::Rigidbody2D>() : nullptr;
    // Kinematic holds the fish in place against gravity and pushes until a bot's hit makes it
    // Dynamic.
    if (playerRb) playerRb->bodyType = engine::RigidbodyType2D::Kinematic;
}

void MiniGame2LevelControl::OnState(MiniGame2State state) {
    auto manager = MiniGame2Manager::Current();
    // Only the level the manager picked reacts; another enabled level hears the same event and
    // drops it.
    if (!manager || manager->LevelSript.Get() != this) return;
    if (state == MiniGame2State::PrepareAttack) Prepare();
    if (state == MiniGame2State::EnemyAttack) EnemyAttack();
}

// Shows the requested shape at the spawn point and hides the rest, so choosing again swaps
// shields. The test of complete protects more than this method: Prepare uses ShapeEndPosition
// unchecked, which holds because SelectedShapeGo is set here, after the test.
void MiniGame2LevelControl::CreateShape(int _shapeNumber) {
    auto manager = MiniGame2Manager::Current();
    if (!manager || manager->CurSate != MiniGame2State::PlayerChoseShape || !complete) return;
    for (auto& shape : ListShapes) {
        if (!shape) continue;
        if (shape->ShapeNumber == _shapeNumber) {
            SelectedShapeGo = shape;
            glm::vec3 at = SpawnShapePosition->WorldPosition();
            shape->GetObject().SetWorldPosition({at.x, at.y, shape->GetObject().WorldPosition().z});
            shape->GetObject().SetActive(true);
        } else {
            shape->GetObject().SetActive(false);
        }
    }
    Sfx("BtnPress");
}

// The area is a square reaching 4 units each way from StartPosition, edges included: around (1,
// 2), a shape at (5, -2) passes and one at (5.5, 2) does not.
bool MiniGame2LevelControl::IsRightPlace(float x, float y) const {
    if (!StartPosition) return false;
    glm::vec3 s = StartPosition->WorldPosition();
    return std::abs(x - s.x) <= 4 && std::abs(y - s.y) <= 4;
}

// True while the selected shape overlaps something its filter covers, and false when no shape is
// selected.
bool MiniGame2LevelControl::RandomPosAllow() const {
    return SelectedShapeGo && !SelectedShapeGo->Overlapping().empty();
}

void MiniGame2LevelControl::FreezeSelecedShape() {
    if (SelectedShapeGo && SelectedShapeGo->rb) SelectedShapeGo->rb->Freeze(true, true);
}

// Settles the dropped shield before the attack. The right shape near its place snaps onto
// StartPosition; otherwise a shape that overlaps something is moved to the height of
// ShapeEndPosition, and one in free space stays where it was let go. In each case it is then
// released to physics.
void MiniGame2LevelControl::Prepare() {
    if (!SelectedShapeGo) return;
    MiniGame2Shape& shape = *SelectedShapeGo;
    engine::Object& o = shape.GetObject();
    isCorrectShape = shape.ShapeNumber == CorrectShape;
    glm::vec3 p = o.WorldPosition();
    if (isCorrectShape && IsRightPlace(p.x, p.y)) {
        glm::vec3 s = StartPosition->WorldPosition();
        o.SetWorldPosition({s.x, s.y, p.z});
    } else if (!shape.Overlapping().empty()) {
        shape.SetColor({0, 0, 0, 1});
        glm::vec3 end = ShapeEndPosition->WorldPosition();
        // Keeps x between 8 units left and 2 units right of the end point. With end.x at 10 the
        // range is 2 to 12, so a drop at 15 lands at 12 and one at 6 stays at 6.
        float x = std::clamp(p.x, end.x - 8, end.x + 2);
        o.SetWorldPosition({x, end.y, 0});
    }
    if (shape.rb) {
        // The body was kinematic while the player handled it; it has to be unfrozen and Dynamic to
        // fall and to be pushed by bots.
        shape.rb->Freeze(false, false);
        shape.rb->bodyType = engine::RigidbodyType2D::Dynamic;
    }
}

void MiniGame2LevelControl::EnemyAttack() {
    startSpawn = true;
    // Starting with a full interval makes the next Update spawn a bot at once instead of waiting
    // one out.
    countSpawnTime = TimeBetweenSpawn;
    if (EyeEffect) EyeEffect->SetActive(false);
    Sfx("BubbleSpawn");
    Start(&MiniGame2LevelControl::ISpawnEffect);
}

engine::Routine MiniGame2LevelControl::ISpawnEffect() {
    co_await engine::Wait::Seconds(0.1);
    if (EffectSpawn) EffectSpawn->Play();
    co_await engine::Wait::Seconds(0.2);
    if (EffectSpawn) EffectSpawn->Stop();
}

// Each spawn halves the interval, so bots come faster and faster until Maxbot is reached. From an
// interval of 2 seconds the first comes at once, the second 1 second later and the third half a
// second after that. At most one comes per frame, and time beyond the interval is dropped.
void MiniGame2LevelControl::Update() {
    if (!startSpawn || countBot >= Maxbot) return;
    countSpawnTime += static_cast<float>(GetEngine().Time().deltaTime);
    if (countSpawnTime < TimeBetweenSpawn) return;
    ++countBot;
    TimeBetweenSpawn /= 2;
    countSpawnTime = 0;
    CreateBot();
}

void MiniGame2LevelControl::CreateBot() {
    if (!botParent) return;
    engine::Engine& e = GetEngine();
    bool ok = true;
    engine::Object* bot = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, BotTemplate, botParent.Get(), &ok);
    if (!bot) {
        engine::Log::Warn("MiniGame2LevelControl: no bot template '{}'", BotTemplate);
        return;
    }
    // The bot is placed while inactive, so that its components are enabled again with scale and
    // position already set. Init comes last, on the active object.
    bot->SetActive(false);
    // The negative x mirrors the whole bot at half size; MiniGame2BotControl::Update allows for
    // this mirror when it turns the visual.
    bot->transform.localScale = {-0.5f, 0.5f, 1};
    // A random height spreads the bots from 0.9 below the parent to 0.4 above it, in the parent's
    // local units.
    float r = e.Random("bots").Range(-0.9f, 0.4f);
    bot->transform.localPosition = {0, r, 0};
    fishGo = bot;
    bot->SetActive(true);
    if (auto* control = bot->GetComponent<MiniGame2BotControl>()) control->Init();
}

// ---------------------------------------------------------------- a shield

void MiniGame2Shape::OnFirstFrame() {
    rb = GetObject().GetComponent<engine::Rigidbody2D>();
    ShapeRender = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    // Kinematic keeps the shield from falling while it is being chosen and dragged; Prepare makes
    // it Dynamic.
    if (rb) rb->bodyType = engine::RigidbodyType2D::Kinematic;
}

// Queries the world with each solid, enabled collider of this object and gathers what they touch
// on the layers named in contactFilter. The object's own colliders and all triggers are skipped,
// and something met by two of its colliders is listed once. The list stops at 10, which is plenty
// for callers that ask only whether it is empty.
std::vector<engine::Collider2D*> MiniGame2Shape::Overlapping() const {
    std::vector<engine::Collider2D*> found;
    int mask = engine::Physics2D::LayerMask(Names(contactFilter));
    auto& world = engine::PhysicsWorld::Get(GetEngine());
    for (auto& c : GetObject().Components()) {
        auto* own = dynamic_cast<engine::Collider2D*>(c.get());
        if (!own || own->isTrigger || !own->IsActiveAndEnabled()) continue;
        engine::WorldShape probe;
        own->BuildShape(GetObject().WorldMatrix(), glm::vec2(GetObject().LossyScale()), probe);
        for (engine::Collider2D* hit : world.Overlap(probe, mask, 0, 16)) {
            if (&hit->GetObject() == &GetObject() || hit->isTrigger) continue;
            if (std::find(found.begin(), found.end(), hit) == found.end()) found.push_back(hit);
            if (found.size() >= 10) return found;
        }
    }
    return found;
}

// Triggers count here, unlike in Overlapping, so a trigger collider can widen the area by which a
// finger grabs the shape.
bool MiniGame2Shape::ContainsPoint(glm::vec2 world) const {
    for (auto& c : GetObject().Components())
        if (auto* own = dynamic_cast<engine::Collider2D*>(c.get()))
            if (own->IsActiveAndEnabled() && own->OverlapPoint(world)) return true;
    return false;
}

void MiniGame2Shape::SetColor(glm::vec4 c) {
    if (ShapeRender) ShapeRender->color = c;
}

void MiniGame2Shape::Update() {
    auto manager = MiniGame2Manager::Current();
    if (!manager) return;
    auto& input = GetEngine().Input();
    const engine::Touch* touch = PrimaryTouch(input);
    if (!touch) {
        dragging = false;
        return;
    }
    glm::vec2 world = manager->PointerWorld(touch->position);
    bool choosing = manager->CurSate == MiniGame2State::PlayerChoseShape;
    if (touch->phase == engine::TouchPhase::Began) {
        auto hit = engine::UiSystem::Get(GetEngine()).HitTest(touch->position);
        // A press on an interface graphic belongs to that graphic, so a shape lying under a button
        // is not grabbed.
        if (choosing && (!hit || !hit->graphic) && ContainsPoint(world)) {
            levelControl = manager->LevelSript;
            glm::vec3 p = GetObject().WorldPosition();
            // Keeping the gap between shape and finger stops the shape from jumping when grabbed;
            // z holds the shape's depth, not a gap. A shape at x 5 pressed at x 3 gets offset 2,
            // and with the finger at 4 it goes to 6.
            offsetDrag = {p.x - world.x, p.y - world.y, p.z};
            dragging = true;
        }
    }
    if (!dragging) return;
    // The release itself does not move the shape, so Prepare judges it where the last drag frame
    // left it.
    if (choosing && touch->phase != engine::TouchPhase::Ended) {
        GetObject().SetWorldPosition({world.x + offsetDrag.x, world.y + offsetDrag.y, offsetDrag.z});
        GetObject().transform.localScale = {2, 2, 1};
        glm::vec3 p = GetObject().WorldPosition();
        bool right = levelControl && ShapeNumber == levelControl->CorrectShape && levelControl->IsRightPlace(p.x, p.y);
        // Red warns of an overlap, except when the right shape is near its place, since Prepare
        // will snap it there.
        SetColor(right ? glm::vec4(0, 0, 0, 1) : !Overlapping().empty() ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 0, 1));
    }
    if (touch->phase == engine::TouchPhase::Ended) {
        dragging = false;
        // Letting go ends the choosing, even after a press without movement: outside
        // PlayerChoseShape neither dragging nor CreateShape does anything.
        if (choosing) manager->UpDateGameState(MiniGame2State::PrepareAttack);
    }
}

void MiniGame2Shape::OnCollisionEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetObject().tag;
    if (tag == "Ground" && !firstTouch) {
        firstTouch = true;
        Sfx("Drop");
    } else if (tag == "Enemy" && !isplayingSound) {
        isplayingSound = true;
        Sfx("ShapeHtting", 0.5f);
        Start(&MiniGame2Shape::ISoundReset);
    }
}

engine::Routine MiniGame2Shape::ISoundReset() {
    co_await engine::Wait::Seconds(0.1);
    isplayingSound = false;
}

// ---------------------------------------------------------------- a bot

void MiniGame2BotControl::OnEnabled() {
    stateHandler_ = MiniGame2Manager::OnGameStateChange.Add(this, [this](MiniGame2State s) { StopBot(s); });
}
void MiniGame2BotControl::OnDisabled() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }
void MiniGame2BotControl::OnDestroyed() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }

// Looks up the bot's parts, then pushes it to the left and lets that push carry it: while delay is
// set, neither Update nor FixedUpdate steers. IBegin lifts the delay later and makes the entrance
// the target.
void MiniGame2BotControl::Init() {
    Rb = GetObject().GetComponent<engine::Rigidbody2D>();
    botRenderer = GetObject().Find("Visual");
    rootAngle = GetObject().transform.localEulerAngles;
    if (botRenderer) rendererAngle = botRenderer->transform.localEulerAngles;
    botCurState = BotState::Start;
    delay = true;
    if (Rb) Rb->AddImpulse({-beginForce, 0});
    Start(&MiniGame2BotControl::IBegin);
}

engine::Routine MiniGame2BotControl::IBegin() {
    co_await engine::Wait::Seconds(delayTimeAtBegin);
    delay = false;
    botCurState = BotState::MoveToEntrance;
    auto manager = MiniGame2Manager::Current();
    if (manager && manager->LevelSript) taget = manager->LevelSript->Entrance;
    canMoveToEntrance = true;
}

void MiniGame2BotControl::Update() {
    if (botCurState == BotState::Start || delay) return;
    if (taget) {
        glm::vec3 to = taget->WorldPosition() - GetObject().WorldPosition();
        // Depth is dropped so that it cannot shorten the planar heading. A bot right on its target
        // gets a zero direction instead of a division by zero.
        to.z = 0;
        float length = glm::length(to);
        dir = length < 1e-5f ? glm::vec3(0) : to / length;
    }
    // The visual faces the heading (the root is mirrored, so its angle is too).
    if (botRenderer && glm::length(dir) > 0) {
        float heading = glm::degrees(std::atan2(dir.y, dir.x));
        bool left = dir.x < 0;
        // The angle is measured from the side the bot faces, then negated for the mirrored root.
        // Swimming left and up at heading 135 gives -(135 - 180) = 45; right and up at heading 45
        // gives -45. The sign of the x scale below flips the picture to match.
        float z = left ? -(heading - 180) : -heading;  // under the root's mirror
        float sy = std::abs(botRenderer->transform.localScale.y);
        glm::vec3 angles(rendererAngle.x, 0, left ? z : z);
        if (botRenderer->transform.localEulerAngles != angles) botRenderer->transform.localEulerAngles = angles;
        float sx = std::abs(botRenderer->transform.localScale.x);
        botRenderer->transform.localScale = {left ? sx : -sx, sy, 1};
    }
    if (botCurState == BotState::MoveToEntrance && canMoveToEntrance && taget) {
        glm::vec3 d = taget->WorldPosition() - GetObject().WorldPosition();
        // Depth is ignored here too: an entrance 0.9 across and 1.2 up is 1.5 away and about at
        // the limit. The fish becomes the target from the next frame on, since dir was worked out
        // above.
        if (glm::length(glm::vec2(d.x, d.y)) <= 1.5f) {
            botCurState = BotState::Attack;
            auto manager = MiniGame2Manager::Current();
            if (manager) taget = manager->Player;
        }
    }
}

// Velocity is set anew on each physics step, overriding what collisions did to it, so bots press
// on against the shield. Outside EnemyAttack they are no longer driven.
void MiniGame2BotControl::FixedUpdate() {
    auto manager = MiniGame2Manager::Current();
    if (botCurState == BotState::Start || delay || !Rb || !manager || manager->CurSate != MiniGame2State::EnemyAttack) return;
    Rb->SetVelocity(Speed * glm::vec2(dir.x, dir.y));
}

void MiniGame2BotControl::OnCollisionEnter2D(engine::Collider2D& other) {
    // Touching something tagged FallBack suspends steering for delayTime, so the bot drifts with
    // the speed it has after the collision. A contact during a running delay is ignored and does
    // not extend it.
    if (other.GetObject().tag != "FallBack" || delay) return;
    Start(&MiniGame2BotControl::ICoast);
}

engine::Routine MiniGame2BotControl::ICoast() {
    co_await engine::Wait::EndOfFrame();
    delay = true;
    co_await engine::Wait::Seconds(delayTime);
    delay = false;
}

// Bots are created in the level's Update, after EnemyAttack was announced, so the first state they
// hear is Decide. That one is let pass, and the win or lose that follows it directly freezes them.
void MiniGame2BotControl::StopBot(MiniGame2State state) {
    if (state != MiniGame2State::Decide && Rb) Rb->Freeze(true, true);
}

// ---------------------------------------------------------------- the fish

void MiniGame2PlayerControl::OnFirstFrame() {
    rb = GetObject().GetComponent<engine::Rigidbody2D>();
    if (engine::Object* body = GetObject().Find("Body")) bodyRenderer = body->GetComponentInChildren<engine::RigRenderer>(true);
    eyeHappyRenderer = GetObject().FindDeep("HappyEye");
    eyeSadRenderer = GetObject().FindDeep("SadEye");
    fishBone = GetObject().FindDeep("Bone");
    // The skeleton may lie outside the fish, so the whole scene is searched when the fish has none
    // below it.
    if (!fishBone) fishBone = GetEngine().FindObject("Bone");
    // Kept so that IFlash can undo the red of a hit.
    if (bodyRenderer) originColor = bodyRenderer->color;
}

void MiniGame2PlayerControl::OnEnabled() {
    isdead = false;
    stateHandler_ = MiniGame2Manager::OnGameStateChange.Add(this, [this](MiniGame2State s) { ShowAction(s); });
}
void MiniGame2PlayerControl::OnDisabled() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }
void MiniGame2PlayerControl::OnDestroyed() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }

void MiniGame2PlayerControl::ShowAction(MiniGame2State state) {
    gameState = state;
    if (state == MiniGame2State::win) ShowEye(Eyes::HappyEye);
}

void MiniGame2PlayerControl::ShowEye(Eyes eye) {
    if (eyeHappyRenderer) eyeHappyRenderer->SetActive(false);
    if (eyeSadRenderer) eyeSadRenderer->SetActive(false);
    if (eye == Eyes::HappyEye && eyeHappyRenderer) eyeHappyRenderer->SetActive(true);
    if (eye == Eyes::SadEye && eyeSadRenderer) eyeSadRenderer->SetActive(true);
}

// The delay flag spaces hits 0.3 seconds apart, the length of IFlash. The isdead flag makes the
// loss start once however many bots follow, and a hit after a win still shows but cannot turn it
// into a loss.
void MiniGame2PlayerControl::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.GetObject().tag != "Enemy" || delay) return;
    if (rb) rb->bodyType = engine::RigidbodyType2D::Dynamic;
    delay = true;
    Sfx("EatSushi");
    ShowEye(Eyes::SadEye);
    if (bodyRenderer) bodyRenderer->color = {1, 0, 0, 1};
    if (bodyRenderer) bodyRenderer->Play("Get_Hit", false);
    Start(&MiniGame2PlayerControl::IFlash);
    if (!isdead && gameState != MiniGame2State::win) {
        isdead = true;
        Start(&MiniGame2PlayerControl::ILoss);
    }
}

engine::Routine MiniGame2PlayerControl::IFlash() {
    co_await engine::Wait::Seconds(0.1);
    if (bodyRenderer) bodyRenderer->color = originColor;
    co_await engine::Wait::Seconds(0.2);
    delay = false;
}

// Leaves two seconds for the hit to show, then asks for the decision; if the countdown got there
// first, the request changes nothing. The body then gives way to the skeleton, placed where the
// fish is now, for three seconds.
engine::Routine MiniGame2PlayerControl::ILoss() {
    co_await engine::Wait::Seconds(2);
    if (auto manager = MiniGame2Manager::Current()) manager->UpDateGameState(MiniGame2State::Decide);
    if (fishBone) {
        fishBone->SetWorldPosition(GetObject().WorldPosition());
        fishBone->SetActive(true);
    }
    if (engine::Object* body = GetObject().Find("Body")) body->SetActive(false);
    co_await engine::Wait::Seconds(3);
    if (fishBone) fishBone->SetActive(false);
}

// ---------------------------------------------------------------- the interface

void UiMiniGame2::Bind(engine::Binder& bind) {
    bind.Field("txtCountdown", txtCountdown).Field("sliderCountdown", sliderCountdown);
    bind.Field("popupCountdown", popupCountdown).Field("victoryGo", victoryGo).Field("loseGo", loseGo);
    bind.Field("SkipButton", SkipButton);
    for (const char* id : {"btnShape1", "btnShape2", "btnShape3"}) {
        engine::Ref<engine::Button> b;
        bind.Field(id, b);
        listButtons.push_back(b);
    }
    bind.Action("OnSkipClicked", &UiMiniGame2::OnSkipClicked);
    bind.Action("OnShape1", &UiMiniGame2::OnShape1);
    bind.Action("OnShape2", &UiMiniGame2::OnShape2);
    bind.Action("OnShape3", &UiMiniGame2::OnShape3);
}

void UiMiniGame2::OnEnabled() {
    stateHandler_ = MiniGame2Manager::OnGameStateChange.Add(this, [this](MiniGame2State s) {
        DisaBleItem(s);
        ShowCountDown(s);
        ShowEndGame(s);
    });
}
void UiMiniGame2::OnDisabled() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }

void UiMiniGame2::Choose(int n) {
    auto manager = MiniGame2Manager::Current();
    if (manager && manager->LevelSript) manager->LevelSript->CreateShape(n);
}

// The buttons work only while choosing. CreateShape tests the state again because the tutorial
// calls it without a button.
void UiMiniGame2::DisaBleItem(MiniGame2State state) {
    for (auto& b : listButtons)
        if (b) b->interactable = state == MiniGame2State::PlayerChoseShape;
}

// Every state change first stops the running count and clears its display, so a count left from
// the state before cannot fire into the new one. Only PrepareAttack and EnemyAttack start a fresh
// one, and curCountdown has to be zero by then, as CountDown draws from it before its tween
// begins.
void UiMiniGame2::ShowCountDown(MiniGame2State state) {
    tCountdown.Kill();
    if (popupCountdown) popupCountdown->SetActive(false);
    curCountdown = 0;
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1);
    auto manager = MiniGame2Manager::Current();
    auto level = manager ? manager->LevelSript : nullptr;
    if (!level) return;
    if (state == MiniGame2State::PrepareAttack) CountDown(level->CountdowBegin);
    // The right shape halves the attack that the fish must outlast: 10 seconds become 5.
    if (state == MiniGame2State::EnemyAttack)
        CountDown(level->isCorrectShape ? level->CountdowAttack / 2 : level->CountdowAttack);
}

void UiMiniGame2::CountDown(float d) {
    if (popupCountdown) popupCountdown->SetActive(true);
    auto show = [this, d] {
        // The bar empties smoothly while the number falls in whole seconds. With d at 5 and 1.2
        // seconds gone, the bar stands at 0.76 and the text reads 5 - 1 = 4.
        if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1 - curCountdown / d);
        int left = static_cast<int>(std::floor(d)) - static_cast<int>(std::floor(curCountdown));
        if (txtCountdown) txtCountdown->SetText(std::to_string(left));
    };
    show();
    tCountdown = GetEngine()
                     .Tweens()
                     .Float(this, curCountdown, d, d,
                            [this, show](float v) {
                                curCountdown = v;
                                show();
                            })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(this, [this] {
                         // The popup is hidden before the state changes, because entering
                         // EnemyAttack opens it again for the next count and hiding it afterwards
                         // would undo that.
                         if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(0);
                         if (popupCountdown) popupCountdown->SetActive(false);
                         auto manager = MiniGame2Manager::Current();
                         if (!manager) return;
                         // Both counts share this completion, so the current state tells which of
                         // them has ended.
                         if (manager->CurSate == MiniGame2State::PrepareAttack)
                             manager->UpDateGameState(MiniGame2State::EnemyAttack);
                         else if (manager->CurSate == MiniGame2State::EnemyAttack)
                             manager->UpDateGameState(MiniGame2State::Decide);
                     });
}

void UiMiniGame2::ShowEndGame(MiniGame2State state) {
    if (!GetObject().ActiveInHierarchy()) return;
    if (state == MiniGame2State::win) {
        Stop(winEffect);
        winEffect = Start(&UiMiniGame2::IWin);
    } else if (state == MiniGame2State::lose) {
        Stop(loseEffect);
        loseEffect = Start(&UiMiniGame2::ILose);
    }
}

engine::Routine UiMiniGame2::IWin() {
    ++winPresented;
    if (victoryGo) victoryGo->SetActive(true);
    if (SkipButton) SkipButton->SetActive(false);
    Sfx("win");
    co_await engine::Wait::Seconds(2);
    // The gate may answer after this screen is gone, so the callback holds a Ref and tests it.
    engine::Ref<UiMiniGame2> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame2", [self] {
        if (!self) return;
        if (self->victoryGo) self->victoryGo->SetActive(false);
        MiniGameEndFlow::OpenReward(*self);
    });
}

// Unlike the win, a loss waits a second before its sound and panel, then holds the panel for one
// more before the gate.
engine::Routine UiMiniGame2::ILose() {
    ++losePresented;
    co_await engine::Wait::Seconds(1);
    Sfx("GameOver");
    if (loseGo) loseGo->SetActive(true);
    if (SkipButton) SkipButton->SetActive(false);
    co_await engine::Wait::Seconds(1);
    engine::Ref<UiMiniGame2> self(this);
    MiniGameEndFlow::AfterGate(*this, "minigame2", [self] {
        if (self) MiniGameEndFlow::OpenRetry(*self);
    });
}

void UiMiniGame2::OnSkipClicked() { MiniGameEndFlow::Skip(*this); }

void UiMiniGame2::OnClickHome() { MiniGameEndFlow::Home(); }

// ---------------------------------------------------------------- the tutorial

void MiniGame2Tutorial::Bind(engine::Binder& bind) {
    bind.Field("Step1", Step1).Field("Step2", Step2);
    bind.Action("OnLickStep_1", &MiniGame2Tutorial::OnLickStep_1);
}

void MiniGame2Tutorial::OnEnabled() {
    stateHandler_ = MiniGame2Manager::OnGameStateChange.Add(this, [this](MiniGame2State s) { ShowTutorial(s); });
}
void MiniGame2Tutorial::OnDisabled() { MiniGame2Manager::OnGameStateChange.Remove(stateHandler_); }

// Step 1 shows while the player chooses, and the flag is saved when the shield is dropped. A
// player who leaves before that gets the guide again, and afterwards the tutorial stays silent.
void MiniGame2Tutorial::ShowTutorial(MiniGame2State state) {
    auto game = GameService::instance();
    if (!game || game->IsFinishMinigame2Tutorial()) return;
    if (state == MiniGame2State::PlayerChoseShape) {
        if (Step2) Step2->SetActive(false);
        if (Step1) Step1->SetActive(true);
        PlayMotions(Step1.Get());
    } else if (state == MiniGame2State::PrepareAttack) {
        if (Step1) Step1->SetActive(false);
        if (Step2) Step2->SetActive(false);
        game->IsFinishMinigame2Tutorial(true);
    }
}

// The tap on step 1 does the choosing itself: it picks shape 2 through the same CreateShape as the
// buttons, then shows step 2, which stays until the shield is dropped.
void MiniGame2Tutorial::OnLickStep_1() {
    auto manager = MiniGame2Manager::Current();
    if (manager && manager->LevelSript) manager->LevelSript->CreateShape(2);
    if (Step2) Step2->SetActive(true);
    PlayMotions(Step2.Get());
    if (Step1) Step1->SetActive(false);
}
