/*
 * Builds the pickups the pool hands out during a match. Register runs once per catalogue and
 * stores a builder under each pool id; a builder makes nothing until it is called with a parent.
 * The builders share the Pickup helper, which assembles the common parts and leaves the behaviour
 * to the component type given as T.
 */
#include "match/pickup_templates.h"

#include "data/game_pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "match/algae_energy.h"
#include "match/chest_collect.h"
#include "match/coin_collect.h"
#include "match/sushi_collect.h"

#include <string>

namespace {

// Pickups draw under the fish.
constexpr int kPickupOrder = 5;

// T goes on last, after the picture child and the circle exist. The picture sits on a child named
// "Sprite", so the root carries the collider and the behaviour. The id is also used as the
// object's name.
template <class T> engine::Object* Pickup(engine::Object& parent, const std::string& name, const std::string& sprite,
                                          float radius) {
    engine::Engine& e = parent.GetEngine();
    engine::Object* o = e.CreateObject(name, &parent);
    o->tag = "Collectable";
    auto* picture = e.CreateObject("Sprite", o)->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(sprite);
    picture->sortingLayer = "Default";
    picture->orderInLayer = kPickupOrder;
    o->AddComponent<engine::CircleCollider2D>()->radius = radius;
    o->AddComponent<T>();
    return o;
}

}  // namespace

void PickupTemplates::Register() {
    TemplateCatalog& catalog = GamePoolManager::Templates();
    catalog.Register("energy", [](engine::Object& parent) {
        return Pickup<AlgaeEnergy>(parent, "energy", "arena_common/algae", 0.5f);
    });
    catalog.Register("coincollect", [](engine::Object& parent) {
        return Pickup<CoinCollect>(parent, "coincollect", "arena_common/coin", 0.5f);
    });
    catalog.Register("chestcollect", [](engine::Object& parent) {
        engine::Object* chest = Pickup<ChestCollect>(parent, "chestcollect", "arena_common/chest", 0.7f);
        chest->AddComponent<engine::Animator>()->SetController("Chest");
        return chest;
    });
    // With i = 2 the id "fishMeat2" draws "arena_common/meat_2". The builder captures both strings
    // by value because it runs after this iteration's locals are gone.
    for (int i = 1; i <= 3; ++i) {
        std::string id = "fishMeat" + std::to_string(i);
        std::string sprite = "arena_common/meat_" + std::to_string(i);
        catalog.Register(id, [id, sprite](engine::Object& parent) {
            return Pickup<SushiCollect>(parent, id, sprite, 0.45f);
        });
    }
}
