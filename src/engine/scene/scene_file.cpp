/*
 * Loads a scene file by parsing it, building each top object with one SceneBuilder, and only then
 * finishing the roots. RegisterSceneFolder wraps that load in a callback per file, so a scene's
 * XML is read when the callback runs and not at registration.
 */
#include "engine/scene/scene_file.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

bool BuildSceneFile(Engine& engine, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("{}: scene file missing", path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    SceneBuilder b{engine, path, ss.str()};
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(b.text.data(), b.text.size());
    if (!r) {
        Log::Error("{}:{}: {}", path, LineOf(b.text, r.offset), r.description());
        return false;
    }
    std::vector<Object*> roots;
    for (auto node : doc.child("Scene").children("Object")) b.BuildObject(node, nullptr, roots);
    // Callbacks of an earlier root may have destroyed a later one, hence the check before each.
    for (Object* root : roots)
        if (root->IsAlive()) engine.FinishConstruction(root);
    return b.ok;
}

void RegisterSceneFolder(Engine& engine, const std::string& folder) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".xml") continue;
        std::string path = entry.path().string();
        // The path is captured by value because it ends with this loop step; "menu.xml" registers
        // the scene "menu".
        engine.RegisterScene(entry.path().stem().string(), [path](Engine& e, Scene&) { BuildSceneFile(e, path); });
    }
}

}  // namespace engine
