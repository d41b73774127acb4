/*
 * Plays the fish and its pickups. SetNewTaget fixes a heading, FixedUpdate turns it into velocity
 * and Update watches for arrival, which runs the caller's callback, or for a timeout, which kills
 * the fish. An enemy's touch starts the death routine, which leads to the manager's Decide state.
 * A pickup's touch is handled on both sides: the fish counts the points, while the pickup plays
 * its own eating or opening. The bite clip that a sushi starts on the fish is ended through
 * Mini3NemoAnimCallback.
 */
#include "minigames/game3/mini3.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "engine/animation/animator.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/sprite_renderer.h"
#include "save/user_data_service.h"

#include <cmath>

namespace {

void Sfx(const std::string& name, float volume = 1) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name, volume);
}

}  // namespace

// ---------------------------------------------------------------- the player

void Mini3PlayerControl::OnFirstFrame() {
    rb = GetObject().GetComponent<engine::Rigidbody2D>();
    bodyRenderer = GetObject().Find("Body");
    if (bodyRenderer) fishBody = bodyRenderer->GetComponentInChildren<engine::RigRenderer>(true);
    if (fishBody) sprites.emplace_back(fishBody.Get());
    if (engine::Object* o = GetObject().FindDeep("SadEye")) sadEye = o;
    if (engine::Object* o = GetObject().FindDeep("HappyEye")) happyEye = o;
    if (engine::Object* o = GetObject().FindDeep("Bone")) boneEffect = o;
    if (!boneEffect) boneEffect = GetEngine().FindObject("Bone");
    if (engine::Object* o = GetObject().FindDeep("PointTag")) textPoint = o;
    if (!sprites.empty() && sprites[0]) originColor = sprites[0]->color;
    if (rb) rb->Freeze(true, true);
    if (fishBody) fishBody->Play("Idle", true);
    FishEmotion(Emotion::Normal);
}

void Mini3PlayerControl::OnEnabled() {
    stateHandler_ = Mini3Manager::OnMini3StateChanged.Add(this, [this](Mini3State s) { ChangeFishEmotion(s); });
    lastPoint = currentPoint;
}

// The event is static and its listener captures this, so the listener must be gone before the fish
// is.
void Mini3PlayerControl::OnDisabled() { Mini3Manager::OnMini3StateChanged.Remove(stateHandler_); }
void Mini3PlayerControl::OnDestroyed() { Mini3Manager::OnMini3StateChanged.Remove(stateHandler_); }

// Keeps one callback, the latest, to run on arrival. A dead fish or a null target ignores the
// call, and the new callback is dropped.
void Mini3PlayerControl::SetNewTaget(engine::Object* newtaget, engine::Callback<> onReachTaget) {
    if (isDead || !newtaget) return;
    taget = newtaget;
    OnReachTaget.Clear();
    OnReachTaget.Add(nullptr, [onReachTaget] { onReachTaget(); });
    glm::vec3 to = newtaget->WorldPosition() - GetObject().WorldPosition();
    glm::vec2 d(to.x, to.y);
    float length = glm::length(d);
    // The heading is fixed here and not corrected on the way. An offset of (3, 4) has length 5 and
    // gives (0.6, 0.8); a target at the same spot gives zero instead of a division by zero.
    dir = length < 0.00001f ? glm::vec2(0) : d / length;
    if (rb) {
        rb->bodyType = engine::RigidbodyType2D::Kinematic;
        rb->Freeze(false, true);
    }
    if (fishBody) fishBody->Play("Swim_fast", true);
    timeCountToDes = 0;
    isReachTaget = false;
}

void Mini3PlayerControl::FixedUpdate() {
    // A dead fish is left to physics; setting a velocity would cancel the knock and the slow
    // sinking.
    if (!rb || isDead) return;
    rb->SetVelocity(isReachTaget ? glm::vec2(0) : Speed * dir);
}

void Mini3PlayerControl::Update() {
    if (isReachTaget || isDead) return;
    // Each target allows five seconds. Running out counts as a death without the hit's routine, so
    // both flags are set before Decide, which reads isDead at once.
    if (timeCountToDes < 5) {
        timeCountToDes += static_cast<float>(GetEngine().Time().deltaTime);
    } else {
        engine::Log::Warn("=====> Is over time");
        isReachTaget = true;
        isDead = true;
        if (auto manager = Mini3Manager::Current()) manager->UpdateMini3State(Mini3State::Decide);
        return;
    }
    if (!taget) return;
    glm::vec3 d = taget->WorldPosition() - GetObject().WorldPosition();
    // Arrival is a square of half a unit each way: an offset of (0.4, -0.5) counts, (0.6, 0) does
    // not.
    if (std::abs(d.x) <= 0.5f && std::abs(d.y) <= 0.5f) {
        isReachTaget = true;
        timeCountToDes = 0;
        if (rb) {
            rb->SetVelocity({0, 0});
            rb->Freeze(true, true);
        }
        if (fishBody) fishBody->Play("Idle", true);
        // Runs last because the callback may call SetNewTaget, whose new move the lines above
        // would otherwise stop.
        OnReachTaget.Invoke();
    }
}

