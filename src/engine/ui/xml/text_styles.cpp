/*
 * Turns the Style elements under one root into entries of a map shared by the style files read so
 * far. ReadStyles takes the elements in document order, starts each style from its base or from
 * the defaults, then has ReadAttribute lay the element's own attributes over that. Problems go to
 * the caller's error list with their place, and reading carries on.
 */
#include "engine/ui/xml/text_styles.h"

#include "engine/ui/xml/value_parsing.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {
namespace {

// False means an unknown name or an unreadable value. Each branch parses before it assigns, so s
// then keeps what it had from the base. Words are compared exactly: "Left" is a bad value for
// align.
bool ReadAttribute(const std::string& name, const std::string& value, TextStyle& s) {
    if (name == "font") {
        s.font = value;
        return true;
    }
    if (name == "size" || name == "outline" || name == "lineSpacing") {
        auto v = ParseFloat(value);
        if (!v) return false;
        (name == "size" ? s.size : name == "outline" ? s.outline : s.lineSpacing) = *v;
        return true;
    }
    if (name == "color" || name == "outlineColor") {
        auto v = ParseColor(value);
        if (!v) return false;
        (name == "color" ? s.color : s.outlineColor) = *v;
        return true;
    }
    if (name == "wrap" || name == "rich" || name == "shrink") {
        auto v = ParseBool(value);
        if (!v) return false;
        (name == "wrap" ? s.wrap : name == "rich" ? s.richText : s.shrinkToFit) = *v;
        return true;
    }
    if (name == "align") {
        if (value == "left") s.align = TextAlign::Left;
        else if (value == "center") s.align = TextAlign::Center;
        else if (value == "right") s.align = TextAlign::Right;
        else return false;
        return true;
    }
    if (name == "valign") {
        if (value == "top") s.valign = TextVAlign::Top;
        else if (value == "middle") s.valign = TextVAlign::Middle;
        else if (value == "bottom") s.valign = TextVAlign::Bottom;
        else return false;
        return true;
    }
    return false;
}

// Keep this list in step with ReadAttribute: a name missing here is reported as unknown before
// ReadAttribute sees it.
bool Known(const std::string& name) {
    static const char* names[] = {"font", "size", "outline", "lineSpacing", "color", "outlineColor",
                                  "wrap", "rich", "shrink", "align", "valign"};
    for (auto* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

void ReadStyles(const XmlFile& file, pugi::xml_node root, std::map<std::string, StyleDef>& styles,
                std::vector<std::string>& errors) {
    for (auto el : root.children()) {
        if (el.type() != pugi::node_element) continue;
        std::string where = file.Where(el);
        if (std::strcmp(el.name(), "Style") != 0) {
            errors.push_back(fmt::format("{}: <Styles> holds <Style> elements, not <{}>", where, el.name()));
            continue;
        }
        std::string name = el.attribute("name").value();
        if (name.empty()) {
            errors.push_back(fmt::format("{}: a style needs a name", where));
            continue;
        }
        // The first definition stays, and it may come from another file.
        if (styles.count(name)) {
            errors.push_back(fmt::format("{}: the style '{}' is already defined at {}", where, name,
                                         styles[name].where));
            continue;
        }
        TextStyle style;
        // The base is copied before any attribute is read, so it may stand anywhere in the
        // element. With a base of size 32 and a size of 64 here, the result is 64 plus the base's
        // other settings. A style naming itself is reported too, as it is stored only at the end.
        if (auto base = el.attribute("base")) {
            auto it = styles.find(base.value());
            if (it == styles.end())
                errors.push_back(fmt::format("{}: the base style '{}' must be defined before '{}'",
                                             file.Where(file.Line(el, "base")), base.value(), name));
            else
                style = it->second.style;
        }
        for (auto a : el.attributes()) {
            std::string an = a.name();
            if (an == "name" || an == "base") continue;
            std::string at = file.Where(file.Line(el, a.name()));
            if (!Known(an))
                errors.push_back(fmt::format("{}: <Style> has no attribute '{}'", at, an));
            else if (!ReadAttribute(an, a.value(), style))
                errors.push_back(fmt::format("{}: bad value '{}' for the style's '{}'", at, a.value(), an));
        }
        // Stored even after errors, so later styles that use it as a base don't fail in turn.
        styles[name] = StyleDef{style, where};
    }
}

}  // namespace engine
