#pragma once
// A match for the bots' tests: the fish world (tables, pools, fish templates, a
// steered match), a saved document, the coordinator's session, an arena with a
// wall in the middle and its walkable area, the match driver and the spawner with
// its "bot" pool.
#include "fish_world.h"

#include "../save/save_world.h"

#include "app/game_service.h"
#include "engine/physics/polygon_collider2d.h"
#include "fish/bot_controller.h"
#include "fish/bot_manager.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "save/user_data_service.h"

#include <string>
#include <vector>
#include "../support/saved_document_access.h"

namespace testing_bots {

// The coordinator without its start-up sequence: it only holds the session.
struct QuietGameService final : GameService {
    void OnFirstFrame() override {}
};

// The store comes first and goes last, after every object that writes to it.
struct StoreFirst {
    savetest::InstalledStore store;
};

struct BotWorldOptions {
    std::string mapId = "default";
    int playedMatches = 10;  // past the tutorial sessions
    int level = 0;
    GameMode mode = GameMode::Offline;
    // A wall across the middle of the arena, from y = -wallHalf to wallHalf.
    float wallHalf = 14;
    int botPool = 4;
    bool spawner = true;
};

struct BotWorld : StoreFirst, testing_fish::FishWorld {
    UserDataService* users = nullptr;
    QuietGameService* service = nullptr;
    EnvironmentManager* arena = nullptr;
    GamePlayManager* driver = nullptr;
    BotManager* spawner = nullptr;

    explicit BotWorld(const BotWorldOptions& options = {}) {
        engine::Engine& e = E();
        users = e.CreateObject("UserDataService")->AddComponent<UserDataService>();
        users->Start(&UserDataService::Init);
        Frames(1);
        EditDocument(*users).Level = options.level;
        users->UserPlayedCount(options.playedMatches);

        service = e.CreateObject("GameService")->AddComponent<QuietGameService>();
        service->GameplayMode = options.mode;
        service->CurrentSession.MapId = options.mapId;

        tables.config->BotNameConfig->RandomNewBotName("us");
        BotAppearContext context;
        context.fishData = &tables.Fish();
        context.fishAssets = &tables.Assets();
        tables.config->BotLevelConfig->RandomBotAppear(options.playedMatches + 1, context);
        pools->InitBotDatas(options.mapId);
        BotController::RegisterTemplate(templates);
        pools->Registry().AddPool("bot", "bot", options.botPool);

        arena = BuildArena(options.wallHalf);
        driver = e.CreateObject("GamePlayManager")->AddComponent<GamePlayManager>();
        // A long clock: these matches never run out of time.
        driver->timeGamePlay = driver->totalTimeGamePlay = 3600;
        if (options.spawner) spawner = e.CreateObject("BotManager")->AddComponent<BotManager>();
        match.state = GameState::Ready;
        match.mapId = options.mapId;
    }

    // An arena of -40..40 by -25..25 with a wall from x = -1 to 1.
    EnvironmentManager* BuildArena(float wallHalf) {
        engine::Engine& e = E();
        engine::Object* root = e.CreateObject("Environment");
        auto marker = [&](const char* name, float x, float y) {
            e.CreateObject(name, root)->transform.localPosition = {x, y, 0};
        };
        marker("Left", -40, 0);
        marker("Right", 40, 0);
        marker("Bottom", 0, -25);
        marker("Top", 0, 25);
        engine::Object* barriers = e.CreateObject("Barriers", root);
        if (wallHalf > 0) {
            engine::Object* wall = e.CreateObject("Wall", barriers);
            wall->tag = "Barrier";
            auto* polygon = wall->AddComponent<engine::PolygonCollider2D>();
            polygon->points = {{-1, -wallHalf}, {1, -wallHalf}, {1, wallHalf}, {-1, wallHalf}};
        }
        auto* env = root->AddComponent<EnvironmentManager>();
        env->Init();
        return env;
    }

    // The state as both the driver and the fish see it.
    void SetState(GameState state) {
        match.state = state;
        driver->CurState(state);
    }

    std::vector<BotController*> Bots() const {
        std::vector<BotController*> out;
        for (const auto& [id, bot] : spawner->botList)
            if (bot) out.push_back(bot.Get());
        return out;
    }
    int Bosses() const {
        int n = 0;
        for (BotController* bot : Bots()) n += bot->Data.IsBoss;
        return n;
    }
};

}  // namespace testing_bots