void Mini3PlayerControl::OnCollisionEnter2D(engine::Collider2D& other) {
    // While delay is set, for the half second of the flash, further touches are ignored. Later
    // ones flash and sound again, but death starts only once.
    if (other.GetObject().tag != "Enemy" || delay) return;
    delay = true;
    if (!isDead) {
        isDead = true;
        isReachTaget = true;
        if (rb) {
            // The hit knocks the fish freely; it sinks slowly.
            rb->bodyType = engine::RigidbodyType2D::Dynamic;
            rb->gravityScale = 0.15f;
            rb->linearDamping = 1.5f;
            rb->Freeze(false, false);
        }
        Start(&Mini3PlayerControl::IDeath);
    }
    Sfx("EatSushi");
    ChangeFishColor({1, 0, 0, 1});
    FishEmotion(Emotion::Sad);
    if (fishBody) fishBody->Play("Get_Hit", false);
    Start(&Mini3PlayerControl::IHitFlash);
}

engine::Routine Mini3PlayerControl::IHitFlash() {
    co_await engine::Wait::Seconds(0.5);
    ChangeFishColor(originColor);
    delay = false;
}

// After the hit the bones appear at 2 seconds, where the body has drifted to, Decide follows at
// 2.5 seconds and the bones go at 5 seconds.
engine::Routine Mini3PlayerControl::IDeath() {
    co_await engine::Wait::Seconds(2);
    if (boneEffect) {
        boneEffect->SetWorldPosition(GetObject().WorldPosition());
        boneEffect->SetActive(true);
    }
    co_await engine::Wait::Seconds(0.5);
    if (auto manager = Mini3Manager::Current()) manager->UpdateMini3State(Mini3State::Decide);
    if (textPoint) textPoint->SetActive(false);
    if (bodyRenderer) bodyRenderer->SetActive(false);
    co_await engine::Wait::Seconds(2.5);
    if (boneEffect) boneEffect->SetActive(false);
}

void Mini3PlayerControl::ChangeFishColor(glm::vec4 color) {
    for (auto& s : sprites)
        if (s) s->color = color;
}

void Mini3PlayerControl::FishEmotion(Emotion emotion) {
    if (sadEye) sadEye->SetActive(emotion == Emotion::Sad);
    if (happyEye) happyEye->SetActive(emotion == Emotion::Happy);
}

// Listeners hear of a state before the manager acts on it, and a dying fish sets isDead before it
// asks for Decide, so the face fits the outcome. Other states leave it as it is.
void Mini3PlayerControl::ChangeFishEmotion(Mini3State state) {
    if (state == Mini3State::FishAttack) FishEmotion(Emotion::Sad);
    if (state == Mini3State::Decide) FishEmotion(isDead ? Emotion::Sad : Emotion::Happy);
}

void Mini3PlayerControl::EndAnimBite() {
    // A bite and an enemy's hit share the clip Get_Hit; isBite tells them apart, so only a bite
    // returns to swimming or idling.
    if (!isBite) return;
    isBite = false;
    if (fishBody && !isDead) fishBody->Play(isReachTaget ? "Idle" : "Swim_fast", true);
}

void Mini3PlayerControl::ShowPoint(int value) {
    lastPoint = value;
    shownPoint = value;
}

// currentPoint takes the new total at once, while shownPoint counts up to it for the display. With
// both at 10, a sushi of 5 sets 15; a chest that doubles, touched when 12 is shown, makes it 30,
// and a new count runs from 12 to 30 after 0.7 seconds. Without a pickup, bossPoin is added
// instead.
void Mini3PlayerControl::UpdatePoint(Mini3Collectable* collect, int bossPoin) {
    lastPoint = shownPoint;
    int from = shownPoint;
    double delaySeconds = 0;
    if (!collect) {
        if (bossPoin == 0) return;
        currentPoint += bossPoin;
    } else if (!collect->IsTreasure()) {
        currentPoint += collect->point;
    } else {
        currentPoint *= collect->multiplePoin;
        delaySeconds = 0.7;
    }
    tCountPoint.Kill();
    int to = currentPoint;
    engine::Ref<Mini3PlayerControl> self(this);
    tCountPoint = GetEngine()
                      .Tweens()
                      .Float(this, static_cast<float>(from), static_cast<float>(to), 0.5,
                             [self](float v) {
                                 if (self) self->ShowPoint(static_cast<int>(std::lround(v)));
                             })
                      .SetEase(engine::Ease::Linear)
                      .SetDelay(delaySeconds);
}

