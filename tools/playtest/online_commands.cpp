/*
 * Lets a playtest script act on the room client and read its state. OnlineCommand receives the
 * already split words, with "online" itself at index 0, and answers an empty string for success or
 * the error text. A raised event's values pass from JSON through ValueOf into typed room values
 * before the manager sends them. OnlineDumpJson reads the room service directly and adds the match
 * fields only while a multiplayer manager with a server exists.
 */
#include "online_commands.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "online/multiplayer_manager.h"
#include "platform/services.h"

#include <nlohmann/json.hpp>

namespace bladefin {

using Json = nlohmann::json;

// The HasCurrent test has to come first, since it keeps Current() from being called with no
// services set up. Any state but Disconnected counts, so a client that is still connecting is
// active too.
bool OnlineActive() {
    return platform::Services::HasCurrent() &&
           platform::Services::Current().Rooms().State() != platform::RoomClientState::Disconnected;
}

namespace {
// Picks the room type from the JSON form: 3 becomes a 32-bit integer, 3.0 a double, {"f": 3} a
// float and {"v2": [1, 2]} a two-part vector. The object forms exist because plain JSON cannot
// tell these types apart. Anything else, such as null or a nested array, is sent as its JSON text.
platform::RoomValue ValueOf(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return static_cast<std::int32_t>(j.get<long long>());
    if (j.is_number_float()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_object() && j.contains("v2")) return platform::RoomVec2{j["v2"][0].get<float>(), j["v2"][1].get<float>()};
    if (j.is_object() && j.contains("v3"))
        return platform::RoomVec3{j["v3"][0].get<float>(), j["v3"][1].get<float>(), j["v3"][2].get<float>()};
    if (j.is_object() && j.contains("f")) return j["f"].get<float>();
    return j.dump();
}
}  // namespace

std::string OnlineCommand(const std::vector<std::string>& a) {
    auto manager = MultiplayerManager::instance();
    if (!manager) return "online: no room facade in this scene";
    if (a.size() == 2 && a[1] == "lobby") {
        // As the home screen's Online button does.
        auto coordinator = GameService::Instance();
        // The callback captures its own copy of this Ref, not the local by reference, so it can
        // still run after this function has returned.
        engine::Ref<GameService> keep = coordinator;
        // The lobby starts at once when the manager is ready, else from the callback handed to the
        // reconnect. The empty reply thus says that the request was made, not that the lobby is
        // open.
        if (manager->IsReadyToJoinLobby())
            coordinator->StartLobby();
        else
            manager->TryToReconnect(engine::Callback<>(coordinator.Get(), [keep] { keep->StartLobby(); }), {}, 10);
        return {};
    }
    if (a.size() >= 4 && a[1] == "raise") {
        std::string rest;
        // The JSON was cut at its spaces, so the words from index 4 on are joined again: "[1," and
        // "2]" become "[1, 2]". A run of spaces inside a string comes back as a single space.
        for (std::size_t i = 4; i < a.size(); ++i) rest += (i > 4 ? " " : "") + a[i];
        Json values = Json::parse(rest.empty() ? "[]" : rest, nullptr, false);
        if (!values.is_array()) return "online raise: the values are not a JSON array";
        platform::RoomValues content;
        for (auto& v : values) content.push_back(ValueOf(v));
        int code = std::atoi(a[2].c_str()), receivers = std::atoi(a[3].c_str());
        // Keeps the code within the one byte it is cast to below, and the receivers within 0 to 2
        // before they become an enum value.
        if (code < 0 || code > 255 || receivers < 0 || receivers > 2) return "online raise: bad code or receivers";
        if (!manager->RaiseEventWithContent(static_cast<std::uint8_t>(code), content, static_cast<platform::RoomReceivers>(receivers)))
            return "online raise: the room client refused it";
        return {};
    }
    return "usage: online lobby | online raise CODE RECEIVERS JSON-ARRAY";
}

std::optional<std::string> OnlineDumpJson() {
    if (!platform::Services::HasCurrent()) return std::nullopt;
    auto& c = platform::Services::Current().Rooms();
    Json j;
    j["state"] = platform::RoomClientStateName(c.State());
    j["userId"] = c.UserId();
    j["room"] = c.RoomCode();
    j["players"] = c.RoomPlayerCount();
    j["isMaster"] = c.IsMasterClient();
    j["open"] = c.RoomIsOpen();
    Json members = Json::array();
    for (const platform::RoomMember& m : c.Members()) {
        // RoomGet answers a pointer, null when the member has no such property; a member who never
        // set it counts as not ready.
        const bool* ready = platform::RoomGet<bool>(m.props, ServerCallback::HashtableReadyStatus);
        members.push_back({{"name", m.nickName}, {"master", m.isMaster}, {"ready", ready && *ready}, {"me", m.isLocal}});
    }
    j["members"] = members;
    if (auto manager = MultiplayerManager::instance(); manager && manager->Server) {
        j["dropped"] = manager->Server->droppedEvents;
        j["loading"] = manager->Server->matchLoading;
        j["session"] = {{"map", GameService::Instance()->CurrentSession.MapId},
                        {"mode", static_cast<int>(GameService::Instance()->GameplayMode)}};
    }
    return j.dump();
}

}  // namespace bladefin
