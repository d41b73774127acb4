// The spawner's match clock: the opening bots, the top-up runs, the main boss and
// the map's timed boss waves.
#include "fish/bot_manager.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fish/bot_controller.h"
#include "fish/find_manager.h"
#include "fish/golden_fish_controller.h"
#include "fish/player_controller.h"
#include "framework/names/sound_name.h"
#include "match/environment_manager.h"  // layering: the spawner places bots in the arena
#include "match/game_play_manager.h"  // layering: the spawner enters its bots in the match's fish table
#include "match/ui/ui_game_play.h"  // layering: the spawner names its bots on the head-up display
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>

namespace {

// Dereferences the manager and its config unchecked, so the game config must be loaded before
// anything here asks for a tuning value.
const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }

// Without a GameService the mode counts as Offline, so bots still spawn.
GameMode CurrentGameMode() {
    auto service = FindManager<GameService>();
    return service ? service->GameplayMode : GameMode::Offline;
}

void PlaySiren() {
    if (auto audio = FindManager<AudioController>()) audio->PlaySFX(SoundName::Siren);
}

void StartBossAppearEffect() {
    auto manager = FindManager<GamePlayManager>();
    if (manager && manager->UIGame) manager->UIGame->StartBossAppearEffect();
}

}  // namespace

// The rolls this class makes itself come from the one stream named "bots"; adding or reordering a
// roll shifts the results of the ones after it.
engine::RandomStream& BotManager::Random() const { return GetEngine().Random("bots"); }

// Without a match manager the state reads as Ready, which keeps Update idle and IMainBoss from
// starting.
GameState BotManager::MatchState() const {
    auto manager = FindManager<GamePlayManager>();
    return manager ? manager->CurState() : GameState::Ready;
}

// End counts as well as Playing, so the top-up goes on behind a finished match.
bool BotManager::IsPlayingOrEnd() const {
    GameState state = MatchState();
    return state == GameState::Playing || state == GameState::End;
}

void BotManager::OnCreated() {
    if (!FishProfileText)
        if (engine::Object* panel = GetObject().FindDeep("FishProfileText")) FishProfileText = panel->GetComponent<engine::Label>();
}

void BotManager::OnEnabled() {
    // Drops any binding still held first, so enabling twice cannot leave two handlers that would
    // each spawn the opening bots.
    Unsubscribe();
    Subscribe();
}

void BotManager::OnDisabled() { Unsubscribe(); }

void BotManager::Subscribe() {
    auto manager = FindManager<GamePlayManager>();
    if (!manager) return;
    stateBinding_ = manager->OnGameStateChanged.Add(this, [this](GameState state) { OnGameStateChanged(state); });
    killBinding_ = manager->PlayerUpdateSkillAction.Add(this, [this](int kills) { PlayerUpdateSkillAction(kills); });
}

void BotManager::Unsubscribe() {
    auto manager = FindManager<GamePlayManager>();
    if (!manager) return;
    if (stateBinding_) manager->OnGameStateChanged.Remove(stateBinding_);
    if (killBinding_) manager->PlayerUpdateSkillAction.Remove(killBinding_);
    // Zero means not bound, which is what the checks above test before removing.
    stateBinding_ = killBinding_ = 0;
}

void BotManager::PlayerUpdateSkillAction(int kills) { playerKillCount = kills; }

int BotManager::maxBot() const {
    // The fraction is cut off before the cap applies: level 7 gives 1.75, so 1 extra bot, and
    // level 20 gives 5, held to 4.
    return Tuning().MaxBot + std::min(4, static_cast<int>(std::trunc(SavedPlayerLevel() * 0.25)));
}

