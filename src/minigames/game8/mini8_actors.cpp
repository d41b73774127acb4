/*
 * Drives the two kinds of actor in the mini game: the player's fish, and the items it meets, which
 * are buffs or enemies. Movement, scaling and point counting run as tweens, while eating and
 * combat are routines that wait on fractions of MoveTime to stay in step with those tweens. An
 * actor swims to whatever `taget` holds when MoveToPos is called, so the target has to be set
 * first. In both classes currentPoint is the real total and changes at once, while lastPoint
 * trails behind and is counted up to it. A fight enters through Combat, which picks one of four
 * routines, and each ends by calling the stored completion callback.
 */
#include "minigames/game8/mini8.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/utils/utils.h"

#include <cmath>

namespace {

// Without an audio controller the sound is skipped and the caller carries on.
void Sfx(const std::string& name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

// Turns a drawn body to head along `dir`: the outer object turns, the inner one
// mirrors when the heading points left so the fish never swims upside down.
void FaceAlong(engine::Object* turner, engine::Object* body, glm::vec2 dir, glm::vec3& rootAngle) {
    // A zero direction has no heading, so the last pose and rootAngle are kept.
    if (glm::dot(dir, dir) < 1e-10f) return;
    float heading = Utils::ToAngle(dir);  // up 360, left 90, down 180, right 270
    rootAngle.z = heading;
    bool left = heading > 0 && heading < 180;
    // The drawing faces right at angle 0, hence the 270 offset. Heading right gives 270 - 270 = 0.
    // Heading left gives 90 - 270 + 180 = 0, and the mirror below does the turning. Straight up
    // (360) and straight down (180) count as not left and give 90 and -90.
    if (turner) turner->transform.localEulerAngles = {0, 0, heading - 270.f + (left ? 180.f : 0.f)};
    if (body) {
        glm::vec3& s = body->transform.localScale;
        // The sign is applied to the absolute value, so repeated calls keep the size and cannot
        // flip the body back and forth.
        float want = left ? -std::abs(s.x) : std::abs(s.x);
        if (s.x != want) s.x = want;
    }
}

// Scales an object evenly to `to`, at once when `time` is zero or less, otherwise through a linear
// tween kept in `slot`. The immediate path leaves a tween that is already running in `slot` alone,
// so a caller must let a timed scale end before it sets a size directly.
void ScaleObject(engine::Engine& e, const engine::Tracked* owner, engine::Object* o, float to, float time,
                 engine::TweenRef& slot) {
    if (!o) return;
    if (time <= 0) {
        o->transform.localScale = {to, to, to};
        return;
    }
    // The size is read from y because FaceAlong may have made x negative.
    float from = o->transform.localScale.y;
    engine::Ref<engine::Object> ref(o);
    slot = e.Tweens()
               .Float(owner, from, to, time,
                      [ref](float v) {
                          if (!ref) return;
                          // Carries the mirror through the tween: a body facing left keeps its
                          // negative x at each step.
                          float sx = ref->transform.localScale.x < 0 ? -v : v;
                          ref->transform.localScale = {sx, v, v};
                      })
               .SetEase(engine::Ease::Linear);
}

}  // namespace

// ---------------------------------------------------------------- the fish

void Mini8PlayerControl::OnFirstFrame() {
    engine::Object& me = GetObject();
    bodyRenderer = me.Find("Body");
    if (bodyRenderer) fishBody = bodyRenderer->GetComponentInChildren<engine::RigRenderer>(true);
    if (engine::Object* o = me.FindDeep("SadEye")) sadEye = o;
    if (engine::Object* o = me.FindDeep("HappyEye")) happyEye = o;
    if (engine::Object* o = me.FindDeep("Point")) textPoint = o;
    if (engine::Object* o = me.FindDeep("UpgradeFx")) effectUpgrade = o->GetComponent<engine::ParticleSystem>();
    if (engine::Object* o = me.FindDeep("CombatFx")) effectCombat = o->GetComponent<engine::ParticleSystem>();
    // The bone effect is looked up through the engine by name, not among the fish's children, so
    // ShowFishDead has to move it to the fish before showing it.
    boneEffect = GetEngine().FindObject("Mini8Bone");
    // With no target set, the fish targets itself and MoveToPos leaves it where it is.
    if (!taget) taget = &me;
    rootAngle = me.transform.localEulerAngles;
    if (bodyRenderer) rendererAngle = bodyRenderer->transform.localEulerAngles;
    lastPoint = currentPoint;
    if (fishBody) fishBody->Play("Idle", true);
    FishEmotion(Mini8Emotion::Normal);
}

void Mini8PlayerControl::Face(glm::vec2 to) {
    glm::vec2 d = to - glm::vec2(GetObject().WorldPosition());
    float l = glm::length(d);
    // Guards the division when the fish already stands on the point. The zero vector then makes
    // FaceAlong keep the previous heading.
    dir = l < 0.00001f ? glm::vec2(0) : d / l;
    FaceAlong(bodyRenderer.Get(), fishBody ? &fishBody->GetObject() : nullptr, dir, rootAngle);
}

// Swims to `taget` in MoveTime seconds. The callback runs on arrival when moveToOtherBubble is
// true, and at the end of IEatBuffs when the list is not empty. With an empty list and false, as
// the combat routines pass, nothing calls it and the caller must time the move itself.
void Mini8PlayerControl::MoveToPos(std::function<void()> completeMoveing,
                                   std::vector<engine::Ref<Mini8BotControler>> listObject, bool moveToOtherBubble) {
    listBuff = std::move(listObject);
    onFinishMoving = std::move(completeMoveing);
    isMoveToOtherBubble = moveToOtherBubble;
    FishEmotion(Mini8Emotion::Normal);
    if (fishBody) fishBody->Play("Swim_fast", true);
    // Started after listBuff and onFinishMoving are stored, since the routine reads both members.
    if (!listBuff.empty()) Start(&Mini8PlayerControl::IEatBuffs);
    // Ends the previous move first, so that two tweens do not write the same position.
    tMove.Kill();
    glm::vec3 from = GetObject().WorldPosition();
    engine::Ref<engine::Object> target = taget;
    // The destination is read once here, so a target that moves later is not followed. Keeping the
    // fish's own z leaves its depth unchanged.
    glm::vec3 to = target ? target->WorldPosition() : from;
    to.z = from.z;
    engine::Ref<Mini8PlayerControl> self(this);
    tMove = GetEngine()
                .Tweens()
                .Progress(this, MoveTime,
                          [self, from, to](float t) {
                              if (!self) return;
                              self->Face(glm::vec2(to));
                              self->GetObject().SetWorldPosition(from + (to - from) * t);
                          })
                .SetEase(engine::Ease::Linear)
                .OnComplete(this, [self] {
                    if (!self) return;
                    if (self->fishBody) {
                        self->fishBody->Play("Idle", true);
                        // On arrival the fish is set level and unmirrored, whatever heading it
                        // swam in on.
                        self->fishBody->GetObject().transform.localEulerAngles = {0, 0, 0};
                        glm::vec3& s = self->fishBody->GetObject().transform.localScale;
                        s.x = std::abs(s.x);
                    }
                    if (self->bodyRenderer) self->bodyRenderer->transform.localEulerAngles = {0, 0, 0};
                    if (self->isMoveToOtherBubble && self->onFinishMoving) {
                        // The callback is copied before the call because it may start another
                        // move, which would replace onFinishMoving while it is still running.
                        auto done = self->onFinishMoving;
                        done();
                    }
                });
}

// Applies the buffs in listBuff while the fish is still on its way, then celebrates, counts the
// points up and reports completion. It relies on MoveToPos having started the swim at the same
// moment.
engine::Routine Mini8PlayerControl::IEatBuffs() {
    lastPoint = currentPoint;
    co_await engine::Wait::Seconds(0.6 * MoveTime);
    for (auto& buff : listBuff) {
        if (!buff) continue;
        // A nonzero Multiple multiplies and any other buff adds its points, in list order, so the
        // order changes the result. From 10 points, +5 then x2 gives 30, while x2 then +5 gives
        // 25.
        if (buff->Multiple != 0)
            currentPoint *= buff->Multiple;
        else
            currentPoint += buff->currentPoint;
        buff->eaten = true;
        // The buff's target must be the fish before its MoveToPos reads it. The buff then swims to
        // the fish while shrinking to nothing.
        buff->taget = &GetObject();
        buff->MoveToPos();
        buff->ScaleBody(0, 0.5f);
    }
    FishEmotion(Mini8Emotion::Happy);
    PlayEffecUpgrade(true);
    co_await engine::Wait::Seconds(2);
    // lastPoint still holds the total from before the buffs, so the count runs from there. It
    // takes 0.5 seconds, the same as the wait that follows.
    OnStartCountDown(currentPoint);
    co_await engine::Wait::Seconds(0.5);
    FishEmotion(Mini8Emotion::Normal);
    if (onFinishMoving) {
        auto done = onFinishMoving;
        done();
    }
}

// Moves lastPoint to countPoint over half a second, rounding to whole numbers, and leaves
// currentPoint alone. From 10 to 30 it passes 20 halfway. A count cut short by a new one resumes
// from the value lastPoint had reached.
void Mini8PlayerControl::OnStartCountDown(int countPoint) {
    tCountPoint.Kill();
    engine::Ref<Mini8PlayerControl> self(this);
    tCountPoint = GetEngine()
                      .Tweens()
                      .Float(this, static_cast<float>(lastPoint), static_cast<float>(countPoint), 0.5,
                             [self](float v) {
                                 if (self) self->lastPoint = static_cast<int>(std::lround(v));
                             })
                      .SetEase(engine::Ease::Linear);
}

void Mini8PlayerControl::UpdatePoint() { OnStartCountDown(currentPoint); }

// Called before currentPoint changes, this gives a later UpdatePoint the old total to count from.
void Mini8PlayerControl::PrepareAddPoint() { lastPoint = currentPoint; }

void Mini8PlayerControl::ShowFishDead() {
    // Makes repeated calls harmless: the death is counted and its sound played once while isDead
    // stays set.
    if (isDead) return;
    isDead = true;
    ++deaths;
    Sfx("fishDie");
    FishEmotion(Mini8Emotion::Sad);
    if (boneEffect) {
        boneEffect->SetWorldPosition(GetObject().WorldPosition());
        boneEffect->SetActive(true);
    }
    if (textPoint) textPoint->SetActive(false);
    // Hiding the bones runs as its own routine, so the combat routine that called this does not
    // wait the 2.5 seconds.
    Start(&Mini8PlayerControl::IHideBones);
}

engine::Routine Mini8PlayerControl::IHideBones() {
    co_await engine::Wait::Seconds(2.5);
    if (boneEffect) boneEffect->SetActive(false);
}

// The sound depends on the effect: without a particle system the early return skips both.
void Mini8PlayerControl::PlayEffecUpgrade(bool isPlay) {
    if (!effectUpgrade) return;
    if (isPlay) {
        effectUpgrade->Play();
        Sfx("Magnet");
    } else {
        effectUpgrade->Stop();
    }
}

void Mini8PlayerControl::PlayEffecCombat(bool isPlay) {
    if (!effectCombat) return;
    if (isPlay)
        effectCombat->Play();
    else if (effectCombat->isPlaying())
        effectCombat->Stop();
}

// Each eye is shown for its own emotion, so Normal hides both.
void Mini8PlayerControl::FishEmotion(Mini8Emotion emotion) {
    if (sadEye) sadEye->SetActive(emotion == Mini8Emotion::Sad);
    if (happyEye) happyEye->SetActive(emotion == Mini8Emotion::Happy);
}

// The body scales over `time`, but the point label jumps to the new scale at once. The outer body
// object is scaled here, while the mirror sits on the inner rig object.
void Mini8PlayerControl::ScaleBody(float scale, float time) {
    ScaleObject(GetEngine(), this, bodyRenderer.Get(), scale, time, tScale);
    if (textPoint) textPoint->transform.localScale = {scale, scale, scale};
}

// ---------------------------------------------------------------- the items

void Mini8BotControler::OnFirstFrame() {
    engine::Object& me = GetObject();
    BodyRenderer = me.Find("Body");
    if (BodyRenderer) {
        BotBody = BodyRenderer->Find("Look");
        rig = BodyRenderer->GetComponentInChildren<engine::RigRenderer>(true);
    }
    // Without a "Look" child the same object is both turned and mirrored.
    if (!BotBody) BotBody = BodyRenderer;
    textPoint = me.Find("Point");
    lastPoint = currentPoint;
    if (ItemType() == Mini8ItemType::Enemy) {
        rootAngle = me.transform.localEulerAngles;
        if (BotBody) rendererAngle = BotBody->transform.localEulerAngles;
    }
    if (rig) rig->Play("Idle", true);
}

// False on a tie and also when no player is set.
bool Mini8BotControler::IsPlayerPointLarger() const { return player && currentPoint < player->currentPoint; }

void Mini8BotControler::Face(glm::vec2 to) {
    glm::vec2 d = to - glm::vec2(GetObject().WorldPosition());
    float l = glm::length(d);
    dir = l < 0.00001f ? glm::vec2(0) : d / l;
    FaceAlong(BodyRenderer.Get(), BotBody.Get(), dir, rootAngle);
}

void Mini8BotControler::MoveToPos() {
    tMove.Kill();
    glm::vec3 from = GetObject().WorldPosition();
    engine::Ref<engine::Object> target = taget;
    glm::vec3 to = target ? target->WorldPosition() : from;
    to.z = from.z;
    // Enemies turn toward their target as they swim; buffs keep their pose and just slide.
    bool enemy = ItemType() == Mini8ItemType::Enemy;
    if (rig) rig->Play("Swim_fast", true);
    engine::Ref<Mini8BotControler> self(this);
    tMove = GetEngine()
                .Tweens()
                .Progress(this, MoveTime,
                          [self, from, to, enemy](float t) {
                              if (!self) return;
                              if (enemy) self->Face(glm::vec2(to));
                              self->GetObject().SetWorldPosition(from + (to - from) * t);
                          })
                .SetEase(engine::Ease::Linear)
                .OnComplete(this, [self, enemy] {
                    if (!self) return;
                    if (self->rig) self->rig->Play("Idle", true);
                    if (!enemy) return;
                    // The arrival pose: level, facing the way it came to eat.
                    if (self->BodyRenderer) self->BodyRenderer->transform.localEulerAngles = {0, 0, 0};
                });
}

// BotBody is also the object that Face mirrors, so a timed scale depends on ScaleObject keeping
// the sign of x.
void Mini8BotControler::ScaleBody(float scale, float time) {
    ScaleObject(GetEngine(), this, BotBody.Get(), scale, time, tScale);
    if (textPoint) textPoint->transform.localScale = {scale, scale, scale};
}

void Mini8BotControler::OnStartCountDown(int countPoint) {
    tCountPoint.Kill();
    engine::Ref<Mini8BotControler> self(this);
    tCountPoint = GetEngine()
                      .Tweens()
                      .Float(this, static_cast<float>(lastPoint), static_cast<float>(countPoint), 0.5,
                             [self](float v) {
                                 if (self) self->lastPoint = static_cast<int>(std::lround(v));
                             })
                      .SetEase(engine::Ease::Linear);
}

// The old total is stored before the sum so the count starts from it: a fish with 12 that beats a
// 7 counts from 12 to 19.
void Mini8BotControler::AddPointToPlayer() {
    if (!player) return;
    player->lastPoint = player->currentPoint;
    player->currentPoint += currentPoint;
    player->OnStartCountDown(player->currentPoint);
}

// The mirror case: the winning enemy takes the fish's points, while the fish's own total stays as
// it was.
void Mini8BotControler::AddPointToBot() {
    if (!player) return;
    lastPoint = currentPoint;
    currentPoint += player->currentPoint;
    OnStartCountDown(currentPoint);
}

// Decides the fight from the points held at this moment and starts the matching routine. Both
// actors must already have each other as `taget`, because the routines call MoveToPos without
// setting it. The callback and player are stored first since the routines read them.
void Mini8BotControler::Combat(std::function<void()> onCompleteCombat, Mini8PlayerControl& fish) {
    onFinishCombat = std::move(onCompleteCombat);
    player = &fish;
    // Only more points win: a tie goes to the enemy.
    if (currentPoint < fish.currentPoint) {
        engine::Log::Info("Player is lager");
        if (isBoss)
            Start(&Mini8BotControler::IPlayerWinBoss);
        else
            Start(&Mini8BotControler::IPlayerWin);
    } else {
        engine::Log::Info("Player is smaller");
        if (isBoss)
            Start(&Mini8BotControler::IBotWinBoss);
        else
            Start(&Mini8BotControler::IBotWin);
    }
}

namespace {
// Calls a copy, so the callback may replace the stored one while it runs. An empty callback is
// skipped.
void Finish(std::function<void()>& callback) {
    if (!callback) return;
    auto done = callback;
    done();
}
}  // namespace

// The fish swims to an enemy that stays in place. The enemy vanishes at 30% of the swim, and the
// two waits add up to MoveTime, so points are added half a second after arrival.
engine::Routine Mini8BotControler::IPlayerWin() {
    engine::Ref<Mini8PlayerControl> fish = player;
    if (fish) fish->MoveToPos({}, {}, false);
    co_await engine::Wait::Seconds(0.3 * MoveTime);
    Sfx("EatSushi");
    eaten = true;
    ScaleBody(0, 0);
    co_await engine::Wait::Seconds(0.7 * MoveTime);
    co_await engine::Wait::Seconds(0.5);
    AddPointToPlayer();
    co_await engine::Wait::Seconds(0.5);
    Finish(onFinishCombat);
}

engine::Routine Mini8BotControler::IPlayerWinBoss() {
    engine::Ref<Mini8PlayerControl> fish = player;
    if (fish) fish->MoveToPos({}, {}, false);
    co_await engine::Wait::Seconds(0.8 * MoveTime);
    Sfx("Fighting");
    if (fish) {
        fish->PlayEffecCombat(true);
        // Both bodies are hidden while the combat effect plays for two seconds. Afterwards the
        // fish alone is brought back to scale 1.
        fish->ScaleBody(0, 0);
    }
    ScaleBody(0, 0);
    co_await engine::Wait::Seconds(2);
    Sfx("EndFighting");
    if (fish) {
        fish->PlayEffecCombat(false);
        fish->ScaleBody(1, 0);
    }
    eaten = true;
    co_await engine::Wait::Seconds(0.5);
    // The flag has to be set before Finish, because that callback lets the bubble go on to the
    // Decide state.
    if (auto m = Mini8Manager::Current(); m && m->CurenLevelScript) m->CurenLevelScript->isBossDead = true;
    co_await engine::Wait::Seconds(0.5);
    AddPointToPlayer();
    co_await engine::Wait::Seconds(0.5);
    Finish(onFinishCombat);
}

// Here the enemy does the swimming and the fish stays. The fish is eaten halfway, and the enemy
// completes its move while the fish shrinks.
engine::Routine Mini8BotControler::IBotWin() {
    engine::Ref<Mini8PlayerControl> fish = player;
    MoveToPos();
    co_await engine::Wait::Seconds(0.5 * MoveTime);
    Sfx("EatSushi");
    if (fish) fish->ScaleBody(0, 0.5f);
    if (fish) fish->ShowFishDead();
    co_await engine::Wait::Seconds(0.5);
    AddPointToBot();
    co_await engine::Wait::Seconds(0.5);
    Finish(onFinishCombat);
}

engine::Routine Mini8BotControler::IBotWinBoss() {
    engine::Log::Info("Is lose by boss");
    engine::Ref<Mini8PlayerControl> fish = player;
    if (fish) fish->MoveToPos({}, {}, false);
    co_await engine::Wait::Seconds(0.8 * MoveTime);
    Sfx("Fighting");
    if (fish) {
        fish->PlayEffecCombat(true);
        fish->ScaleBody(0, 0);
    }
    // The half-second shrink is over well before the two-second wait ends. Were it still running,
    // it would overwrite the scale of 1 set afterwards.
    ScaleBody(0, 0.5f);
    co_await engine::Wait::Seconds(2);
    Sfx("EndFighting");
    ScaleBody(1, 0);
    if (fish) fish->PlayEffecCombat(false);
    co_await engine::Wait::Seconds(0.5);
    // The fish was scaled to 0 for the fight and is not scaled back, so the bones appear where it
    // vanished.
    if (fish) fish->ShowFishDead();
    co_await engine::Wait::Seconds(0.5);
    AddPointToBot();
    co_await engine::Wait::Seconds(0.5);
    Finish(onFinishCombat);
}
