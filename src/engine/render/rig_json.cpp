/*
 * Reads rig files strictly, refusing what doesn't fit instead of falling back to a default.
 * ReadFile's text can go to ParseObject, and the other helpers check and pick out the values
 * inside. The file name and the descriptions passed along serve only the error messages.
 */
#include "engine/render/rig_json.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::rig_json {

// An empty file gives an empty string, which ParseObject then refuses.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RigError(path, "can't be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ParseObject(std::string_view text, const std::string& file) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value
    // and leaves here as a RigError.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw RigError(file, "isn't valid JSON");
    if (!doc.is_object()) throw RigError(file, "must hold one JSON object");
    return doc;
}

void OnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& file,
              const std::string& where) {
    for (auto& [key, _] : object.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) throw RigError(file, where + " has an unknown field \"" + key + "\"");
    }
}

// The reference points into `object`, which must outlive it. A key holding null counts as present.
const nlohmann::json& Field(const nlohmann::json& object, const char* key, const std::string& file,
                            const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw RigError(file, where + " needs \"" + key + "\"");
    return *it;
}

float Number(const nlohmann::json& value, const std::string& file, const std::string& what) {
    if (!value.is_number()) throw RigError(file, what + " must be a number");
    return value.get<float>();
}

glm::vec2 Pair(const nlohmann::json& value, const std::string& file, const std::string& what) {
    // The size is tested first, since indexing a const array past its end is undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw RigError(file, what + " must be two numbers [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

std::string AtlasOf(const std::string& path) {
    std::filesystem::path p(path);
    std::string name = p.filename().string();
    if (name == "rig.json") return p.parent_path().filename().string();  // a model folder's own rig
    // The longer ending is tried first: with ".json" in front, "fish_shark.rig.json" would give
    // "fish_shark.rig".
    for (std::string_view end : {".rig.json", ".json"})
        if (name.ends_with(end)) return name.substr(0, name.size() - end.size());
    return name;
}

}  // namespace engine::rig_json
