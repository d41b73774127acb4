#pragma once
// The bot spawner of the gameplay scene: it fills an offline match with computer
// fish. When the match becomes ready to play it spawns the opening bots, then tops
// the count up one bot at a time, brings the map's main boss ten seconds into play
// (and again ten seconds after it dies), runs the map's timed boss waves, builds
// every bot's identity from the tables and gives names back when bots die.
#include "data/bot_rows.h"
#include "data/content_enums.h"
#include "data/fish_base.h"
#include "data/map_data.h"
#include "data/match_enums.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Object;
class RandomStream;
}  // namespace engine
class BotController;
class FishBehavior;

class BotManager : public SingletonMono<BotManager> {
public:
    GFRAMEWORK_TYPE_NAME(BotManager)

    // Debug panel of the match's bot, blade and trail ids (a descendant named
    // "FishProfileText" when not set); its parent shows only in debug sessions.
    engine::Ref<engine::Label> FishProfileText;
    // Raised after each regular bot and each boss made by SpawnBoss.
    engine::Event<FishBehavior&> OnSpawnBotAction;
    // Regular bots the spawner counts as alive (boss deaths lower it too).
    int CurBot = 0;
    float TimeResetBot = 3;
    bool isBotCreating = false;
    int botIndex = 100;
    int killBossCount = 0;
    // Every live bot this spawner made, by id.
    std::map<std::string, engine::Ref<BotController>> botList;
    std::vector<NameInfo> botNameList;
    std::vector<std::string> bossNameList;
    int playerKillCount = 0;
    int bossNameIndex = 0;
    std::optional<MapData> CurrentMapData;
    bool IsBotWithMiniFish = false;
    bool isInitBotDatas = false;
    float timeMainBosRespawn = 10;
    bool isMainBossCreating = false;
    std::string mainBossId;

    // Match driver events.
    void OnGameStateChanged(GameState state);
    void PlayerUpdateSkillAction(int kills);

    // The most regular bots at once: the tuning's MaxBot plus one for every four
    // player levels, at most four more.
    int maxBot() const;
    // One regular bot under the given id, with generated heads when asked.
    void CreateBot(int id, bool addHead);
    // Regular bots with heads until CurBot reaches count.
    void InitBotWithRandomStar(int count);
    // One boss of the current map; null when no pooled bot object is free.
    BotController* SpawnBoss();
    // The bounty fish of the skill-event map.
    BotController* CreateBotEvent();
    // A small copy of a boss at its position (the clone skill).
    BotController* CreateCloneBoss(FishBehavior& bossData);
    // Bookkeeping when a bot leaves the match.
    void BotDead(const std::string& botID);
    // Every bot to a random valid point off screen.
    void MoveBotAwayfromPlayer();
    NameInfo GetBotName();
    ItemRate GetItemRate();
    bool IsMainBossCreating() const { return isMainBossCreating; }
    glm::vec2 RandomPosition() const;
    glm::vec2 RandomFromCenter() const;
    std::string GetBossName();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    engine::Routine IInitBotInterval();
    engine::Routine IMainBoss();
    engine::Routine IBossAppear();
    engine::Routine IBossWave(BossAppearIntervalData row);
    void InitBotDatas();
    void Subscribe();
    void Unsubscribe();
    // The level index of a regular bot (the showcase bot takes the top one).
    int RegularBotLevelIndex(bool showcase);
    // A pooled bot object started with the identity and level, under the id and in
    // the bot list; null (with the error logged) when the pool has none free.
    BotController* MakeBot(const BotLevelBase& level, FishBase fishBase, glm::vec2 position, int id,
                           const char* missingError);
    void AddToMatch(BotController& bot);
    static int SavedPlayerLevel();
    bool IsPlayingOrEnd() const;
    GameState MatchState() const;
    engine::RandomStream& Random() const;

    engine::CallbackId stateBinding_ = 0;
    engine::CallbackId killBinding_ = 0;
    bool mainBossRoutineStarted_ = false;
};
