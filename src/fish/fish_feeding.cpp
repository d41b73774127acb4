/*
 * Finds the pickups near a fish and applies what they give. CheckCollectable is the entry: it
 * catches each pickup and passes it by type to the algae, sushi or coin handler. Calls go through
 * the fish and not straight to this class's own methods, and the totals, scale and gain factors
 * are the fish's fields.
 */
#include "fish/fish_feeding.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "match/arena/pooled_effect.h"  // layering: a pickup plays the arena's pooled effect
#include "match/collectable.h"  // layering: a fish eats the arena's pickups
#include "match/sushi_collect.h"  // layering: a fish eats the arena's pickups

#include <cmath>
#include <vector>

namespace {

// The query answers five colliders a frame, the fish's own listed last.
constexpr std::size_t kPickupSlots = 5;

}  // namespace

void FishFeeding::CheckCollectable() {
    glm::vec2 at = fish_.Position();
    // The search radius follows the fish's size: a scale of 1.5 reaches 3 units.
    std::vector<engine::Collider2D*> near = engine::Physics2D::OverlapCircle(
        at, fish_.CurScale * 2, engine::Physics2D::AllLayers, kPickupSlots, static_cast<int>(fish_.Id()));
    // Held as references and checked again in the second loop, because handling one pickup may
    // remove another.
    std::vector<engine::Ref<Collectable>> found;
    for (engine::Collider2D* c : near)
        if (auto* pickup = c->GetObject().GetComponent<Collectable>()) found.emplace_back(pickup);
    for (auto& ref : found) {
        Collectable* pickup = ref.Get();
        if (!pickup || !pickup->CanCatch()) continue;
        // Read before Catch, so the sparkle appears where the pickup lay even if catching moves
        // it.
        glm::vec3 where = pickup->GetObject().WorldPosition();
        pickup->Catch(at);
        // Sparkles where the player's own fish took it; coins and chests shine gold.
        if (fish_.isPlayer)
            PooledEffect::Play(pickup->myCollectType == Collectable::TypeCollect::coin ? "collectCoin" : "collectEnergy",
                               where);
        fish_.UpdateEnergy(fish_.CurEnergy + static_cast<float>(fish_.GetEnergyCollectable(*pickup)));
        fish_.UpdatePoint(pickup->PointValue);
        switch (pickup->myCollectType) {
            case Collectable::TypeCollect::energy:
                fish_.CollectAlgae(*pickup);
                break;
            case Collectable::TypeCollect::sushi:
                fish_.CollectSushi(*pickup);
                break;
            case Collectable::TypeCollect::coin:
                fish_.CollectCoin(pickup->CoinValue, pickup->GetObject().WorldPosition());
                break;
        }
        // A pickup's effects can end the fish's life, and the remaining ones must not feed a fish
        // that is dead or no longer set up.
        if (!fish_.isInited || fish_.isDead) break;
    }
}

int FishFeeding::GetEnergyCollectable(Collectable& collectable) const {
    bool sushi = dynamic_cast<SushiCollect*>(&collectable) != nullptr;
    float factor = sushi ? fish_.percentSushiEnergyGain : fish_.percentAlgaeEnergyGain;
    // The bonus is added after the factor and before rounding down. A factor of 1.5 on 5 energy
    // with a bonus of 0.75 gives 8.25, so 8.
    return static_cast<int>(std::floor(factor * static_cast<float>(collectable.EnergyValue) + fish_.bonusEnergyGain));
}

void FishFeeding::ConsumeCollectable(Collectable& collectable) {
    fish_.UpdatePoint(collectable.PointValue);
    fish_.UpdateEnergy(fish_.CurEnergy + static_cast<float>(fish_.GetEnergyCollectable(collectable)));
    fish_.UpdateCoin(collectable.CoinValue);
}

void FishFeeding::CollectAlgae(Collectable& collectable) {
    fish_.ConsumeCollectable(collectable);
    // Comes after the pickup is consumed, so the skill check follows the energy and point updates.
    fish_.CheckPassiveSkillPerAlgae();
}

void FishFeeding::CollectSushi(Collectable& collectable) {
    fish_.ConsumeCollectable(collectable);
    // Growth is applied before the sushi skills are checked, so they run after the new scale is
    // set.
    fish_.AddScale(FishServices::GamePlay().ScalePerSushi);
    fish_.CheckPassiveSkillPerSushi();
}
