/*
 * Plays a level as a chain of rooms: a door swings open, the camera and the player move on, a wave
 * of enemies appears, and after the last wave a timed boss fight ends in a win. Each step hands
 * over to the next through a callback or through UpdateMini3State. Resolve finds the scene objects
 * by name and must come first, because the other methods work on the lists it fills. Progress sits
 * in two counters, currentDoor in the level and currentStep in the wave manager. Enemies steer
 * themselves and change behaviour on the game states they subscribe to.
 */
#include "minigames/game3/mini3.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera_2d.h"

#include <cmath>

namespace {

// Sound is optional: with no audio controller the call does nothing.
void Sfx(const std::string& name, float volume = 1) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name, volume);
}

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

}  // namespace

// ---------------------------------------------------------------- the level

void Mini3LevelControl::Resolve() {
    engine::Engine& e = GetEngine();
    complete = true;
    // Clearing first lets Resolve run again without doubling the entries.
    listdoor.clear();
    LisCamPos.clear();
    engine::Object* bm = Mini3Find(e, BotManagerName, "Mini3LevelControl");
    botManager = bm ? bm->GetComponent<Mini3BotManager>() : nullptr;
    if (!botManager || !botManager->Resolve()) complete = false;
    for (const std::string& name : Mini3Names(Doors)) {
        engine::Object* o = Mini3Find(e, name, "Mini3LevelControl");
        auto* door = o ? o->GetComponent<Mini3DoorControl>() : nullptr;
        if (!door) complete = false;
        // A missing door still takes its slot as a null entry, so later loops have to test each
        // one.
        listdoor.emplace_back(door);
    }
    for (const std::string& name : Mini3Names(CamPositions)) {
        engine::Object* o = Mini3Find(e, name, "Mini3LevelControl");
        if (!o) complete = false;
        LisCamPos.emplace_back(o);
    }
    // Position 0 is the room the level starts in and position n the room reached by step n, so
    // there is one more position than doors. Three doors need four positions.
    if (LisCamPos.size() != listdoor.size() + 1) complete = false;
    if (!complete) engine::Log::Warn("Mini3LevelControl: level {} is missing objects and plays no wave", Level);
}

void Mini3LevelControl::Init() {
    Resolve();
    // Starts at 1 because position 0 is already taken by the opening camera move below.
    currentDoor = 1;
    if (auto manager = Mini3Manager::Current()) _cam = manager->GpCamMini3;
    if (!LisCamPos.empty() && LisCamPos[0]) CamFollow(Flat(LisCamPos[0]->WorldPosition()));
}

// Only x is animated, so endPos.y has no effect and the camera keeps its height. The lambda tests
// its Ref on each step in case the camera object is gone before the tween ends.
void Mini3LevelControl::CamFollow(glm::vec2 endPos) {
    if (!_cam) return;
    engine::Ref<engine::Object> cam(&_cam->GetObject());
    float from = cam->transform.localPosition.x;
    GetEngine().Tweens().Float(cam.Get(), from, endPos.x, moveCamTime, [cam](float x) {
        if (cam) cam->transform.localPosition.x = x;
    }).SetEase(engine::Ease::InOutQuad);
}

// Every door gets the current number, and a door reacts only if its doorNumber matches.
// CompleteOpen runs when that door's swing has ended.
void Mini3LevelControl::OpenDoor() {
    for (auto& door : listdoor)
        if (door) door->Opendoor(currentDoor, {this, [this] { CompleteOpen(); }});
}

void Mini3LevelControl::CompleteOpen() {
    auto manager = Mini3Manager::Current();
    // A fish killed while the last enemies were still solid stays where it died.
    if (!manager || !manager->Player || manager->Player->isDead) return;
    // Past the last position the chain stops here. With four positions, currentDoor 3 still moves
    // on and 4 returns.
    if (currentDoor < 0 || currentDoor >= static_cast<int>(LisCamPos.size()) || !LisCamPos[currentDoor]) return;
    engine::Object* next = LisCamPos[currentDoor].Get();
    CamFollow(Flat(next->WorldPosition()));
    manager->Player->SetNewTaget(next, {this, [this] { OnPlayerReachTaget(); }});
    // Raised after the position has been used, so the next OpenDoor addresses the following door.
    ++currentDoor;
}

void Mini3LevelControl::OnPlayerReachTaget() {
    auto manager = Mini3Manager::Current();
    // Tested again because the player can die on the way to the new position.
    if (!manager || !manager->Player || manager->Player->isDead) return;
    manager->UpdateMini3State(Mini3State::CreateBot);
}

