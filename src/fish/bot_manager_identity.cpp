// Who each bot is: level, fish, blade, trail, name and companions, drawn from the
// tables and the match's rarity lists, and the pooled object that plays it.
#include "fish/bot_manager.h"

#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "fish/find_manager.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"  // layering: the spawner enters its bots in the match's fish table
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>

namespace {

// Owning this pack keeps the showcase bot from appearing.
constexpr const char* kShowcasePack = "com.velmor.newlegendary";

GameConfigManager& Config() { return *GameConfigManager::Instance(); }

// Range leaves out its upper bound, so the list size is a valid limit. An empty list gives an
// empty id, which CreateBot takes as "nothing drawn" and replaces.
std::string RandomEntry(engine::RandomStream& random, const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[random.Range(0, static_cast<int>(list.size()))];
}

const std::vector<std::string>& RateList(const GamePoolManager::IdsByRate& lists, ItemRate rate) {
    // A static empty list, so that a missing rate can still be answered with a reference that
    // stays valid.
    static const std::vector<std::string> none;
    auto it = lists.find(rate);
    return it == lists.end() ? none : it->second;
}

// A table row by index, the last row for an index at or past the end.
BotLevelBase LevelAt(const std::vector<BotLevelBase>& levels, int index) {
    if (levels.empty()) return {};
    // Callers may pass an index outside the table: with 30 rows, 35 becomes 29 and -1 becomes 0.
    return levels[std::clamp(index, 0, static_cast<int>(levels.size()) - 1)];
}

std::string DebugLevelSuffix(const BotLevelBase& level) {
    // Begins with a space because BotDead cuts the name at the first space to get the plain name
    // back.
    return Config().GamePlayConfig->IsDebug ? " " + level.Level : std::string();
}

MapMode ModeOf(const std::optional<MapData>& map) { return map ? map->MapMode : MapMode::Default; }

// Falls back in steps, from the asked row to the table's default fish to a blank record, so a bad
// id is logged but does not stop the spawn.
FishData FishRecord(const std::string& id) {
    const FishDataConfig& tables = *Config().FishDataConfig;
    if (auto fish = tables.GetFishById(id)) return *fish;
    engine::Log::Error("bot fish {} is not in the fish table", id);
    return tables.GetDefaultFish().value_or(FishData{});
}

BladeData BladeRecord(const std::string& id) {
    const FishDataConfig& tables = *Config().FishDataConfig;
    if (auto blade = tables.GetBladeById(id)) return *blade;
    engine::Log::Error("bot blade {} is not in the blade table", id);
    return tables.GetDefaultBlade().value_or(BladeData{});
}

// Same fallback as for fish and blades, but silent: an unknown trail id is not logged.
TrailData TrailRecord(const std::string& id) {
    const FishDataConfig& tables = *Config().FishDataConfig;
    if (auto trail = tables.GetTrailById(id)) return *trail;
    return tables.GetDefaultTrail().value_or(TrailData{});
}

std::vector<std::string> RandomMiniFish(int count) {
    std::vector<std::string> ids;
    // Each draw stands alone, so ids can repeat, and a draw that finds nothing is skipped, which
    // can leave fewer than count.
    for (int i = 0; i < count; ++i)
        if (const MiniFishData* mini = Config().FishDataConfig->GetMiniFishRandom()) ids.push_back(mini->Id);
    return ids;
}

}  // namespace

ItemRate BotManager::GetItemRate() {
    if (!CurrentMapData || CurrentMapData->ListCustom.empty()) return ItemRate::Normal;
    int total = 0;
    for (const ListBotMapCustom& row : CurrentMapData->ListCustom) total += row.Wieght;
    // The roll runs from 1 to total. With weights 70, 20 and 10, a roll of 75 passes the first sum
    // of 70 and stops at 90, the second row. Starting at 1 keeps a first row of weight zero from
    // being chosen.
    int roll = Random().Range(1, total + 1);
    int sum = 0;
    for (const ListBotMapCustom& row : CurrentMapData->ListCustom) {
        sum += row.Wieght;
        if (sum >= roll) return row.ItemRate;
    }
    return ItemRate::Normal;
}

