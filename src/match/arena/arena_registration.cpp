/*
 * Enters the arena's component types in the engine's registry, each under a string equal to its
 * class name. The scenery types go through RegisterWithFields, the snowball types through the
 * registry's own Register.
 */
#include "match/arena/arena_registration.h"

#include "fish/snow_ball_base.h"
#include "framework/utils/field_attributes.h"
#include "match/arena/envir_element.h"
#include "match/arena/envir_moving.h"
#include "match/arena/envir_parallax.h"
#include "match/arena/moving_fish_bg.h"
#include "match/arena/parallax_map.h"
#include "match/arena/pooled_effect.h"

void RegisterArenaComponents(engine::ComponentRegistry& registry) {
    // Scene files refer to a type by its string, so renaming a class must leave the string as it
    // is.
    GFramework::RegisterWithFields<EnvirElement>(registry, "EnvirElement");
    GFramework::RegisterWithFields<EnvirParallax>(registry, "EnvirParallax");
    GFramework::RegisterWithFields<EnvirMoving>(registry, "EnvirMoving");
    GFramework::RegisterWithFields<MovingFishBG>(registry, "MovingFishBG");
    GFramework::RegisterWithFields<ParallaxMap>(registry, "ParallaxMap");
    GFramework::RegisterWithFields<PooledEffect>(registry, "PooledEffect");
    // The snowball map's ball, its collider and its burst, authored in the arena templates.
    registry.Register<SnowBallBase>("SnowBallBase");
    registry.Register<SnowBallTrigger>("SnowBallTrigger");
    registry.Register<SnowExplosion>("SnowExplosion");
}