void Mini3LevelControl::CreateBot() {
    if (botManager) botManager->BotAppear();
}

void Mini3DoorControl::Opendoor(int door, engine::Callback<> onComplete) {
    // The opened flag makes a door work once. A second call would otherwise start another swing
    // and replace the stored callback.
    if (door != doorNumber || opened) return;
    opened = true;
    completeOpen = std::move(onComplete);
    Sfx("OpenDoor");
    engine::Ref<engine::Object> self(&GetObject());
    float from = self->transform.localEulerAngles.z;
    // Swings from the present angle to 89 degrees in two seconds. OutBack runs a little past the
    // end value and settles back on it.
    GetEngine()
        .Tweens()
        .Float(this, from, 89, 2.0, [self](float z) {
            if (self) self->transform.localEulerAngles.z = z;
        })
        .SetEase(engine::Ease::OutBack)
        .OnComplete(this, [this] { completeOpen(); });
}

// ---------------------------------------------------------------- the waves

bool BotInfor::Resolve() {
    engine::Engine& e = GetEngine();
    bool ok = true;
    targets.clear();
    bots.clear();
    // Unlike the door list, missing names are left out instead of stored as null. The result is
    // still false, and it is also false when either list ends up empty.
    for (const std::string& name : Mini3Names(ListRandomTaget)) {
        if (engine::Object* o = Mini3Find(e, name, "BotInfor"))
            targets.emplace_back(o);
        else
            ok = false;
    }
    for (const std::string& name : Mini3Names(ListBot)) {
        engine::Object* o = Mini3Find(e, name, "BotInfor");
        auto* bot = o ? o->GetComponent<Mini3BotControl>() : nullptr;
        if (bot)
            bots.emplace_back(bot);
        else
            ok = false;
    }
    return ok && !targets.empty() && !bots.empty();
}

bool Mini3BotManager::Resolve() {
    engine::Engine& e = GetEngine();
    bool ok = true;
    ListBotInfor.clear();
    // Waves are the direct children that carry a BotInfor. One that fails to resolve is still
    // listed, but the result turns false.
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i)
        if (auto* wave = GetObject().Child(i)->GetComponent<BotInfor>()) {
            if (!wave->Resolve()) ok = false;
            ListBotInfor.emplace_back(wave);
        }
    BossGo = Mini3Find(e, BossName, "Mini3BotManager");
    BossBody = BossGo ? BossGo->GetComponent<Mini3BossBody>() : nullptr;
    if (engine::Object* fx = FightEffectName.empty() ? nullptr : Mini3Find(e, FightEffectName, "Mini3BotManager"))
        FightEffect = fx->GetComponent<engine::ParticleSystem>();
    // The boss object and at least one wave are required. A boss without a body component doesn't
    // fail the check, so later uses of BossBody test it.
    if (!BossGo || ListBotInfor.empty()) ok = false;
    if (BossBody) BossBody->Init(BossPoin);
    return ok;
}

void Mini3BotManager::BotAppear() {
    botCount = 0;
    // With three waves, steps up to 3 look for a wave and step 4 brings the boss.
    if (static_cast<int>(ListBotInfor.size()) < currentStep) {
        engine::Log::Info("------> No more step");
        BossAppear();
        return;
    }
    BotInfor* wave = nullptr;
    // A wave is matched by DefendingDoor, not by its place in the list. If two carry the same
    // number, the later one wins.
    for (auto& w : ListBotInfor)
        if (w && w->DefendingDoor == currentStep) wave = w.Get();
    if (!wave) return;
    const int size = static_cast<int>(wave->bots.size());
    for (auto& bot : wave->bots) {
        if (!bot) continue;
        engine::Ref<Mini3BotControl> b = bot;
        // Init calls this before it returns, once state and target are set. The enemy is activated
        // before its push, and the last one to report raises the step and switches to drawing, so
        // the earlier ones are already enabled by then.
        bot->Init(wave->targets, [this, b, size] {
            ++botCount;
            if (!b) return;
            b->GetObject().SetActive(true);
            b->AddForeAtBegin();
            if (botCount == size) {
                ++currentStep;
                if (auto manager = Mini3Manager::Current()) manager->UpdateMini3State(Mini3State::DrawShape);
            }
        });
    }
}

