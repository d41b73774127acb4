#include "engine/scene/scene_file.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/xml/value_parsing.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

int LineOf(const std::string& text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

struct Builder {
    Engine& engine;
    std::string path;
    std::string text;
    bool ok = true;

    // position="x y [z]", rotation="degrees" (about z), scale="s" or "x y [z]".
    void ReadTransform(const pugi::xml_node& node, Object& o) {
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
        if (auto a = node.attribute("scale")) {
            auto v = ParseFloats(a.as_string(), 1, 3);
            if (!v) report("scale");
            else if (v->size() == 1) o.transform.localScale = {(*v)[0], (*v)[0], 1};
            else o.transform.localScale = {(*v)[0], (*v)[1], v->size() > 2 ? (*v)[2] : 1.f};
        }
    }

    void BuildObject(const pugi::xml_node& node, Object* parent, std::vector<Object*>& roots) {
        Object* o = engine.CreateUnderConstruction(node.attribute("name").as_string("Object"), parent);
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
                Log::Error("{}:{}: <{}>: {}", path, line, name, e.what());
                ok = false;
            }
        }
    }
};

}  // namespace

bool BuildSceneFile(Engine& engine, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("{}: scene file missing", path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Builder b{engine, path, ss.str()};
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(b.text.data(), b.text.size());
    if (!r) {
        Log::Error("{}:{}: {}", path, LineOf(b.text, r.offset), r.description());
        return false;
    }
    std::vector<Object*> roots;
    for (auto node : doc.child("Scene").children("Object")) b.BuildObject(node, nullptr, roots);
    for (Object* root : roots)
        if (root->IsAlive()) engine.FinishConstruction(root);
    return b.ok;
}

void RegisterSceneFolder(Engine& engine, const std::string& folder) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".xml") continue;
        std::string path = entry.path().string();
        engine.RegisterScene(entry.path().stem().string(), [path](Engine& e, Scene&) { BuildSceneFile(e, path); });
    }
}

}  // namespace engine
