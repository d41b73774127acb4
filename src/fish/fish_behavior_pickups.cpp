// Pickups and remains: what a fish eats within its reach each frame, and the meat
// and skeleton it leaves when it dies.
#include "fish/fish_behavior.h"

#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"
#include "fish/golden_fish.h"
#include "match/arena/pooled_effect.h"  // layering: a pickup plays the arena's pooled effect
#include "match/collectable.h"  // layering: a fish eats the arena's pickups
#include "match/sushi_collect.h"  // layering: a fish eats the arena's pickups

#include <algorithm>
#include <cmath>

namespace {

// The query answers five colliders a frame, the fish's own listed last.
constexpr std::size_t kPickupSlots = 5;

}  // namespace

void FishBehavior::CheckCollectable() {
    glm::vec2 at = Position();
    std::vector<engine::Collider2D*> near = engine::Physics2D::OverlapCircle(
        at, CurScale * 2, engine::Physics2D::AllLayers, kPickupSlots, static_cast<int>(Id()));
    std::vector<engine::Ref<Collectable>> found;
    for (engine::Collider2D* c : near)
        if (auto* pickup = c->GetObject().GetComponent<Collectable>()) found.emplace_back(pickup);
    for (auto& ref : found) {
        Collectable* pickup = ref.Get();
        if (!pickup || !pickup->CanCatch()) continue;
        glm::vec3 where = pickup->GetObject().WorldPosition();
        pickup->Catch(at);
        // Sparkles where the player's own fish took it; coins and chests shine gold.
        if (isPlayer)
            PooledEffect::Play(pickup->myCollectType == Collectable::TypeCollect::coin ? "collectCoin" : "collectEnergy",
                               where);
        UpdateEnergy(CurEnergy + static_cast<float>(GetEnergyCollectable(*pickup)));
        UpdatePoint(pickup->PointValue);
        switch (pickup->myCollectType) {
            case Collectable::TypeCollect::energy:
                CollectAlgae(*pickup);
                break;
            case Collectable::TypeCollect::sushi:
                CollectSushi(*pickup);
                break;
            case Collectable::TypeCollect::coin:
                CollectCoin(pickup->CoinValue, pickup->GetObject().WorldPosition());
                break;
        }
        if (!isInited || isDead) break;
    }
}

int FishBehavior::GetEnergyCollectable(Collectable& collectable) const {
    bool sushi = dynamic_cast<SushiCollect*>(&collectable) != nullptr;
    float factor = sushi ? percentSushiEnergyGain : percentAlgaeEnergyGain;
    return static_cast<int>(std::floor(factor * static_cast<float>(collectable.EnergyValue) + bonusEnergyGain));
}

void FishBehavior::ConsumeCollectable(Collectable& collectable) {
    UpdatePoint(collectable.PointValue);
    UpdateEnergy(CurEnergy + static_cast<float>(GetEnergyCollectable(collectable)));
    UpdateCoin(collectable.CoinValue);
}

void FishBehavior::CollectAlgae(Collectable& collectable) {
    ConsumeCollectable(collectable);
    CheckPassiveSkillPerAlgae();
}

void FishBehavior::CollectSushi(Collectable& collectable) {
    ConsumeCollectable(collectable);
    AddScale(FishServices::GamePlay().ScalePerSushi);
    CheckPassiveSkillPerSushi();
}

void FishBehavior::CollectCoin(int coinValue, glm::vec3) { UpdateCoin(coinValue); }

// A blade that meets no live fish may have met a golden fish; anything else it lets be.
void FishBehavior::OnTouchGoldenFish(engine::Object& touched) {
    if (auto* golden = touched.GetComponent<GoldenFish>()) OnCollideGoldenFish(*golden);
}

void FishBehavior::ShowFishRemain() {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* parent = GetObject().Parent();
    glm::vec3 at = GetObject().transform.localPosition;
    if (pools && CurrentMapMode() != MapMode::SnowBall) {
        int n = Data.IsBoss ? std::clamp(CurKill, 5, 12) : std::clamp(CurKill, 3, 10);
        int step = 360 / n;
        engine::RandomStream& random = GetEngine().Random("gameplay");
        for (int i = 0; i < n; ++i) {
            int k = random.Range(1, 4);
            engine::Object* meat = pools->GetEffectPooledObject("fishMeat" + std::to_string(k), false);
            if (!meat) continue;
            meat->SetParent(parent);
            meat->transform.localPosition = at;
            meat->transform.localScale = {1, 1, 1};
            meat->SetActive(true);
            if (auto* sushi = meat->GetComponent<SushiCollect>())
                sushi->InitWithDriftDelay({at.x, at.y}, 1, static_cast<float>(step * i),
                                          static_cast<float>(step * (i + 1)));
        }
    }
    if (pools) {
        if (engine::Object* bone = pools->GetEffectPooledObject(Data.IsBoss ? "redBossBone" : "sharkBone", false)) {
            bone->SetParent(parent);
            bone->transform.localPosition = at;
            bone->SetActive(true);
        }
    }
    ReturnToPool();
}