void Mini3BotManager::BossAppear() { Start(&Mini3BotManager::IBossFight); }

// Seconds from the start: bite at 0, both fish hidden at 0.5, boss beaten at 2.7, points at 3.4,
// win at 4.9. References are tested at each use because the objects may be gone after a wait.
engine::Routine Mini3BotManager::IBossFight() {
    auto manager = Mini3Manager::Current();
    engine::Ref<Mini3PlayerControl> player = manager ? manager->Player : nullptr;
    if (BossBody) BossBody->SetFishUnityAnim(BossStateMini3::Bite);
    co_await engine::Wait::Seconds(0.5);
    if (FightEffect) FightEffect->Play();
    // Zero scale hides a fish while leaving it active. That matters for the boss, since
    // SetFishUnityAnim ignores an inactive object.
    if (player) player->GetObject().transform.localScale = {0, 0, 1};
    if (BossGo) BossGo->transform.localScale = {0, 0, 1};
    Sfx("Fighting");
    co_await engine::Wait::Seconds(2);
    if (FightEffect) FightEffect->Stop();
    Sfx("EndFighting");
    co_await engine::Wait::Seconds(0.2);
    if (BossBody) BossBody->SetFishUnityAnim(BossStateMini3::Dead);
    if (player) player->GetObject().transform.localScale = {1, 1, 1};
    if (BossGo) BossGo->transform.localScale = {1, 1, 1};
    co_await engine::Wait::Seconds(0.7);
    if (player) player->UpdatePoint(nullptr, BossPoin);
    co_await engine::Wait::Seconds(1.5);
    if (manager) manager->UpdateMini3State(Mini3State::Win);
}

// ---------------------------------------------------------------- the boss

void Mini3BossBody::OnFirstFrame() {
    if (engine::Object* score = GetObject().FindDeep("Score")) txtScore = score;
    skeletonAnim = GetObject().GetComponentInChildren<engine::RigRenderer>(true);
}

void Mini3BossBody::Init(int poin) { shownPoints = poin; }

void Mini3BossBody::SetFishUnityAnim(BossStateMini3 state) {
    if (!GetObject().ActiveInHierarchy() || !skeletonAnim) return;
    switch (state) {
        case BossStateMini3::Idle: skeletonAnim->Play("Idle", true); break;
        case BossStateMini3::Bite: skeletonAnim->Play("Swim_fast", true); break;
        case BossStateMini3::Dead:
            // The flip below negates the absolute value, so setting Dead twice leaves the boss
            // upside down; a plain sign change would turn it upright again.
            skeletonAnim->Play("Get_Hit", false);
            // Beaten: belly up and greyed.
            skeletonAnim->GetObject().transform.localScale.y = -std::abs(skeletonAnim->GetObject().transform.localScale.y);
            skeletonAnim->color = {0.55f, 0.6f, 0.7f, 1};
            dead = true;
            if (txtScore) txtScore->SetActive(false);
            break;
    }
}

// ---------------------------------------------------------------- an enemy

void Mini3BotControl::OnCreated() { Rb = GetObject().GetComponent<engine::Rigidbody2D>(); }

// An enemy listens only while enabled, so an inactive one doesn't react to FishAttack or Decide.
void Mini3BotControl::OnEnabled() {
    stateHandler_ = Mini3Manager::OnMini3StateChanged.Add(this, [this](Mini3State s) { ChangeState(s); });
}

void Mini3BotControl::OnDisabled() { Mini3Manager::OnMini3StateChanged.Remove(stateHandler_); }
void Mini3BotControl::OnDestroyed() { Mini3Manager::OnMini3StateChanged.Remove(stateHandler_); }

void Mini3BotControl::Init(const std::vector<engine::Ref<engine::Object>>& listTranform,
                           const std::function<void()>& Oncomplete) {
    currentBotState = BotState::Begin;
    OnCompleteInit = Oncomplete;
    listTarget = listTranform;
    if (!listTarget.empty()) {
        // The result is used directly as an index, so the upper bound must be excluded: three
        // targets allow 0 to 2.
        int i = GetEngine().Random("bots").Range(0, static_cast<int>(listTarget.size()));
        taget = listTarget[static_cast<std::size_t>(i)];
    }
    rootAngle = GetObject().transform.localEulerAngles;
    if (!Rb) Rb = GetObject().GetComponent<engine::Rigidbody2D>();
    if (!botRenderer) botRenderer = GetObject().Find("Visual");
    if (botRenderer) rendererAngle = botRenderer->transform.localEulerAngles;
    // Has to stay last, because the callback pushes the enemy toward the target chosen above.
    if (OnCompleteInit) OnCompleteInit();
}

