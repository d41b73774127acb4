#pragma once
// Finds the arena fish an object belongs to: the fish on the object itself or on the
// nearest of its parents (a body, blade or marker collider sits below its fish).

namespace engine {
class Object;
}
class FishBehavior;

// None when no object up the line carries a fish.
FishBehavior* FishOf(engine::Object* object);
