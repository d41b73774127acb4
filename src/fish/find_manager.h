#pragma once
// Looks a scene manager up without ever making one: the stored instance, else the
// first live one of the loaded scenes, else none. A bot, or the playtest's player,
// asking about a match that is not there must not bring a bare manager to life.
#include "engine/core/engine.h"

template <class T> T* FindManager() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    if (T::IsInstanceValid()) return T::GetInstance(false).Get();
    return engine::Engine::Current().FindComponent<T>();
}
