// The fish's skill objects: each is taken from its pool, placed, armed and shown.
// Objects a rush leaves behind go into the arena where the fish is; the pieces the
// fish carries go onto it, at most one of each kind.
#include "fish/fish_behavior.h"

#include "data/game_pool_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/fish_chilly_wave_floating.h"
#include "fish/skill_objects/fish_dart_floating.h"
#include "fish/skill_objects/fish_dart_forward.h"
#include "fish/skill_objects/fish_front_shield.h"
#include "fish/skill_objects/fish_gift_box_trap_floating.h"
#include "fish/skill_objects/fish_ink_floating.h"
#include "fish/skill_objects/fish_trail_buff_speed.h"
#include "fish/skill_objects/fish_trail_buff_speed_self.h"
#include "fish/skill_objects/fish_vacuum_algae.h"

namespace {

// An object of the pool with its skill component, or null (the spawner's failure
// logged) when the pool gives none.
template <class T> T* TakeSkillObject(const char* pool, const char* failure) {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* made = pools ? pools->GetEffectPooledObject(pool, false) : nullptr;
    T* object = made ? made->GetComponent<T>() : nullptr;
    if (!object) {
        engine::Log::Error("{}", failure);
        if (made) FishServices::ReturnToPool(*made);
    }
    return object;
}

// Puts an arena object where the fish is, beside it in the arena.
void PlaceAtFish(engine::Object& object, const FishBehavior& fish) {
    engine::Object& self = fish.GetObject();
    object.SetParent(self.Parent());
    object.transform.localEulerAngles = {0, 0, 0};
    object.transform.localScale = {1, 1, 1};
    object.SetWorldPosition(self.WorldPosition());
}

// Sends back a piece of this kind the holder already carries among its children.
template <class T> void SendBackCarried(engine::Object* holder) {
    if (!holder) return;
    for (std::size_t i = holder->ChildCount(); i-- > 0;)
        if (T* piece = holder->Child(i)->GetComponent<T>()) piece->RecycleSelf();
}

template <class T> void Wear(T& piece, engine::Object& holder, FishBehavior& fish) {
    engine::Object& object = piece.GetObject();
    object.SetParent(&holder);
    object.transform.localPosition = {0, 0, 0};
    object.transform.localEulerAngles = {0, 0, 0};
    object.transform.localScale = {1, 1, 1};
    piece.Init(fish);
    object.SetActive(true);
}

}  // namespace

void FishBehavior::SpawnDartFloating(bool isFromPlayer) {
    auto* dart = TakeSkillObject<FishDartFloating>("dartFloating", "SpawnDartFloating: is null !! dartFloating");
    if (!dart) return;
    PlaceAtFish(dart->GetObject(), *this);
    dart->Init(*this, isFromPlayer);
    dart->GetObject().SetActive(true);
}

void FishBehavior::SpawnDartForward() {
    auto* dart = TakeSkillObject<FishDartForward>("dartForward", "SpawnDartForward: is null !! dartForward");
    if (!dart) return;
    PlaceAtFish(dart->GetObject(), *this);
    dart->Init(*this, CurDirection);
    dart->GetObject().SetActive(true);
}

void FishBehavior::SpawnInkFloating() {
    auto* ink = TakeSkillObject<FishInkFloating>("inkFloating", "SpawnInkFloating: is null !! inkFloating");
    if (!ink) return;
    PlaceAtFish(ink->GetObject(), *this);
    ink->Init(*this);
    // Shown, so that the cloud reaches the fish that swim into it.
    ink->GetObject().SetActive(true);
}

void FishBehavior::SpawnChillyWaveFloating(bool isFromPlayer) {
    auto* wave = TakeSkillObject<FishChillyWaveFloating>("chillyWaveFloating",
                                                         "SpawnChillyWaveFloating: is null !! chillyWaveFloating");
    if (!wave) return;
    PlaceAtFish(wave->GetObject(), *this);
    wave->Init(*this, isFromPlayer);
    wave->GetObject().SetActive(true);
}

void FishBehavior::SpawnTrailBuffSpeedFloating(bool isFromPlayer) {
    auto* trail = TakeSkillObject<FishTrailBuffSpeed>("trailBuffSpeedFloating",
                                                      "SpawnTrailBuffSpeedFloating: is null !! trailBuffSpeedFloating");
    if (!trail) return;
    PlaceAtFish(trail->GetObject(), *this);
    trail->Init(*this, isFromPlayer);
    trail->GetObject().SetActive(true);
}

void FishBehavior::SpawnGiftBoxTrapFloating(bool isFromPlayer) {
    auto* trap = TakeSkillObject<FishGiftBoxTrapFloating>("giftboxTrapFloating",
                                                          "SpawnGiftBoxTrapFloating: is null !! giftboxTrapFloating");
    if (!trap) return;
    PlaceAtFish(trap->GetObject(), *this);
    trap->Init(*this, isFromPlayer);
    trap->GetObject().SetActive(true);
}

void FishBehavior::SpawnVacuumAlgae() {
    SendBackCarried<FishVacuumAlgae>(&GetObject());
    auto* vacuum = TakeSkillObject<FishVacuumAlgae>("vacuumAlgae", "SpawnVacuumAlgae: is null !! vacuumAlgae");
    if (vacuum) Wear(*vacuum, GetObject(), *this);
}

void FishBehavior::SpawnFrontShield() {
    engine::Object* body = GetFishBody();
    SendBackCarried<FishFrontShield>(body);
    auto* shield = TakeSkillObject<FishFrontShield>("frontShield", "SpawnFrontShield: is null !! frontShield");
    if (!shield) return;
    if (!body) {
        FishServices::ReturnToPool(shield->GetObject());
        return;
    }
    Wear(*shield, *body, *this);
}

void FishBehavior::SpawnTrailBuffSpeedSelf() {
    SendBackCarried<FishTrailBuffSpeedSelf>(&GetObject());
    auto* trail =
        TakeSkillObject<FishTrailBuffSpeedSelf>("trailBuffSpeed", "SpawnTrailBuffSpeedSelf: is null !! trailBuffSpeed");
    if (trail) Wear(*trail, GetObject(), *this);
}
