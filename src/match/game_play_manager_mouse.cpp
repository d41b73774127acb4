// The match driver's pointer steering: the fish swims towards the pointer and the
// primary button rushes (or pushes the snowball on the snowball map).
#include "match/game_play_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/world/camera_2d.h"
#include "fish/player_controller.h"

#include <glm/geometric.hpp>

namespace {

// The pointer is finger 0 while its button is held.
const engine::Touch* Pointer(engine::Engine& e) { return e.Input().Find(0); }

}  // namespace

void GamePlayManager::MoveByMouse() {
    if (!Player) return;
    const engine::Touch* pointer = Pointer(GetEngine());
    engine::Camera2D* camera = engine::Camera2D::Main();
    if (!pointer || !camera) return;
    glm::vec2 target = camera->ScreenToWorld(pointer->position);
    glm::vec3 at = Player->GetObject().WorldPosition();
    glm::vec2 towards = target - glm::vec2(at.x, at.y);
    // Close to the fish the pointer would only make it spin.
    if (glm::length(towards) <= 1.5f) return;
    Player->SetMove(glm::normalize(towards), true);
}

void GamePlayManager::RushByMouse() {
    const engine::Touch* pointer = Pointer(GetEngine());
    bool down = pointer && pointer->phase != engine::TouchPhase::Ended;
    if (down == isMouseDown) return;
    isMouseDown = down;
    OnRushAction(down);
}

void GamePlayManager::PushByMouse() {
    const engine::Touch* pointer = Pointer(GetEngine());
    bool down = pointer && pointer->phase != engine::TouchPhase::Ended;
    if (down == isMouseDown) return;
    isMouseDown = down;
    OnPushAction(down);
}
