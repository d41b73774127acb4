#include "platform/settings.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

struct Choice {
    const char* key;
    std::array<const char*, 3> allowed;
};
constexpr Choice kChoices[] = {
    {"ads", {"fill", "none", "fail"}},
    {"store", {"ask", "accept", "decline"}},
    {"consent", {"notRequired", "required", nullptr}},
};

bool Allowed(const char* key, const std::string& value) {
    for (const auto& c : kChoices) {
        if (std::string_view(c.key) != key) continue;
        return std::any_of(c.allowed.begin(), c.allowed.end(), [&](const char* a) { return a && value == a; });
    }
    return true;
}

// Takes each known key from the object when its type fits, else keeps the default.
class Reader {
public:
    Reader(const Json& json, const std::string& where) : json_(json), where_(where) {}

    void operator()(const char* key, bool& value) {
        if (auto* v = Find(key)) Take(key, v->is_boolean(), [&] { value = v->get<bool>(); });
    }
    void operator()(const char* key, double& value) {
        if (auto* v = Find(key))
            Take(key, v->is_number() && v->get<double>() >= 0, [&] { value = v->get<double>(); });
    }
    void operator()(const char* key, std::string& value) {
        if (auto* v = Find(key))
            Take(key, v->is_string() && Allowed(key, v->get<std::string>()), [&] { value = v->get<std::string>(); });
    }

private:
    const Json* Find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }
    template <class F> void Take(const char* key, bool fits, F&& take) {
        if (fits)
            take();
        else
            engine::Log::Warn("{}: setting \"{}\" has an unusable value {}; using the default", where_, key,
                              json_.at(key).dump());
    }
    const Json& json_;
    const std::string& where_;
};

}  // namespace

Settings Settings::Parse(const std::string& text, const std::string& where) {
    Settings settings;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("{} is not a JSON object; all settings keep their defaults", where);
        return settings;
    }
    VisitFields(settings, Reader(json, where));
    for (auto& [key, value] : json.items()) {
        bool known = false;
        VisitFields(settings, [&](const char* name, auto&) { known = known || key == name; });
        if (!known) engine::Log::Warn("{}: unknown setting \"{}\" ignored", where, key);
    }
    return settings;
}

Settings Settings::Load(const std::string& profileDir) {
    std::filesystem::path path = std::filesystem::path(profileDir) / "settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return Settings{};
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace platform
