/*
 * Sets a chest's value and place, plays its idle animation when enabled and its opening when
 * taken. Both ways of taking it wait kOpenTime before the object goes, so the opening can be seen.
 */
#include "match/chest_collect.h"

#include "app/audio/audio_controller.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/routine/delays.h"
#include "match/game_play_manager.h"

void ChestCollect::InitPos(glm::vec2 pos) {
    Init(TypeCollect::coin);
    EnergyValue = 0;
    CoinValue = GameConfigManager::Instance()->GamePlayConfig->ChestValue;
    // Only pos.x is used; the height is drawn from a fixed band.
    int h = GetEngine().Random("gameplay").Range(-54, -49);
    engine::Transform& t = GetObject().transform;
    t.localPosition = {pos.x, static_cast<float>(h), t.localPosition.z};
}

void ChestCollect::OnEnabled() { PlayState("Chestidle"); }

void ChestCollect::Destroy() {
    PlayState("ChestOpen");
    if (auto driver = GamePlayManager::instance()) driver->ChestDestroy();
    // The reference is tested when the delay ends, as the chest may be gone by then.
    engine::Ref<ChestCollect> self(this);
    GetEngine().Delayed().Call(this, kOpenTime, [self] {
        if (self) self->ReturnToPool();
    });
}

// Plays the sound itself, does not call GamePlayManager, and ends by deactivating the chest
// instead of pooling it.
void ChestCollect::DestroyInMinigame() {
    PlayState("ChestOpen");
    if (auto audio = AudioController::instance()) audio->PlaySFX("CollectCoin");
    engine::Ref<ChestCollect> self(this);
    GetEngine().Delayed().Call(this, kOpenTime, [self] {
        if (self) self->GetObject().SetActive(false);
    });
}

void ChestCollect::PlayState(const char* state) {
    if (!ChestAnim) ChestAnim = GetObject().GetComponent<engine::Animator>();
    if (ChestAnim) ChestAnim->Play(state);
}
