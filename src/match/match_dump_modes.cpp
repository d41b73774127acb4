/*
 * Turns the live state of two map modes into JSON text for the match dump. Each function looks up
 * its mode's component in the engine and returns nullopt when there is none; otherwise it copies
 * fields and query results into an ordered object, so the keys come out in the order they are
 * written here. Nothing is kept between calls.
 */
#include "match/match_dump_modes.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "fish/bot_manager.h"
#include "fish/player_controller.h"
#include "match/environment_ruins.h"
#include "match/game_play_manager.h"
#include "match/map_ruins_mode.h"
#include "match/map_skill_event_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

std::optional<std::string> MatchDumpModes::Ruins(engine::Engine& engine) {
    MapRuinsMode* mode = engine.FindComponent<MapRuinsMode>();
    if (!mode) return std::nullopt;
    nlohmann::ordered_json j;
    auto* bots = engine.FindComponent<BotManager>();
    // Without a bot manager the count reads 0 and the key stays.
    j["killBossCount"] = bots ? bots->killBossCount : 0;
    j["runs"] = mode->runsStarted;
    j["crossings"] = mode->crossingsDone;
    j["crossing"] = mode->IsCrossing();
    j["bigBossKilled"] = mode->bigBossKilled;
    j["killInTime"] = mode->isKill3BossInTime;
    j["bossesSpawned"] = mode->spawnBossFirstTime;
    if (BotController* boss = mode->LiveBigBoss()) {
        glm::vec2 p = boss->Position();
        j["bigBoss"] = {{"x", p.x}, {"y", p.y}, {"killable", boss->CanCatch()}, {"bladeLevel", boss->CurBladeLevel}};
    } else {
        // The key stays as null when no big boss is alive, so a reader can tell that from a boss
        // at the origin.
        j["bigBoss"] = nullptr;
    }
    if (auto* lanes = engine.FindComponent<EnvironmentRuins>()) {
        // The last showing sign wins: with warning1 and warning3 active this ends at 3, and with
        // none it stays 0. An empty sign reference counts as not showing.
        int shown = 0;
        engine::Ref<engine::Object>* signs[] = {&lanes->warning1, &lanes->warning2, &lanes->warning3};
        for (int i = 0; i < 3; ++i)
            if (*signs[i] && (*signs[i])->ActiveSelf()) shown = i + 1;
        j["warning"] = shown;
    }
    return j.dump();
}

std::optional<std::string> MatchDumpModes::SkillEvents(engine::Engine& engine) {
    auto* events = engine.FindComponent<MapSkillEventManager>();
    // The component alone is not enough; its flag must also say that this map runs skill events.
    if (!events || !events->IsMapSkillEvent) return std::nullopt;
    nlohmann::ordered_json j;
    j["running"] = events->IsEventRunning();
    j["active"] = events->IsEventActive();
    j["event"] = events->curMapSkill ? MapSkillEventName(*events->curMapSkill) : std::string();
    j["started"] = events->eventsStarted;
    j["ended"] = events->eventsEnded;
    j["left"] = static_cast<int>(events->curMapSkillList.size());
    // How many times the player carries the running event's skill.
    int carried = 0;
    if (events->curMapSkill)
        if (auto skill = MapSkillEventManager::SkillOf(*events->curMapSkill))
            if (auto* driver = engine.FindComponent<GamePlayManager>(); driver && driver->Player) {
                // Repeats count, so a skill listed three times gives 3. The total stays 0 without
                // a running event, without a skill for that event, or without a player.
                const auto& skills = driver->Player->Data.FishData.Skills;
                carried = static_cast<int>(std::count(skills.begin(), skills.end(), *skill));
            }
    j["playerCarries"] = carried;
    j["eventFish"] = events->LiveEventBot() != nullptr;
    return j.dump();
}
