/*
 * Gives typed, forgiving access to the settings on a view's root element. The typed readers look
 * an attribute up with Find, parse its text and fall back to the caller's value, using Where to
 * give a log line its place in the file.
 */
#include "engine/ui/view_root.h"

#include "engine/core/log.h"
#include "engine/ui/xml/value_parsing.h"

namespace engine {

// Returns a pointer into the attributes vector, or null, so it holds only until that vector
// changes. The first of equal names wins.
const XmlAttribute* ViewAttributes::Find(const std::string& name) const {
    for (auto& a : attributes)
        if (a.name == name) return &a;
    return nullptr;
}

std::string ViewAttributes::Get(const std::string& name, const std::string& fallback) const {
    auto* a = Find(name);
    return a ? a->value : fallback;
}

bool ViewAttributes::GetBool(const std::string& name, bool fallback) const {
    auto* a = Find(name);
    if (!a) return fallback;
    if (auto v = ParseBool(a->value)) return *v;
    Log::Error("{}: '{}' must be true or false, not '{}'", Where(name), name, a->value);
    return fallback;
}

int ViewAttributes::GetInt(const std::string& name, int fallback) const {
    auto* a = Find(name);
    if (!a) return fallback;
    if (auto v = ParseInt(a->value)) return *v;
    Log::Error("{}: '{}' must be a whole number, not '{}'", Where(name), name, a->value);
    return fallback;
}

float ViewAttributes::GetFloat(const std::string& name, float fallback) const {
    auto* a = Find(name);
    if (!a) return fallback;
    if (auto v = ParseFloat(a->value)) return *v;
    Log::Error("{}: '{}' must be a number, not '{}'", Where(name), name, a->value);
    return fallback;
}

// An empty or unknown name gives the root element's line instead.
std::string ViewAttributes::Where(const std::string& name) const {
    auto* a = name.empty() ? nullptr : Find(name);
    return fmt::format("{}:{}", file, a ? a->line : line);
}

}  // namespace engine
