#pragma once
// Connects a view's class to the elements of its file. In Bind(Binder&):
//
//   bind.Field("Title", Title).Field("CloseGo", CloseGo);    // Ref<Label>, Ref<Button>, Ref<Object>...
//   bind.Action("OnOkClicked", &MessagePopup::OnOkClicked);  // every element whose click names it
//
// A field names an element id of the view; the element must exist once and carry
// the field's type (Object takes the element itself). Actions are void() for a
// button's click, void(bool) for a toggle's change, void(float) for a slider's,
// void(const std::string&) for the end of a text field's edit.
// Every mistake is reported with the file and line, and the view stays invalid.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

struct BindScope;

class Binder {
public:
    Binder(BindScope& scope, std::vector<std::string>& errors) : scope_(scope), errors_(errors) {}

    template <class T> Binder& Field(const std::string& id, Ref<T>& out) {
        if (T* p = Lookup<T>(id, true)) out = p;
        return *this;
    }
    template <class T> Binder& Field(const std::string& id, T*& out) {
        if (T* p = Lookup<T>(id, true)) out = p;
        return *this;
    }
    // The same for an element a file may leave out; a wrong type is still an error.
    template <class T> Binder& Optional(const std::string& id, Ref<T>& out) {
        if (T* p = Lookup<T>(id, false)) out = p;
        return *this;
    }

    template <class V> Binder& Action(const std::string& name, void (V::*member)()) {
        if (V* self = Self<V>()) AddClick(name, [self, member] { (self->*member)(); });
        return *this;
    }
    template <class V> Binder& Action(const std::string& name, void (V::*member)(bool)) {
        if (V* self = Self<V>()) AddToggle(name, [self, member](bool on) { (self->*member)(on); });
        return *this;
    }
    template <class V> Binder& Action(const std::string& name, void (V::*member)(float)) {
        if (V* self = Self<V>()) AddSlide(name, [self, member](float v) { (self->*member)(v); });
        return *this;
    }
    template <class V> Binder& Action(const std::string& name, void (V::*member)(const std::string&)) {
        if (V* self = Self<V>()) AddText(name, [self, member](const std::string& t) { (self->*member)(t); });
        return *this;
    }

    Component& Owner() const;
    const std::string& ClassName() const;
    bool Ok() const { return errors_.size() == errorsAtStart_; }

private:
    template <class T> T* Lookup(const std::string& id, bool required) {
        std::string tag;
        Object* o = FindElement(id, required, tag);
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return o;
        } else {
            T* c = o->GetComponent<T>();
            if (!c) WrongType(id, tag, typeid(T));
            return c;
        }
    }
    template <class V> V* Self() { return dynamic_cast<V*>(&Owner()); }

    Object* FindElement(const std::string& id, bool required, std::string& tag);
    void WrongType(const std::string& id, const std::string& tag, const std::type_info& wanted);
    void AddClick(const std::string& name, std::function<void()> fn);
    void AddToggle(const std::string& name, std::function<void(bool)> fn);
    void AddSlide(const std::string& name, std::function<void(float)> fn);
    void AddText(const std::string& name, std::function<void(const std::string&)> fn);

    BindScope& scope_;
    std::vector<std::string>& errors_;
    std::size_t errorsAtStart_ = errors_.size();
};

}  // namespace engine
