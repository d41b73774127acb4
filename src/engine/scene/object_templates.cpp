/*
 * Parses the XML files of a content folder into named templates and builds fresh objects from
 * them. EnsureLoaded reads the folder once, at the first query or Instantiate, and fills an index
 * from name to file and element position. Instantiate hands that element to a SceneBuilder, then
 * runs FinishConstruction on the result. The parsed files live as long as the set, because the
 * index points into them.
 */
#include "engine/scene/object_templates.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

// The nodes in objects are handles into doc, so the two must live together; text is kept to turn
// offsets into line numbers.
struct ObjectTemplateFile {
    std::string path;
    std::string text;
    pugi::xml_document doc;
    std::vector<pugi::xml_node> objects;
};

ObjectTemplates& ObjectTemplates::Of(const std::string& contentDir) {
    static std::map<std::string, std::unique_ptr<ObjectTemplates>> shared;
    auto& slot = shared[contentDir];
    if (!slot) slot = std::make_unique<ObjectTemplates>(contentDir + "/objects");
    return *slot;
}

ObjectTemplates::ObjectTemplates(std::string objectsFolder) : folder_(std::move(objectsFolder)) {}
ObjectTemplates::~ObjectTemplates() = default;

void ObjectTemplates::EnsureLoaded() {
    if (loaded_) return;
    // Set before the reading starts, so a folder with errors is not read again and they are logged
    // once.
    loaded_ = true;
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty loop, so the set has no templates.
    for (auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().extension() == ".xml") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());  // the same order on every machine
    for (const auto& p : paths) {
        auto file = std::make_unique<ObjectTemplateFile>();
        file->path = p.string();
        std::ifstream in(file->path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        file->text = ss.str();
        pugi::xml_parse_result r = file->doc.load_buffer(file->text.data(), file->text.size());
        if (!r) {
            loadErrors_.push_back(fmt::format("{}:{}: {}", file->path, LineOf(file->text, r.offset), r.description()));
            continue;
        }
        pugi::xml_node root = file->doc.child("Objects");
        if (!root) {
            loadErrors_.push_back(fmt::format("{}: an object templates file's root is <Objects>", file->path));
            continue;
        }
        for (auto node : root.children("Object")) {
            std::string name = node.attribute("name").as_string();
            int line = LineOf(file->text, node.offset_debug());
            if (name.empty()) {
                loadErrors_.push_back(fmt::format("{}:{}: a template needs a name", file->path, line));
                continue;
            }
            // The first template of a name wins: the one in the earlier path, or higher up in the
            // same file.
            if (index_.count(name)) {
                loadErrors_.push_back(fmt::format("{}:{}: a second template named '{}'", file->path, line, name));
                continue;
            }
            // The size before the push is the element's position: the second accepted template of
            // a file gets 1, whatever was skipped between.
            index_[name] = {file.get(), file->objects.size()};
            file->objects.push_back(node);
        }
        // Moving the unique_ptr leaves the file at the same address, so the pointers in index_
        // stay valid.
        files_.push_back(std::move(file));
    }
    for (const std::string& e : loadErrors_) Log::Error("{}", e);
}

bool ObjectTemplates::Has(const std::string& name) {
    EnsureLoaded();
    return index_.count(name) > 0;
}

std::vector<std::string> ObjectTemplates::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& [name, at] : index_) names.push_back(name);
    return names;
}

const std::vector<std::string>& ObjectTemplates::LoadErrors() {
    EnsureLoaded();
    return loadErrors_;
}

Object* ObjectTemplates::Instantiate(Engine& engine, const std::string& name, Object* parent, bool* ok) {
    EnsureLoaded();
    auto it = index_.find(name);
    if (ok) *ok = false;
    if (it == index_.end()) {
        Log::Error("{}: no object template named '{}'", folder_, name);
        return nullptr;
    }
    ObjectTemplateFile& file = *it->second.first;
    SceneBuilder builder{engine, file.path, file.text};
    std::vector<Object*> roots;
    Object* made = builder.BuildObject(file.objects[it->second.second], parent, roots);
    engine.FinishConstruction(made);
    if (ok) *ok = builder.ok;
    // Callbacks run by FinishConstruction may have destroyed the object, so ok can be true with a
    // null result.
    return made->IsAlive() ? made : nullptr;
}

}  // namespace engine
