// Pickups and remains. The pickups themselves (algae, sushi, coins, chests, the meat
// of dead fish) are the match's; until they exist a fish finds nothing to eat, and
// its remains are only the skeleton.
#include "fish/fish_behavior.h"

#include "data/game_pool_manager.h"
#include "engine/core/object.h"
#include "fish/fish_services.h"

void FishBehavior::CheckCollectable() {}
int FishBehavior::GetEnergyCollectable(Collectable&) const { return 0; }
void FishBehavior::ConsumeCollectable(Collectable&) {}
void FishBehavior::CollectSushi(Collectable&) {}
void FishBehavior::CollectAlgae(Collectable&) {}
void FishBehavior::OnTouchGoldenFish(engine::Object&) {}

void FishBehavior::CollectCoin(int coinValue, glm::vec3) { UpdateCoin(coinValue); }

void FishBehavior::ShowFishRemain() {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* parent = GetObject().Parent();
    if (pools) {
        if (engine::Object* bone = pools->GetEffectPooledObject(Data.IsBoss ? "redBossBone" : "sharkBone", false)) {
            bone->SetParent(parent);
            bone->transform.localPosition = GetObject().transform.localPosition;
            bone->SetActive(true);
        }
    }
    ReturnToPool();
}
