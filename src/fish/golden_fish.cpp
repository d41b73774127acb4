#include "fish/golden_fish.h"

#include "engine/core/object.h"
#include "fish/fish_services.h"

void GoldenFish::Init(const std::string& id, glm::vec2 position, float speed) {
    Id = id;
    curPosition = position;
    nextPosition = position;
    GetObject().transform.localPosition = {position.x, position.y, 0};
    currentSpeed = speed;
    isInited = true;
    IsDead = false;
    fishState = FishState::Move;
}

void GoldenFish::Killed() {
    isInited = false;
    IsDead = true;
    fishState = FishState::Dead;
    OnKilled.Invoke(*this);
    Start(&GoldenFish::IReturnLater);
}

engine::Routine GoldenFish::IReturnLater() {
    co_await engine::Wait::Seconds(0.25);
    ReturnToPool();
}

void GoldenFish::ReturnToPool() { FishServices::ReturnToPool(GetObject()); }
