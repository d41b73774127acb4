#pragma once
// The classes that view and template files may name in `class`, filled by an
// explicit registration call from each layer's init (self-registering statics
// would be dropped from static libraries):
//
//   ViewRegistry::Register<MessagePopup>("MessagePopup");
//
// A registered class is a component; its Bind(Binder&), when it has one, runs
// once the element's subtree is built.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class ViewRegistry {
public:
    struct Entry {
        std::function<Component*(Object&)> create;
        std::function<void(Component&, Binder&)> bind;
    };

    template <class T> static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "a view class is a component");
        Entry e;
        e.create = [](Object& o) -> Component* { return o.AddComponent<T>(); };
        if constexpr (requires(T& t, Binder& b) { t.Bind(b); })
            e.bind = [](Component& c, Binder& b) { static_cast<T&>(c).Bind(b); };
        Add(name, std::move(e));
    }
    static const Entry* Find(const std::string& name);
    static void Unregister(const std::string& name);
    static std::vector<std::string> Names();
    // The class of a view file whose root names none ("MessagePopup" for
    // views/MessagePopup.xml), given by the list that declares the view.
    static void SetViewClass(const std::string& viewFile, const std::string& name);
    static std::string ViewClass(const std::string& viewFile);

private:
    static void Add(const std::string& name, Entry entry);
};

}  // namespace engine
