#pragma once
// Reads a scene or view element's attributes into a component's settings: each
// reader takes a name and fills the value when the attribute is there, throwing
// std::invalid_argument (which the loader reports with file and line) for a value
// that doesn't read. Done() refuses any attribute that no reader asked for, so a
// misspelt setting shows at once.
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct FloatRange;
class Renderer2D;

class AttributeReader {
public:
    AttributeReader(const Attributes& attributes, std::string type) : attributes_(attributes), type_(std::move(type)) {}

    const std::string* Find(const std::string& name);
    bool Text(const std::string& name, std::string& out);
    bool Float(const std::string& name, float& out);
    bool Int(const std::string& name, int& out);
    bool Bool(const std::string& name, bool& out);
    bool Color(const std::string& name, glm::vec4& out);
    // "x y" or "x,y".
    bool Vec2(const std::string& name, glm::vec2& out);
    // "a" (a fixed value) or "a b" (drawn between them).
    bool Range(const std::string& name, FloatRange& out);
    // Numbers, or colours, separated by spaces.
    bool Floats(const std::string& name, std::vector<float>& out);
    bool Colors(const std::string& name, std::vector<glm::vec4>& out);
    bool Blend(const std::string& name, BlendMode& out);
    // One of the given names, each with its value.
    template <class E> bool Choice(const std::string& name, E& out, std::initializer_list<std::pair<const char*, E>> choices) {
        const std::string* text = Find(name);
        if (!text) return false;
        for (auto& [n, v] : choices)
            if (*text == n) {
                out = v;
                return true;
            }
        std::string names;
        for (auto& [n, v] : choices) names += (names.empty() ? "" : ", ") + std::string(n);
        Fail(name, *text, names);
    }
    // One of the given names, standing for its place in the list (an enum in order).
    template <class E, std::size_t N> bool Named(const std::string& name, E& out, const char* const (&names)[N]) {
        const std::string* text = Find(name);
        if (!text) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (*text == names[i]) {
                out = static_cast<E>(i);
                return true;
            }
        std::string list;
        for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        Fail(name, *text, list);
    }
    // sortingLayer, orderInLayer and color, for every world drawable.
    void Renderer(Renderer2D& renderer);

    void Done() const;
    [[noreturn]] void Fail(const std::string& name, const std::string& text, const std::string& expected) const;

private:

    const Attributes& attributes_;
    std::string type_;
    std::set<std::string> read_;
};

}  // namespace engine
