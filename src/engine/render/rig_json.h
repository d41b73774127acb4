#pragma once
// Reading helpers shared by the rig readers (kept out of their headers, since they
// bring in the JSON library). Every failure is a RigError naming the file.
#include "engine/render/rig_error.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::rig_json {

// The file's whole text; throws when it can't be read.
std::string ReadFile(const std::string& path);
// The document; throws when it isn't a JSON object.
nlohmann::json ParseObject(std::string_view text, const std::string& file);
// Throws on any key of `object` that isn't in `known`, so a misspelt field is caught.
void OnlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& file,
              const std::string& where);
const nlohmann::json& Field(const nlohmann::json& object, const char* key, const std::string& file,
                            const std::string& where);
float Number(const nlohmann::json& value, const std::string& file, const std::string& what);
// [x, y], two numbers.
glm::vec2 Pair(const nlohmann::json& value, const std::string& file, const std::string& what);
// The atlas a rig belongs to: "art/fish_shark.rig.json" and "fish_shark/rig.json"
// both give "fish_shark".
std::string AtlasOf(const std::string& path);

}  // namespace engine::rig_json
