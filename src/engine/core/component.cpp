/*
 * Links a component to its object and engine: activity changes go to the engine's
 * RefreshComponent, and routines are filed under the component's id so they can be stopped
 * together.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

Engine& Component::GetEngine() const { return object_->GetEngine(); }
const std::string& Component::Name() const { return object_->name; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetEngine().RefreshComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && enabledCalled_ && object_ && object_->ActiveInHierarchy();
}

bool Component::CanStartRoutine() const {
    // enabledCalled_ is not asked for, unlike in IsActiveAndEnabled, so OnCreated can already
    // start routines although OnEnabled comes after it.
    if (IsAlive() && enabled_ && object_ && object_->ActiveInHierarchy() && !object_->Constructing()) return true;
    Log::Warn("Routine couldn't be started on inactive object '{}'", object_ ? object_->name : "?");
    return false;
}

RoutineHandle Component::AdoptRoutine(Routine routine) { return GetEngine().Routines().Adopt(std::move(routine), id_); }

void Component::Stop(RoutineHandle handle) {
    if (handle) GetEngine().Routines().Stop(handle.id);
}

void Component::StopAllRoutines() { GetEngine().Routines().StopOwner(id_); }

}  // namespace engine