void Mini3PlayerControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().tag != "PickableObj") return;
    auto* collect = other.GetObject().GetComponent<Mini3Collectable>();
    // credited lets a pickup count once, however often its trigger fires. It is separate from
    // taken, which the pickup sets in its own handler, so the order of the two does not matter.
    if (!collect || collect->credited) return;
    collect->credited = true;
    UpdatePoint(collect, 0);
}

// ---------------------------------------------------------------- the pickups

void Mini3Collectable::OnFirstFrame() {
    chesAnim = GetObject().GetComponent<engine::Animator>();
    cirCollider = GetObject().GetComponent<engine::CircleCollider2D>();
    std::vector<engine::SpriteRenderer*> rewards;
    if (engine::Object* list = GetObject().FindDeep("Rewards")) list->GetComponentsInChildren(rewards, true);
    for (engine::SpriteRenderer* r : rewards) ListReward.emplace_back(r);
    baseY_ = GetObject().transform.localPosition.y;
    bobSeconds_ = GetEngine().Random("cosmetic").Range(1.0f, 1.5f);
}

void Mini3Collectable::Update() {
    // A sushi bobs up by half a unit and back, without end; a chest stays still.
    if (IsTreasure() || taken) return;
    bobTime_ += GetEngine().Time().deltaTime;
    // t counts half swings, phase folds them into 0 to 2, and k runs up to 1 and back, smoothed at
    // both ends. With bobSeconds_ 1 and bobTime_ 1.5, k is 0.5 and the rise is 0.25.
    double t = bobTime_ / bobSeconds_;
    double phase = t - std::floor(t / 2) * 2;
    double k = phase < 1 ? phase : 2 - phase;
    GetObject().transform.localPosition.y = baseY_ + static_cast<float>(0.5 * k * k * (3 - 2 * k));
}

void Mini3Collectable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().tag != "Player" || taken) return;
    taken = true;
    Start(&Mini3Collectable::IEat);
}

engine::Routine Mini3Collectable::IEat() {
    // The collider goes once both sides have heard the touch.
    co_await engine::Wait::EndOfFrame();
    if (cirCollider) cirCollider->SetEnabled(false);
    if (!IsTreasure())
        if (auto manager = Mini3Manager::Current())
            if (auto& fish = manager->Player) {
                // The fish bites: its hit clip reads as a snap of the jaws.
                fish->isBite = true;
                if (fish->fishBody) fish->fishBody->Play("Get_Hit", false);
            }
    co_await engine::Wait::Seconds(0.1);
    if (IsTreasure())
        EatTreasua();
    else
        EatSushi();
}

void Mini3Collectable::EatSushi() {
    Sfx("EatSushi", 0.85f);
    GetObject().SetActive(false);
}

void Mini3Collectable::EatTreasua() {
    Sfx("CollectTreasure");
    if (auto users = UserDataService::Instance()) {
        users->PlusCoinBalance(100);
        users->Save(false);
    }
    if (chesAnim) chesAnim->Play("ChestOpenMiniGame");
    Start(&Mini3Collectable::IChestRewards);
}

// Rewards come one after another: each rises 5 units in a second and fades in the last half of it.
// With three of them the chest is hidden after 0.3 + 3 = 3.3 seconds; null entries take no time.
engine::Routine Mini3Collectable::IChestRewards() {
    co_await engine::Wait::Seconds(0.3);
    for (auto& reward : ListReward) {
        if (!reward) continue;
        engine::Ref<engine::SpriteRenderer> sprite = reward;
        engine::Ref<engine::Object> o(&reward->GetObject());
        o->SetActive(true);
        sprite->color.a = 1;
        float y0 = o->transform.localPosition.y;
        GetEngine().Tweens().Float(o.Get(), y0, y0 + 5, 1.0, [o](float y) {
            if (o) o->transform.localPosition.y = y;
        }).SetEase(engine::Ease::OutQuad);
        GetEngine().Tweens().Float(sprite.Get(), 1, 0, 0.5, [sprite](float a) {
            if (sprite) sprite->color.a = a;
        }).SetDelay(0.5).SetEase(engine::Ease::Linear);
        co_await engine::Wait::Seconds(1.0);
    }
    GetObject().SetActive(false);
}

// ---------------------------------------------------------------- the bite's end

void Mini3NemoAnimCallback::OnFirstFrame() {
    // Climbs from its own object to the nearest ancestor that has the player control.
    for (engine::Object* o = &GetObject(); o && !playerControl; o = o->Parent())
        playerControl = o->GetComponent<Mini3PlayerControl>();
    if (auto* rig = GetObject().GetComponent<engine::RigRenderer>())
        rig->ClipEvent.Add(this, [this](const std::string& clip) {
            if (clip == "Get_Hit") EndAnim();
        });
}

void Mini3NemoAnimCallback::EndAnim() {
    if (playerControl) playerControl->EndAnimBite();
}
