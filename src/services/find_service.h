#pragma once
// The live component of a type in the running engine, or null: for services that
// use another only when it is there, without making one.
#include "engine/core/engine.h"

template <class T> T* FindService() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<T>() : nullptr;
}