// Names are drawn without putting them back, so they do not repeat until the list runs out and is
// refilled from the config. BotDead returns names in between.
NameInfo BotManager::GetBotName() {
    if (botNameList.empty()) {
        auto service = FindManager<GameService>();
        GameMode mode = service ? service->GameplayMode : GameMode::Offline;
        // Countries are kept only in the two online modes listed here; in the others, Multiplayer
        // included, the name comes with an empty country.
        bool keepCountry = mode == GameMode::Online || mode == GameMode::EndlessOnline;
        for (const NameInfo& name : Config().BotNameConfig->botNameList)
            botNameList.push_back(NameInfo{name.Name, keepCountry ? name.Country : std::string()});
    }
    if (botNameList.empty()) return {};
    int i = Random().Range(0, static_cast<int>(botNameList.size()));
    NameInfo name = botNameList[i];
    botNameList.erase(botNameList.begin() + i);
    return name;
}

std::string BotManager::GetBossName() {
    if (bossNameList.empty()) bossNameList = Config().BotNameConfig->BossNameList;
    if (bossNameList.empty()) return {};
    // Boss names go round in order and stay in the list, unlike the bot names, so the index wraps
    // to the first one after the last.
    if (bossNameIndex >= static_cast<int>(bossNameList.size())) bossNameIndex = 0;
    return bossNameList[bossNameIndex++];
}

int BotManager::RegularBotLevelIndex(bool showcase) {
    int size = static_cast<int>(Config().BotLevelConfig->BotLevels.size());
    auto service = FindManager<GameService>();
    // During a tutorial session only the lower half of the level table is used.
    if (service && service->TutorialSession() >= 0) size /= 2;
    int m = playerKillCount + static_cast<int>(std::trunc(SavedPlayerLevel() * 0.5));
    // Bots grow with the player: 3 kills at saved level 10 give m = 3 + 5 = 8, so a regular bot
    // draws index 4 to 7. Below 4 the top is held at 4, giving 0 to 3. At the upper end top may
    // equal size, one past the last row, which LevelAt brings back for the showcase bot.
    int top = m < 4 ? 4 : std::min(m, size);
    if (showcase) return top;
    return Random().Range(std::max(0, top - 4), top);
}

int BotManager::SavedPlayerLevel() {
    auto users = FindManager<UserDataService>();
    // Without saved data the level is 0, which adds nothing to the bot limit or the level index.
    return users && users->userData ? users->userData->Level : 0;
}

// Shared last step of all four spawn methods. It records the bot in botList but does not enter it
// in the match; the caller does that with AddToMatch.
BotController* BotManager::MakeBot(const BotLevelBase& level, FishBase fishBase, glm::vec2 position, int id,
                                   const char* missingError) {
    engine::Object* object = GamePoolManager::Instance()->GetEffectPooledObject("bot", false);
    BotController* bot = object ? object->GetComponent<BotController>() : nullptr;
    if (!bot) {
        engine::Log::Error("{}", missingError);
        return nullptr;
    }
    object->SetParent(&GetObject());
    object->name = fishBase.Name;
    // InitBot comes before SetActive, so the object is not active until it has its new identity.
    bot->InitBot(level, fishBase, position);
    object->SetActive(true);
    bot->BotID = std::to_string(id);
    // The key is the decimal text of the id, the same text callers put in base.Id, and BotDead
    // looks the bot up by it.
    botList[bot->BotID] = bot;
    return bot;
}

void BotManager::AddToMatch(BotController& bot) {
    // The counterpart of RemovePlayer in BotDead; both use BotID as the key.
    if (auto manager = FindManager<GamePlayManager>()) manager->AddPlayer(bot.BotID, engine::Ref<FishBehavior>(&bot));
}

