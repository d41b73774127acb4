#pragma once
// Hooks a component into the engine's animation phase (after tweens, before late
// update): `step(component, time)` runs once a frame while the component is active
// and enabled, and is dropped when it is destroyed.
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

template <class T, class F> void RunInAnimationPhase(T& component, F step) {
    Ref<T> self(&component);
    component.GetEngine().AddSystem(Phase::Animation, &component, [self, step] {
        if (self && self->IsActiveAndEnabled()) step(*self.Get(), self->GetEngine().Time());
    });
}

}  // namespace engine
