/*
 * Builds one JSON snapshot of the running match from the engine's components. Json writes the
 * match's own figures, then one entry per fish, then the player, and finally merges in parts made
 * by the other dump helpers, which hand over JSON as text that is parsed again here. Without a
 * match driver, Json and StateName return nothing at all; a missing service only leaves its fields
 * empty.
 */
#include "match/match_dump.h"

#include "app/game_mode.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/match_dump_blade_skills.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "match/match_dump_endless.h"
#include "match/match_dump_modes.h"
#include "match/match_dump_skills.h"
#include "match/match_dump_snowball.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <cmath>
#include <vector>

namespace {

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Online: return "Online";
        case GameMode::Offline: return "Offline";
        case GameMode::EndlessOnline: return "EndlessOnline";
        case GameMode::EndlessOffline: return "EndlessOffline";
        case GameMode::Multiplayer: return "Multiplayer";
    }
    return "";
}

GamePlayManager* Driver(engine::Engine& engine) { return engine.FindComponent<GamePlayManager>(); }

}  // namespace

const char* MatchDump::NameOf(int state) {
    static constexpr const char* kNames[] = {"Ready", "Tututorial", "ReadyToPlay", "Playing", "Pausing", "End", "Win"};
    // The names are picked by position, so their order has to follow the numeric values of
    // GameState, and the bound 7 has to match the length of the list. A state outside 0 to 6 gives
    // an empty string.
    return state >= 0 && state < 7 ? kNames[state] : "";
}

std::optional<std::string> MatchDump::StateName(engine::Engine& engine) {
    GamePlayManager* driver = Driver(engine);
    if (!driver) return std::nullopt;
    return std::string(NameOf(static_cast<int>(driver->CurState())));
}

std::optional<std::string> MatchDump::Json(engine::Engine& engine) {
    GamePlayManager* driver = Driver(engine);
    if (!driver) return std::nullopt;
    // The ordered type keeps keys in the order they are assigned, so moving an assignment below
    // changes the order in the output.
    nlohmann::ordered_json j;
    j["state"] = NameOf(static_cast<int>(driver->CurState()));
    auto* service = engine.FindComponent<GameService>();
    j["mode"] = service ? ModeName(service->GameplayMode) : "";
    // Cast to int drops the fraction: 59.9 s left is written as 59.
    j["map"] = service ? service->CurrentSession.MapId : "";
    // The clock shows whole seconds.
    j["clock"] = static_cast<int>(driver->TimeGamePlay());
    nlohmann::ordered_json fish = nlohmann::ordered_json::array();
    // Plain pointers to the fish written below, used only for the sum over all of them before this
    // call returns.
    std::vector<const FishBehavior*> listed;
    for (const auto& [id, ref] : driver->PlayerList.Entries()) {
        // An empty reference is left out of both the array and the list, which keeps the two in
        // step.
        if (!ref) continue;
        const FishBehavior& f = *ref;
        glm::vec3 p = f.GetObject().WorldPosition();
        fish.push_back({{"id", id},
                        {"name", f.Data.Name},
                        {"fish", f.Data.FishData.Id},
                        {"blade", f.Data.BladeData.Id},
                        {"x", p.x},
                        {"y", p.y},
                        {"kills", f.CurKill},
                        {"bladeLevel", f.CurBladeLevel},
                        {"points", f.Data.Point},
                        {"energy", f.CurEnergy},
                        {"dead", f.isDead},
                        {"boss", f.Data.IsBoss}});
        // Adds the skill fields to the entry just pushed; a key that exists in both takes the
        // value from FishJson.
        fish.back().update(nlohmann::ordered_json::parse(MatchDumpSkills::FishJson(f)));
        listed.push_back(&f);
    }
    j["fish"] = fish;
    j["skillsFired"] = nlohmann::ordered_json::parse(MatchDumpSkills::SumJson(listed));
    // The bosses on the table at once: the map's own and its waves'.
    j["bosses"] = std::count_if(fish.begin(), fish.end(), [](const auto& f) { return f["boss"].template get<bool>(); });
    // The player's own figures stay readable after the outcome takes it off the table.
    j["revives"] = driver->totalRevive;
    // With no player reference the key "player" is missing altogether, rather than present with
    // zeros.
    if (const PlayerController* me = driver->Player.Get()) {
        j["player"] = {{"kills", me->CurKill}, {"bladeLevel", me->CurBladeLevel}, {"points", me->Data.Point},
                       {"dead", me->isDead}};
        // Where the fish faces (degrees, 0 up, counter-clockwise) and how much open
        // water lies in front of its nose, up to the reach that counts as open.
        j["player"]["heading"] = me->CurAngle;
        if (auto env = EnvironmentManager::instance()) {
            glm::vec3 p = me->GetObject().WorldPosition();
            // The factor is pi / 180. Heading 0 gives the direction (0, 1), straight up; heading
            // 90 gives about (-1, 0), to the left, hence the minus sign on the sine.
            float r = me->CurAngle * 0.017453292f;
            j["player"]["clearAhead"] = env->FreeRun({p.x, p.y}, {-std::sin(r), std::cos(r)});
        }
    }
    // Merged at the top level, unlike the parts below, which each get a key of their own.
    j.update(nlohmann::ordered_json::parse(DumpBladeSkills(*driver)));
    // This part and the four after it appear only if their helper returns a value, so a reader of
    // the dump has to expect missing keys.
    if (auto ruins = MatchDumpModes::Ruins(engine)) j["ruins"] = nlohmann::ordered_json::parse(*ruins);
    if (auto events = MatchDumpModes::SkillEvents(engine)) j["events"] = nlohmann::ordered_json::parse(*events);
    if (auto snow = MatchDumpSnowBall::Json(engine, *driver)) j["snowball"] = nlohmann::ordered_json::parse(*snow);
    if (auto endless = MatchDumpEndless::Endless(engine, *driver)) j["endless"] = nlohmann::ordered_json::parse(*endless);
    if (auto golden = MatchDumpEndless::GoldenFish(engine)) j["golden"] = nlohmann::ordered_json::parse(*golden);
    return j.dump();
}