void BotManager::CreateBot(int id, bool addHead) {
    const BotLevelConfig& bots = *Config().BotLevelConfig;
    auto pools = GamePoolManager::Instance();
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;

    // Fish and blade rarities are rolled separately, so a common fish may carry a rare blade.
    ItemRate fishRate = GetItemRate();
    ItemRate bladeRate = GetItemRate();
    bool showcase = doc.isNeedSpawnMartBot && doc.CurrentIndexProgression >= 24 &&
                    !users->CheckPackagePurchared(kShowcasePack);
    // The showcase flag is settled first because it also picks the level: the top index instead of
    // a random one below it.
    BotLevelBase level = LevelAt(bots.BotLevels, RegularBotLevelIndex(showcase));

    std::string fishId = RandomEntry(Random(), RateList(pools->FishCustomSpawnList, fishRate));
    std::string bladeId = RandomEntry(Random(), RateList(pools->BladeCustomSpawnList, bladeRate));
    const auto& legendFish = RateList(pools->FishCustomSpawnList, ItemRate::Legend);
    const auto& legendBlades = RateList(pools->BladeCustomSpawnList, ItemRate::Legend);
    // Both legend lists need an entry, otherwise the ordinary draws stand, though the bot keeps
    // its showcase level.
    if (showcase && !legendFish.empty() && !legendBlades.empty()) {
        fishId = RandomEntry(Random(), legendFish);
        bladeId = RandomEntry(Random(), legendBlades);
    }
    if (fishId.empty()) fishId = bots.RandomBotId();
    // Runs after the showcase pick, so the SnowBall and Relic blades replace even a legend one.
    MapMode mode = ModeOf(CurrentMapData);
    if (mode == MapMode::SnowBall) {
        bladeId = "winterfrost";
    } else if (mode == MapMode::Relic) {
        bladeId = bots.RandomBladeLegendId();
    } else if (bladeId.empty()) {
        // An empty draw first tries the Normal list and then the blade table, so a rate with no
        // entries still yields a blade.
        bladeId = RandomEntry(Random(), RateList(pools->BladeCustomSpawnList, ItemRate::Normal));
        if (bladeId.empty()) bladeId = bots.RandomBladeId();
    }

    std::string trailId = pools->GetRandomTrailId();
    NameInfo name = GetBotName();
    std::vector<std::string> miniFish;
    if (IsBotWithMiniFish) miniFish = RandomMiniFish(bots.NumberOfMinifishByPercent());

    FishBase base;
    base.Id = std::to_string(id);
    base.Name = name.Name + DebugLevelSuffix(level);
    base.FishData = FishRecord(fishId);
    base.BladeData = BladeRecord(bladeId);
    base.TrailData = TrailRecord(trailId);
    base.CountryCode = name.Country;
    base.ListMiniFishId = miniFish;
    base.WeaponRate = bladeRate;

    // With no pooled object the match entry, heads and event are skipped, but the showcase flag
    // below is still cleared and saved.
    if (BotController* bot = MakeBot(level, base, RandomPosition(), id, "InstanceBot is nulll !! : bot")) {
        AddToMatch(*bot);
        if (addHead) {
            int k = playerKillCount;
            // Heads follow the player's kills: 10 kills give 7 to 9, and 0 kills give 0 or 1,
            // because the upper bound is at least 2 and is itself left out.
            int heads = Random().Range(std::max(0, k - 3), std::max(k, 2));
            bot->AddFishHeadByGenerate(heads);
            // Size must match the heads just added: with a ScalePerKill of 0.02, 5 heads add 0.02
            // * 5 * 1.1 = 0.11.
            bot->AddScale(Config().GamePlayConfig->ScalePerKill * heads * 1.1f);
        }
        // Raised last, so listeners see the bot with its heads and final scale.
        OnSpawnBotAction.Invoke(*bot);
    }

    // Only the first bot after a winning streak may be the showcase bot.
    users->ClearShowcaseBotDue();
    users->Save(false);
}

BotController* BotManager::SpawnBoss() {
    const BotLevelConfig& bots = *Config().BotLevelConfig;
    const FishDataConfig& tables = *Config().FishDataConfig;
    auto pools = GamePoolManager::Instance();
    MapMode mode = ModeOf(CurrentMapData);

    int bossCount = static_cast<int>(bots.BossLevels.size());
    // One boss level for every six kills: 0 to 11 kills use row 0, 12 use row 1, and with 5 rows
    // anything from 30 up stays at row 4.
    int levelIndex = playerKillCount < 6 ? 0 : std::min(playerKillCount / 6, bossCount) - 1;
    // Ruins maps ignore the kills and use row 3, or the last row if the table is shorter.
    if (mode == MapMode::Ruins) levelIndex = 3;
    BotLevelBase level = LevelAt(bots.BossLevels, levelIndex);

    FishBase base;
    if (CurrentMapData) {
        // An unknown boss id is logged and the spawn goes on with a blank fish record.
        if (auto boss = tables.GetBossById(CurrentMapData->BossId))
            base.FishData = *boss;
        else
            engine::Log::Error("map {} names a boss {} that is not in the table", CurrentMapData->Id, CurrentMapData->BossId);
    }
    std::string bladeId = pools->GetBossBaleId();
    // The map id is tested before the Relic mode and so wins over it; a Ruins map matches neither
    // branch and keeps the pool's blade.
    if (mode != MapMode::Ruins && CurrentMapData && CurrentMapData->Id == "midautumn")
        bladeId = "starlantern";
    else if (mode == MapMode::Relic)
        bladeId = "demon";
    base.BladeData = BladeRecord(bladeId);
    base.TrailData = TrailRecord(pools->GetRandomTrailId());
    base.Name = CurrentMapData ? "Boss " + CurrentMapData->BossName + DebugLevelSuffix(level) : GetBossName();
    base.IsBoss = true;
    if (IsBotWithMiniFish) base.ListMiniFishId = RandomMiniFish(3);

    // Bosses share botIndex with regular bots, so their ids do not clash in botList. CurBot is not
    // raised here.
    int id = botIndex++;
    base.Id = std::to_string(id);
    BotController* bot = MakeBot(level, base, RandomPosition(), id, "InstanceBot is nulll !! : bot");
    if (!bot) return nullptr;
    bot->AddFishHeadByGenerate(playerKillCount);
    auto manager = FindManager<GamePlayManager>();
    // Adds the player's growth beyond the starting scale of 1: a player at 1.8 makes the boss 0.8
    // larger.
    if (manager && manager->Player) bot->AddScale(manager->Player->CurScale - 1);
    AddToMatch(*bot);
    OnSpawnBotAction.Invoke(*bot);
    return bot;
}

