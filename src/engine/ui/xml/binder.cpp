/*
 * Resolves the names a view's class asks for against what the builder collected in a BindScope.
 * Lookups read the scope's elements by id, while the Add methods store callbacks in its actions,
 * which the builder later matches with the elements that use them. Mistakes are added to the
 * shared error list and binding carries on, so one pass can report several.
 */
#include "engine/ui/xml/binder.h"

#include "engine/core/log.h"
#include "engine/ui/xml/library_data.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

// Turns a typeid into a name for messages, such as "engine::Label" into "Label". If demangling
// fails, the raw name is used.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free; freeing null
    // does nothing.
    std::free(raw);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

Component& Binder::Owner() const { return *scope_.owner; }
const std::string& Binder::ClassName() const { return scope_.className; }

Object* Binder::FindElement(const std::string& id, bool required, std::string& tag) {
    auto it = scope_.elements.find(id);
    if (it == scope_.elements.end() || it->second.empty()) {
        if (required)
            errors_.push_back(fmt::format("{}: {} binds '{}', but no element has that id", scope_.where,
                                          scope_.className, id));
        return nullptr;
    }
    // An ambiguous id is an error even for an optional field.
    if (it->second.size() > 1) {
        std::string lines;
        for (auto& e : it->second) lines += (lines.empty() ? "" : ", ") + e.where;
        errors_.push_back(fmt::format("{}: {} binds '{}', which names several elements ({})", scope_.where,
                                      scope_.className, id, lines));
        return nullptr;
    }
    tag = it->second.front().tag;
    return it->second.front().object;
}

void Binder::WrongType(const std::string& id, const std::string& tag, const std::type_info& wanted) {
    std::string where = scope_.where;
    // Lookup calls this only after FindElement found exactly one element, so the loop yields that
    // element's place.
    for (auto& e : scope_.elements[id]) where = e.where;
    errors_.push_back(fmt::format("{}: '{}' is a {}, but {} wants a {}", where, id, tag, scope_.className,
                                  ShortTypeName(wanted)));
}

// A second action of the same name replaces the first, whatever its kind.
void Binder::AddClick(const std::string& name, std::function<void()> fn) {
    BoundAction a;
    a.kind = ActionKind::Click;
    a.click = std::move(fn);
    scope_.actions[name] = std::move(a);
}

void Binder::AddToggle(const std::string& name, std::function<void(bool)> fn) {
    BoundAction a;
    a.kind = ActionKind::Toggle;
    a.toggle = std::move(fn);
    scope_.actions[name] = std::move(a);
}

void Binder::AddSlide(const std::string& name, std::function<void(float)> fn) {
    BoundAction a;
    a.kind = ActionKind::Slide;
    a.slide = std::move(fn);
    scope_.actions[name] = std::move(a);
}

void Binder::AddText(const std::string& name, std::function<void(const std::string&)> fn) {
    BoundAction a;
    a.kind = ActionKind::Text;
    a.text = std::move(fn);
    scope_.actions[name] = std::move(a);
}

}  // namespace engine
