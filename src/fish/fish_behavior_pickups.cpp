// The fish's pickup operations, handed to what it eats (FishFeeding).
#include "fish/fish_behavior.h"

void FishBehavior::CheckCollectable() { feeding_.CheckCollectable(); }

// Const, so asking what a pickup is worth leaves the fish's own members as they were.
int FishBehavior::GetEnergyCollectable(Collectable& collectable) const {
    return feeding_.GetEnergyCollectable(collectable);
}

void FishBehavior::ConsumeCollectable(Collectable& collectable) { feeding_.ConsumeCollectable(collectable); }
void FishBehavior::CollectAlgae(Collectable& collectable) { feeding_.CollectAlgae(collectable); }
void FishBehavior::CollectSushi(Collectable& collectable) { feeding_.CollectSushi(collectable); }
// Coins skip the feeding code and go straight to the score; the position is accepted but not used.
void FishBehavior::CollectCoin(int coinValue, glm::vec3) { UpdateCoin(coinValue); }
