/*
 * Turns the text of an element's attributes into typed settings, and keeps track of which names
 * were asked for. Each reader looks its name up through Find, returns false and leaves the
 * caller's value alone when the attribute is absent, and otherwise parses it or throws through
 * Fail. Because Find records the name, Done can tell unknown attributes from known ones, so it has
 * to be called after all the readers.
 */
#include "engine/scene/attribute_reader.h"

#include "engine/animation/particle_system.h"
#include "engine/ui/xml/value_parsing.h"
#include "engine/world/renderer_2d.h"
#include "engine/world/world_registration.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace engine {

const std::string* AttributeReader::Find(const std::string& name) {
    // Recorded even when the attribute is absent. The pointer returned leads into the caller's
    // attributes, which must outlive its use.
    read_.insert(name);
    auto it = attributes_.find(name);
    return it == attributes_.end() ? nullptr : &it->second;
}

// Gives messages such as Sprite: size="big" should be a number. It never returns, which is why
// readers can use the parsed value straight after their check.
void AttributeReader::Fail(const std::string& name, const std::string& text, const std::string& expected) const {
    throw std::invalid_argument(fmt::format("{}: {}=\"{}\" should be {}", type_, name, text, expected));
}

bool AttributeReader::Text(const std::string& name, std::string& out) {
    const std::string* text = Find(name);
    if (text) out = *text;
    return text != nullptr;
}

bool AttributeReader::Float(const std::string& name, float& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseFloat(*text);
    if (!v) Fail(name, *text, "a number");
    out = *v;
    return true;
}

bool AttributeReader::Int(const std::string& name, int& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseInt(*text);
    if (!v) Fail(name, *text, "a whole number");
    out = *v;
    return true;
}

// Scene files write switches one way only, so a "yes" or "1" is taken for a slip.
bool AttributeReader::Bool(const std::string& name, bool& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    if (*text != "true" && *text != "false") Fail(name, *text, "true or false");
    out = *text == "true";
    return true;
}

bool AttributeReader::Color(const std::string& name, glm::vec4& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseColor(*text);
    if (!v) Fail(name, *text, "a colour, #rrggbb or #rrggbbaa");
    out = *v;
    return true;
}

bool AttributeReader::Vec2(const std::string& name, glm::vec2& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseVec2(*text);
    if (!v) Fail(name, *text, "two numbers");
    out = *v;
    return true;
}

bool AttributeReader::Range(const std::string& name, FloatRange& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseFloats(*text, 1, 2);
    if (!v) Fail(name, *text, "a number, or two (the least and the most)");
    // A single number is both front and back: "3" gives 3 to 3, and "1 4" gives 1 to 4. "4 1" is
    // refused below.
    out = {v->front(), v->back()};
    if (out.max < out.min) Fail(name, *text, "the least first, then the most");
    return true;
}

bool AttributeReader::Floats(const std::string& name, std::vector<float>& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    auto v = ParseFloats(*text, 1, 64);
    if (!v) Fail(name, *text, "numbers separated by spaces");
    out = *v;
    return true;
}

bool AttributeReader::Colors(const std::string& name, std::vector<glm::vec4>& out) {
    const std::string* text = Find(name);
    if (!text) return false;
    std::istringstream words(*text);
    // Gathered in a local list, so a bad colour part way through leaves the caller's list as it
    // was.
    std::vector<glm::vec4> colors;
    std::string word;
    // Words are split at white space only, so a comma stays part of its word.
    while (words >> word) {
        auto c = ParseColor(word);
        if (!c) Fail(name, *text, "colours (#rrggbb or #rrggbbaa) separated by spaces");
        colors.push_back(*c);
    }
    // Empty or blank text yields no words and passes the loop without an error, so it is caught
    // here.
    if (colors.empty()) Fail(name, *text, "at least one colour");
    out = colors;
    return true;
}

// The match is exact: "Additive" is refused, with a message that lists alpha and additive.
bool AttributeReader::Blend(const std::string& name, BlendMode& out) {
    return Choice(name, out, {{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}});
}

void AttributeReader::Renderer(Renderer2D& renderer) {
    // The settings every world drawable shares are read by the world's own reader.
    for (const char* key : {"sortingLayer", "orderInLayer", "color"})
        if (const std::string* text = Find(key)) {
            // The other reader isn't given the element's type, so its error is thrown again with
            // the type in front, in the same form as those from Fail.
            try {
                ApplyRendererAttribute(renderer, key, *text);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(type_ + ": " + e.what());
            }
        }
}

// Throws for the first attribute that no reader looked up. With "speed" read and "sped" written,
// the speed reader finds nothing and keeps its default, and the slip is reported here.
void AttributeReader::Done() const {
    for (auto& [name, value] : attributes_)
        if (!read_.count(name)) throw std::invalid_argument(fmt::format("{} has no setting '{}'", type_, name));
}

}  // namespace engine
