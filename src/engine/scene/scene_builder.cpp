/*
 * Walks an Object element depth first and creates the matching objects, transforms and components.
 * A mistake is logged with path and line and clears ok, but the walk goes on, so the caller gets
 * what could be built and checks ok at the end. The caller must run FinishConstruction afterwards.
 */
#include "engine/scene/scene_builder.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/value_parsing.h"

namespace engine {

int LineOf(const std::string& text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// position="x y [z]", rotation="degrees" (about z), scale="s" or "x y [z]".
void SceneBuilder::ReadTransform(const pugi::xml_node& node, Object& o) {
    auto report = [&](const char* what) {
        Log::Error("{}:{}: object '{}': malformed {}", path, LineOf(text, node.offset_debug()), o.name, what);
        ok = false;
    };
    if (auto a = node.attribute("position")) {
        if (auto v = ParseFloats(a.as_string(), 2, 3)) o.transform.localPosition = {(*v)[0], (*v)[1], v->size() > 2 ? (*v)[2] : 0.f};
        else report("position");
    }
    if (auto a = node.attribute("rotation")) {
        if (auto v = ParseFloat(a.as_string())) o.transform.localEulerAngles.z = *v;
        else report("rotation");
    }
    // One number scales x and y alike and leaves z at 1: "2" gives (2, 2, 1) and "2 3" gives (2,
    // 3, 1). A malformed value leaves the scale as it was.
    if (auto a = node.attribute("scale")) {
        auto v = ParseFloats(a.as_string(), 1, 3);
        if (!v) report("scale");
        else if (v->size() == 1) o.transform.localScale = {(*v)[0], (*v)[0], 1};
        else o.transform.localScale = {(*v)[0], (*v)[1], v->size() > 2 ? (*v)[2] : 1.f};
    }
}

Object* SceneBuilder::BuildObject(const pugi::xml_node& node, Object* parent, std::vector<Object*>& roots) {
    Object* o = engine.CreateUnderConstruction(node.attribute("name").as_string("Object"), parent);
    // Nested calls pass o as the parent, so roots receives top objects only.
    if (!parent) roots.push_back(o);
    if (auto tag = node.attribute("tag")) o->tag = tag.as_string();
    if (auto layer = node.attribute("layer")) o->layer = layer.as_string();
    if (auto active = node.attribute("active")) o->SetActive(active.as_bool(true));
    ReadTransform(node, *o);
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        if (name == "Object") {
            BuildObject(child, o, roots);
            continue;
        }
        Attributes attrs;
        for (auto a : child.attributes()) attrs[a.name()] = a.value();
        int line = LineOf(text, child.offset_debug());
        try {
            if (!ComponentRegistry::Get().Create(name, *o, attrs)) {
                Log::Error("{}:{}: unknown component '{}'", path, line, name);
                ok = false;
            }
        } catch (const std::exception& e) {
            // The factory adds the component before it applies the attributes, so one that throws
            // while being configured is already on the object.
            Log::Error("{}:{}: <{}>: {}", path, line, name, e.what());
            ok = false;
        }
    }
    return o;
}

}  // namespace engine
