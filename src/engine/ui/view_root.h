#pragma once
// Marks the root of a view or template built from a file: the view's class, the
// file it came from, and the root element's own settings that the UI itself does
// not use (the view framework reads its handler settings from them).
#include "engine/core/component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
    int line = 0;
};

struct ViewAttributes {
    std::string file;       // relative to the content folder, e.g. "views/MessagePopup.xml"
    std::string className;  // the root's class, empty for none
    int line = 0;           // the root element's line
    std::vector<XmlAttribute> attributes;

    const XmlAttribute* Find(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // Typed readers: a missing attribute gives the fallback; a malformed one
    // logs with file and line and gives the fallback too.
    bool GetBool(const std::string& name, bool fallback) const;
    int GetInt(const std::string& name, int fallback) const;
    float GetFloat(const std::string& name, float fallback) const;
    // "file:line" of an attribute (or of the root element).
    std::string Where(const std::string& name = "") const;
};

class ViewRoot final : public Component {
public:
    ViewAttributes info;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
