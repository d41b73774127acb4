#pragma once
// A coin that sinks from the top of the arena until it is taken or falls below its
// floor; its removal frees a place under the spawner's cap.
#include "match/collectable.h"

#include <glm/vec2.hpp>

class CoinCollect : public Collectable {
public:
    // Sinking speed in units a second, and the local height below which it goes.
    float DropSpeed = 1.5f;
    float BotPos = -56.0f;

    void InitCoin(glm::vec2 pos);
    void Destroy() override;
    void Update() override;
};