BotController* BotManager::CreateBotEvent() {
    const BotLevelConfig& bots = *Config().BotLevelConfig;
    int count = static_cast<int>(bots.BotLevels.size());
    // Draws from the upper half of the table: with 30 rows, index 15 to 29.
    BotLevelBase level = LevelAt(bots.BotLevels, Random().Range(count / 2, count));

    FishBase base;
    base.FishData = FishRecord(bots.RandomBotId());
    base.BladeData = BladeRecord(bots.RandomBladeId());
    base.TrailData = TrailRecord(GamePoolManager::Instance()->GetRandomTrailId());
    if (IsBotWithMiniFish) base.ListMiniFishId = RandomMiniFish(bots.NumberOfMinifishByPercent());
    base.Name = "Bounty Hunting" + DebugLevelSuffix(level);
    base.IsFishEvent = true;
    base.CoinPlus = 50;

    int id = botIndex++;
    base.Id = std::to_string(id);
    BotController* bot = MakeBot(level, base, RandomPosition(), id, "InstanceBot is nulll !! : bot");
    // Unlike CreateBot and SpawnBoss, this does not raise OnSpawnBotAction, and neither does
    // CreateCloneBoss.
    if (bot) AddToMatch(*bot);
    return bot;
}

BotController* BotManager::CreateCloneBoss(FishBehavior& bossData) {
    // Only a boss can be cloned; for any other fish the caller gets null and nothing is spawned.
    if (!bossData.Data.IsBoss) return nullptr;
    const BotLevelConfig& bots = *Config().BotLevelConfig;
    // The level comes from the regular bot table, below the tuning's limit: a limit of 5 gives
    // index 0 to 4.
    int r = Random().Range(0, Config().GamePlayConfig->CloneRushSpawnAILevel);
    BotLevelBase level = LevelAt(bots.BotLevels, r);

    FishBase base;
    // Prefers the table's record for this boss and copies the live fish data only when its id is
    // not a boss row.
    if (auto record = Config().FishDataConfig->GetBossById(bossData.Data.FishData.Id))
        base.FishData = *record;
    else
        base.FishData = bossData.Data.FishData.Clone();
    // Added only when absent, so the skill is not listed twice.
    if (!base.FishData.HasSkill(SkillEnum::FishClonePassive)) base.FishData.Skills.push_back(SkillEnum::FishClonePassive);
    // A clone is a boss too: with its boss's clone-making skills its rushes and kills
    // would make clones of clones without end.
    std::erase_if(base.FishData.Skills, [](SkillEnum skill) {
        return skill == SkillEnum::RushSpawnClone || skill == SkillEnum::GainMiniBossPerKill ||
               skill == SkillEnum::SpawnMiniBoss;
    });
    base.BladeData = bossData.Data.BladeData.Clone();
    base.TrailData = TrailRecord(GamePoolManager::Instance()->GetRandomTrailId());
    base.Name = "Mini " + bossData.Data.Name;
    // Being a boss, the clone can itself be passed to this method, and BotDead will not put its
    // "Mini" name among the bot names.
    base.IsBoss = true;
    base.CountryCode = bossData.Data.CountryCode;

    int id = botIndex++;
    base.Id = std::to_string(id);
    // Starts at the boss's own position instead of a random point off screen.
    BotController* bot = MakeBot(level, base, bossData.Position(), id, "CloneSmallBot is nulll !! : bot");
    if (bot) AddToMatch(*bot);
    return bot;
}
