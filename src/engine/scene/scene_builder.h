#pragma once
// The builder behind scene files and object templates: turns <Object> elements into
// objects under construction, with their transform, tag, layer, activity and
// components, reporting each mistake with the file and line. Engine-internal: it
// exposes pugixml, so only the scene readers include it.
#include "engine/core/object.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Engine;

int LineOf(const std::string& text, std::ptrdiff_t offset);

struct SceneBuilder {
    Engine& engine;
    std::string path;
    std::string text;
    bool ok = true;

    void ReadTransform(const pugi::xml_node& node, Object& o);
    // Builds the element and its children under parent (a root when null, then
    // listed in roots); callbacks wait for FinishConstruction.
    Object* BuildObject(const pugi::xml_node& node, Object* parent, std::vector<Object*>& roots);
};

}  // namespace engine