// Leaves a unit vector in dir: an offset of (3, 4) gives (0.6, 0.8). On top of the target dir
// becomes zero, which avoids a division by zero; without a target the old value stays.
void Mini3BotControl::UpdateDir() {
    if (!taget) return;
    glm::vec3 to = taget->WorldPosition() - GetObject().WorldPosition();
    to.z = 0;
    float length = glm::length(to);
    dir = length < 0.00001f ? glm::vec3(0) : to / length;
}

void Mini3BotControl::AddForeAtBegin() {
    UpdateDir();
    // The state is still Begin here, so FixedUpdate doesn't overwrite the velocity this push
    // gives.
    if (Rb) Rb->AddImpulse(foreAtBegin * glm::vec2(dir.x, dir.y));
}

void Mini3BotControl::Update() {
    if (currentBotState != BotState::MoveToPos && currentBotState != BotState::Attack) return;
    UpdateDir();
    // The visual faces its heading; swimming left it is mirrored, so it never
    // swims upside down.
    if (botRenderer && glm::length(dir) > 0) {
        float heading = glm::degrees(std::atan2(dir.y, dir.x));
        bool left = dir.x < 0;
        // Mirroring already turns the sprite by 180 degrees, so that is taken off the heading.
        // Swimming up and left with dir (-0.6, 0.8) has a heading of about 127 and is drawn at -53
        // with a negative x scale.
        glm::vec3 angles(rendererAngle.x, 0, left ? heading - 180 : heading);
        if (botRenderer->transform.localEulerAngles != angles) botRenderer->transform.localEulerAngles = angles;
        float sx = std::abs(botRenderer->transform.localScale.x);
        botRenderer->transform.localScale.x = left ? -sx : sx;
    }
    if (currentBotState == BotState::MoveToPos && taget) {
        glm::vec3 d = taget->WorldPosition() - GetObject().WorldPosition();
        // Arrival is a square test, half a unit on each axis. Entry 0 of the list is the final
        // target, and any other entry is a waypoint on the way to it.
        if (std::abs(d.x) <= 0.5f && std::abs(d.y) <= 0.5f && !listTarget.empty()) {
            taget = listTarget[0];
            currentBotState = BotState::Attack;
        }
    }
}

// Velocity is set anew on every physics step, which would cancel a bounce at once. While delay is
// set the body keeps the motion the collision gave it.
void Mini3BotControl::FixedUpdate() {
    if ((currentBotState != BotState::MoveToPos && currentBotState != BotState::Attack) || delay || !Rb) return;
    Rb->SetVelocity(Speed * glm::vec2(dir.x, dir.y));
}

void Mini3BotControl::OnCollisionEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetObject().tag;
    if ((tag != "FallBack" && tag != "Player") || delay) return;
    Start(&Mini3BotControl::IBounce);
}

engine::Routine Mini3BotControl::IBounce() {
    co_await engine::Wait::EndOfFrame();
    delay = true;
    co_await engine::Wait::Seconds(delayTime);
    delay = false;
}

void Mini3BotControl::ChangeState(Mini3State state) {
    if (state == Mini3State::FishAttack) {
        if (listTarget.empty()) return;
        int i = GetEngine().Random("bots").Range(0, static_cast<int>(listTarget.size()));
        taget = listTarget[static_cast<std::size_t>(i)];
        // Drawing index 0 means heading straight for the final target, so the waypoint phase is
        // skipped.
        currentBotState = i == 0 ? BotState::Attack : BotState::MoveToPos;
    } else if (state == Mini3State::Decide) {
        // Stop ends the steering, but the body can drift on until IFreezeLater pins it half a
        // second later.
        currentBotState = BotState::Stop;
        Start(&Mini3BotControl::IFreezeLater);
    }
}

engine::Routine Mini3BotControl::IFreezeLater() {
    co_await engine::Wait::Seconds(0.5);
    // The enemy may have been deactivated during the wait, and then its collider and body are left
    // as they are.
    if (!GetObject().ActiveInHierarchy()) co_return;
    if (auto* c = GetObject().GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
    if (Rb) Rb->Freeze(true, true);
}

void Mini3BotControl::PlaySFX(const std::string& soundName) { Sfx(soundName); }
