#pragma once
// A scene manager accessor like SingletonMono, except that a holder object it has to
// create is kept across scene loads (a manager found in a scene is not) and the
// creation is not logged.
#include "framework/singleton/singleton_mono.h"

template <class T> class SingletonMonoDontDestroy : public SingletonMono<T> {
public:
    static engine::Ref<T> Instance() { return SingletonMono<T>::instance(); }
    static constexpr bool KeepsCreatedHolder() { return true; }
};