// Sets up the spawner once per ReadyToPlay and ignores other states. The order matters: CreateBot
// reads CurrentMapData for its rarity rolls and IsBotWithMiniFish for companions, so both are set
// before the opening bots are made.
void BotManager::OnGameStateChanged(GameState state) {
    if (state != GameState::ReadyToPlay) return;
    auto service = FindManager<GameService>();
    const std::string mapId = service ? service->CurrentSession.MapId : std::string();
    // Keeps its own copy of the map row, and clears it when the id is unknown so that an earlier
    // match's map does not carry over.
    if (const MapData* map = GameConfigManager::Instance()->FishDataConfig->GetMapById(mapId))
        CurrentMapData = *map;
    else
        CurrentMapData.reset();
    InitBotDatas();
    GameMode mode = CurrentGameMode();
    if (mode != GameMode::Multiplayer) {
        IsBotWithMiniFish = mode == GameMode::EndlessOnline || mode == GameMode::EndlessOffline;
        InitBotWithRandomStar(6);
    }
    if (CurrentMapData && CurrentMapData->MapMode == MapMode::GoldenFish) {
        auto* golden = GetObject().GetComponent<GoldenFishController>();
        // The controller stays on this object, so a later golden fish match finds it again and
        // only runs Init with the new map.
        if (!golden) golden = GetObject().AddComponent<GoldenFishController>();
        golden->Init(*CurrentMapData);
    }
    // The map's boss comes at its intervals; a room match has no boss of one
    // device's own, since no other member would see it.
    if (mode != GameMode::Multiplayer && CurrentMapData && !CurrentMapData->BossAppearInterval.empty())
        Start(&BotManager::IBossAppear);
}

void BotManager::InitBotDatas() {
    auto service = FindManager<GameService>();
    bool debug = service && service->IsDebug;
    if (FishProfileText) {
        if (engine::Object* parent = FishProfileText->GetObject().Parent()) parent->SetActive(debug);
        if (debug) {
            auto pools = GamePoolManager::Instance();
            std::string text = "<color=red>BotList:: ";
            for (const auto& [rate, ids] : pools->FishCustomSpawnList)
                for (const std::string& id : ids) text += id + " - ";
            text += "</color>\n<color=yellow>BladeList:: ";
            for (const auto& [rate, ids] : pools->BladeCustomSpawnList)
                for (const std::string& id : ids) text += id + " - ";
            text += "</color>\n<color=green>TrailList:: ";
            for (const auto& [rate, ids] : pools->TrailCustomSpawnList)
                for (const std::string& id : ids) text += id + " - ";
            text += "</color>";
            FishProfileText->SetText(text);
        }
    }
    // Opens the gate in Update; until this is set neither the boss timer nor the top-up runs.
    isInitBotDatas = true;
}

// Spawns at once, without the waits of IInitBotInterval. From CurBot 0 and botIndex 100, a count
// of 6 makes ids 100 to 105. CurBot rises before each CreateBot, so the loop ends even if the pool
// has no free object.
void BotManager::InitBotWithRandomStar(int count) {
    isBotCreating = true;
    while (CurBot < count) {
        ++CurBot;
        CreateBot(botIndex++, true);
    }
    isBotCreating = false;
}

void BotManager::Update() {
    if (!isInitBotDatas || !IsPlayingOrEnd()) return;
    // The timer fires on the one frame that carries it from above zero to zero or below. It then
    // rests there, and IMainBoss is not started again until BotDead sets it back to 10.
    if (timeMainBosRespawn > 0) {
        timeMainBosRespawn -= static_cast<float>(GetEngine().Time().deltaTime);
        if (timeMainBosRespawn <= 0) Start(&BotManager::IMainBoss);
    }
    // isBotCreating is raised by the routine for its whole run, which stops this line from
    // starting another one every frame.
    if (CurrentGameMode() != GameMode::Multiplayer && !isBotCreating && CurBot < maxBot())
        Start(&BotManager::IInitBotInterval);
}

engine::Routine BotManager::IInitBotInterval() {
    isBotCreating = true;
    // The shortage is measured once, at the start: with maxBot 12 and CurBot 9 the routine makes
    // three attempts, one per interval. Bots that die meanwhile are made up by the next run that
    // Update starts.
    int n = maxBot() - CurBot;
    for (int i = 0; i < n; ++i) {
        co_await engine::Wait::Seconds(Tuning().SpawnBotInterval);
        // The state can change during the wait, so it is checked again; an attempt outside Playing
        // and End is dropped.
        if (IsPlayingOrEnd()) {
            ++CurBot;
            CreateBot(botIndex++, true);
        }
    }
    isBotCreating = false;
}

engine::Routine BotManager::IMainBoss() {
    // Update also counts down in the End state, so the boss is held to Playing here.
    if (MatchState() != GameState::Playing) co_return;
    // Stays true through the 3.5 seconds of siren and effect, so IsMainBossCreating can report a
    // boss that is on its way.
    isMainBossCreating = true;
    PlaySiren();
    co_await engine::Wait::Seconds(0.5);
    StartBossAppearEffect();
    co_await engine::Wait::Seconds(3);
    // BotDead compares against this id to restart the timer. With no boss made, it keeps its
    // former value.
    if (BotController* boss = SpawnBoss()) mainBossId = boss->BotID;
    isMainBossCreating = false;
}

