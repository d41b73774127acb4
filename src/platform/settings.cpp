/*
 * Turns the text of settings.json into a Settings record that begins as the defaults. Load reads
 * the bytes and hands them to Parse, which walks the declared settings with a Reader, overwriting
 * a field when its key is present and fits, then walks the file's own keys to report those no
 * setting declares. Problems go to the log, and the caller gets a complete record either way.
 */
#include "platform/settings.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A list without entries, as AnyValue gives, accepts every text. Otherwise the match is exact, so
// "Fill" does not pass for "fill".
bool IsChoice(const SettingLimits& limits, const std::string& value) {
    bool any = false;
    for (const char* c : limits.choices) {
        if (!c) continue;
        any = true;
        if (value == c) return true;
    }
    return !any;
}

// Takes each known key from the object when its type fits, else keeps the default;
// a number outside its setting's limits is clamped into them.
class Reader {
public:
    Reader(const Json& json, const std::string& where) : json_(json), where_(where) {}

    void operator()(const char* key, bool& value, const SettingLimits&) {
        if (auto* v = Find(key)) Take(key, v->is_boolean(), [&] { value = v->get<bool>(); });
    }
    void operator()(const char* key, double& value, const SettingLimits& limits) {
        const Json* v = Find(key);
        if (!v) return;
        Take(key, v->is_number(), [&] { value = v->get<double>(); });
        // This also runs after a value of the wrong type, when the field still holds its default,
        // and the defaults lie inside their limits. An adLoadSeconds of 900 leaves here as 600.
        if (!limits.ranged || (value >= limits.low && value <= limits.high)) return;
        double clamped = std::clamp(value, limits.low, limits.high);
        engine::Log::Warn("{}: setting \"{}\" is {}, outside {} to {}; using {}", where_, key, v->dump(), limits.low,
                          limits.high, clamped);
        value = clamped;
    }
    void operator()(const char* key, std::string& value, const SettingLimits& limits) {
        if (auto* v = Find(key))
            Take(key, v->is_string() && IsChoice(limits, v->get<std::string>()), [&] { value = v->get<std::string>(); });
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
    // Both are references, so a Reader must not outlive the document and the name it was given;
    // Parse uses it only as a temporary.
    const Json& json_;
    const std::string& where_;
};

}  // namespace

Settings Settings::Parse(const std::string& text, const std::string& where) {
    Settings settings;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("{} is not a JSON object; all settings keep their defaults", where);
        return settings;
    }
    Settings::VisitLimits(settings, Reader(json, where));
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
    // A file that cannot be opened gives the defaults without a log line.
    if (!in) return Settings{};
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace platform
