/*
 * Climbs from the object through its parents and returns the first FishBehavior met; a null object
 * gives null.
 */
#include "fish/fish_of.h"

#include "engine/core/object.h"
#include "fish/fish_behavior.h"

FishBehavior* FishOf(engine::Object* object) {
    for (engine::Object* o = object; o; o = o->Parent())
        if (auto* fish = o->GetComponent<FishBehavior>()) return fish;
    return nullptr;
}