engine::Routine BotManager::IBossAppear() {
    // Works on a copy, because CurrentMapData can be replaced or cleared while this routine is
    // waiting.
    std::vector<BossAppearIntervalData> rows = CurrentMapData->BossAppearInterval;
    std::size_t row = 0;
    while (row < rows.size()) {
        auto manager = FindManager<GamePlayManager>();
        // Rows are taken strictly in order, each coming due once TimeGamePlay is at or below its
        // Time. While a row is not due, or the match is not in Playing, the loop just looks again
        // next frame.
        if (manager && manager->CurState() == GameState::Playing && manager->TimeGamePlay() <= rows[row].Time) {
            auto users = UserDataService::Instance();
            int roll = Random().Range(0, 100);
            if (roll <= rows[row].Ratio + users->userData->EventBossAppearLucky) {
                // Waits for the whole wave, so the next row is not looked at until these bosses
                // are out.
                co_await IBossWave(rows[row]);
                UserDataService::Instance()->SetEventBossAppearLucky(0, true);
            } else {
                users->SetEventBossAppearLucky(5, false);
            }
            // A row gets a single roll; hit or miss, it is finished.
            ++row;
        }
        co_await engine::Wait::Frames(1);
    }
}

// The row is taken by value, so it lives in the routine itself and the lambda's reference to it
// holds across the waits.
engine::Routine BotManager::IBossWave(BossAppearIntervalData row) {
    PlaySiren();
    co_await engine::Wait::Seconds(0.5);
    StartBossAppearEffect();
    co_await engine::Wait::Seconds(3);
    // Applied after SpawnBoss returns, since the coin bonus and the name colour come from the
    // wave's row and not from the boss's own record.
    auto mark = [&row](BotController& boss) {
        boss.Data.CoinPlus = row.CoinPlus;
        boss.SetFishNameColor({1.0f, 0.92156863f, 0.015686275f, 1.0f});
    };
    // Both loops spawn the same map boss; the first group is only made larger. BossCount 1 with
    // BossChildCount 2 gives three bosses, one of them with 0.5 extra scale.
    for (int i = 0; i < row.BossCount; ++i)
        if (BotController* boss = SpawnBoss()) {
            boss->AddScale(0.5f);
            mark(*boss);
        }
    for (int i = 0; i < row.BossChildCount; ++i)
        if (BotController* boss = SpawnBoss()) mark(*boss);
}

void BotManager::BotDead(const std::string& botID) {
    --CurBot;
    auto it = botList.find(botID);
    if (it == botList.end()) return;
    BotController* bot = it->second.Get();
    // Boss names do not come from botNameList, so only other bots give theirs back for GetBotName
    // to draw again.
    if (bot && !bot->Data.IsBoss) {
        std::string name = bot->Data.Name;
        // In debug the level was appended by DebugLevelSuffix, so "Coral 12" goes back as "Coral".
        // A name without a space is kept whole, as find then returns npos.
        if (Tuning().IsDebug) name = name.substr(0, name.find(' '));
        botNameList.push_back(NameInfo{name, bot->Data.CountryCode});
    }
    if (botID == mainBossId) {
        // Brings the next main boss after another ten seconds of Update.
        timeMainBosRespawn = 10;
        mainBossId.clear();
    }
    botList.erase(it);
    if (auto manager = FindManager<GamePlayManager>()) manager->RemovePlayer(botID);
}

// Bosses are in botList too, so they move along with the rest, each to its own random point.
void BotManager::MoveBotAwayfromPlayer() {
    for (auto& [id, bot] : botList)
        if (bot) bot->TeleportFishToPos(RandomPosition());
}

glm::vec2 BotManager::RandomPosition() const {
    auto arena = FindManager<EnvironmentManager>();
    return arena ? arena->RandomPointNotInCamera() : glm::vec2(0, 0);
}

glm::vec2 BotManager::RandomFromCenter() const {
    auto arena = FindManager<EnvironmentManager>();
    return arena ? arena->RandomPointWithLength({0, 0}, 50) : glm::vec2(0, 0);
}
