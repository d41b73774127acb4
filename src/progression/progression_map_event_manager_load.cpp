// The event roads: reading each listed event's road resource at start-up. The
// resource's keys are matched without regard to case.
#include "progression/progression_map_event_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "progression/map_event_name.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string Lower(std::string text) {
    // The inner cast matters: tolower on a negative char, as bytes above 127 can be, is undefined.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The road's own key names, by their lower-case form.
const std::map<std::string, std::string>& KeyNames() {
    // Built on the first call and then kept. It maps, for example, "coinplus" to "coinPlus".
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> out;
        auto add = [&out](const char* name, const auto&) { out[Lower(name)] = name; };
        // The two empty records exist only so that VisitFields can list their names; their values
        // are ignored. A field added to either record is therefore matched without a change here.
        const ProgressionMap road;
        const ProgressUnlockItem node;
        ProgressionMap::VisitFields(road, add);
        ProgressUnlockItem::VisitFields(node, add);
        return out;
    }();
    return names;
}

// Gives every object key that matches a road key, whatever its case, the road's spelling.
void NormaliseKeys(nlohmann::ordered_json& value) {
    if (value.is_array()) {
        for (auto& element : value) NormaliseKeys(element);
        return;
    }
    if (!value.is_object()) return;
    // A key cannot be renamed in place, so the object is rebuilt, with its members in the same
    // order. Unknown keys keep their spelling.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, member] : value.items()) {
        NormaliseKeys(member);
        auto known = KeyNames().find(Lower(key));
        // Two keys that differ only in case, such as "CoinPlus" and "coinplus", end up as one, and
        // the later value wins.
        out[known == KeyNames().end() ? key : known->second] = std::move(member);
    }
    value = std::move(out);
}

// False means the file could not be opened. An empty file gives true with empty text, which is why
// LoadRoad tests for both.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

// The list is taken by value because the routine goes on after the caller's statement has ended,
// when a reference could dangle.
engine::Routine ProgressionMapEventManager::Init(std::vector<MapEvent> listMapActive, engine::Callback<> OnCompleted) {
    for (MapEvent mapEvent : listMapActive) {
        // The result is not used: an event whose road failed to load is still refreshed.
        LoadRoad(mapEvent);
        co_await engine::Wait::EndOfFrame();
        _CurrentMapEvent = mapEvent;
        RefreshProgressStatus(true, mapEvent);
        co_await engine::Wait::EndOfFrame();
    }
    // Reset before the callback, so that code run from OnCompleted sees Default and not the last
    // event loaded.
    _CurrentMapEvent = MapEvent::Default;
    OnCompleted();
}

bool ProgressionMapEventManager::LoadRoad(MapEvent mapEvent) {
    std::string folder = contentFolder.empty() ? GetEngine().ContentDir() : contentFolder;
    std::string path = folder + "/" + resourcePrefix + MapEventName(mapEvent) + ".json";
    std::string text;
    if (!ReadText(path, text) || text.empty()) {
        engine::Log::Error("Unable to found file, load default");
        return false;
    }
    // The last argument turns exceptions off; bad text gives a discarded value, which is tested
    // next.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("ProgressionMapEventManager: {} is not a road: not a JSON object", path);
        return false;
    }
    NormaliseKeys(json);
    // Read into a local record, so a failed read leaves a road loaded earlier for this event
    // untouched.
    ProgressionMap road;
    if (auto read = engine::serial::ReadOver(json.dump(), road); !read) {
        engine::Log::Error("ProgressionMapEventManager: {} is not a road: {}", path, read.error);
        return false;
    }
    ListProgressionActive[mapEvent] = std::move(road);
    return true;
}
