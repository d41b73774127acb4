/*
 * Hands the trail's own object back to the pool through FishServices.
 */
#include "fish/fish_trail.h"

#include "engine/core/object.h"
#include "fish/fish_services.h"

void FishTrail::ReturnToPool() { FishServices::ReturnToPool(GetObject()); }
