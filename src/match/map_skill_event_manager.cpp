/*
 * Runs a schedule of timed events on one kind of map. OnFirstFrame loads the schedule, subscribes
 * to bot spawns and starts IEventRoutine, which takes one row at a time through warning, active
 * phase and end. RunSkill and StopSkill are the two halves of an event and must treat the same
 * fish, while OnSpawnBotAction covers the bots that come in between. The driver, spawner and
 * widget are looked up on demand and kept once found.
 */
#include "match/map_skill_event_manager.h"

#include "app/game_service.h"
#include "data/map_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"

#include <algorithm>

// An empty reference is looked up again on the next call, so this may return null early and
// succeed later; Spawner works the same way.
GamePlayManager* MapSkillEventManager::Driver() {
    if (!GamePlayManagerInstance) GamePlayManagerInstance = FindManager<GamePlayManager>();
    return GamePlayManagerInstance.Get();
}

BotManager* MapSkillEventManager::Spawner() {
    if (!BotManagerInstance) BotManagerInstance = FindManager<BotManager>();
    return BotManagerInstance.Get();
}

UIMapSkillEvent* MapSkillEventManager::Widget() {
    if (!UIMapSkill)
        if (GamePlayManager* driver = Driver(); driver && driver->UIGame)
            if (engine::Object* found = driver->UIGame->GetObject().FindDeep("UIMapSkillEvent"))
                if (auto* widget = found->GetComponent<UIMapSkillEvent>()) {
                    UIMapSkill = widget;
                    // Shown exactly on an event map, and then with nothing on it yet.
                    if (IsMapSkillEvent) widget->Init();
                    found->SetActive(IsMapSkillEvent);
                }
    return UIMapSkill.Get();
}

void MapSkillEventManager::Update() {
    // The head-up display may come after this object's first frame.
    if (!UIMapSkill && firstFrameDone_) Widget();
}

void MapSkillEventManager::OnFirstFrame() {
    auto service = FindManager<GameService>();
    EventList = service ? service->FirebaseRemoteConfig.MapSkillEventData : FirebaseConfig::DefaultMapSkillEventData();
    GamePlayManager* driver = Driver();
    IsMapSkillEvent = driver && driver->CurMapData().MapMode == MapMode::SkillEvent;
    curEventCount = 0;
    eventsStarted = eventsEnded = 0;
    isEventRunning = isActive_ = false;
    curMapSkill.reset();
    if (IsMapSkillEvent) {
        // Drops earlier bindings first, so running this again doesn't leave a spawn handler
        // registered twice.
        Unsubscribe();
        // The match's state changes are listened to, with nothing to do on them.
        stateBinding_ = driver->OnGameStateChanged.Add(this, [](GameState) {});
        if (BotManager* bots = Spawner())
            spawnBinding_ = bots->OnSpawnBotAction.Add(this, [this](FishBehavior& fish) { OnSpawnBotAction(fish); });
        // Drawn events are erased from this working copy; MapSkillConfig keeps the full set.
        curMapSkillList = MapSkillConfig;
        Start(&MapSkillEventManager::IEventRoutine);
    }
    firstFrameDone_ = true;
    Widget();
}

void MapSkillEventManager::OnDestroyed() { Unsubscribe(); }

void MapSkillEventManager::Unsubscribe() {
    // A binding of 0 means not subscribed. Both are reset to 0 below, so a second call does
    // nothing.
    if (GamePlayManagerInstance && stateBinding_) GamePlayManagerInstance->OnGameStateChanged.Remove(stateBinding_);
    if (BotManagerInstance && spawnBinding_) BotManagerInstance->OnSpawnBotAction.Remove(spawnBinding_);
    stateBinding_ = spawnBinding_ = 0;
}

engine::Routine MapSkillEventManager::IEventRoutine() {
    co_await engine::Wait::Seconds(9);
    while (IsMapSkillEvent && curEventCount < static_cast<int>(EventList.size())) {
        GamePlayManager* driver = Driver();
        // The clock runs down, so a row with TimeStartEvent 60 is due at the first check with 60 s
        // or less left. Rows are handled strictly in turn: one that falls due during another event
        // waits for its end, and events never overlap.
        if (driver && driver->TimeGamePlay() <= EventList[curEventCount].TimeStartEvent) {
            // Never over the main boss's arrival.
            while (Spawner() && Spawner()->IsMainBossCreating()) co_await engine::Wait::Frames(1);
            // The default list has five events, so a sixth row of the schedule finds it empty and
            // ends the routine for good.
            if (curMapSkillList.empty()) co_return;
            // A copy, so the delay and duration used after the waits are those read here.
            SkillEventData row = EventList[curEventCount];

            isEventRunning = true;
            auto& random = GetEngine().Random("events");
            int pick = random.Range(0, static_cast<int>(curMapSkillList.size()));
            MapSkillEventEnum event = curMapSkillList[pick];
            // Erasing the drawn entry is what rules out a repeat within the match.
            curMapSkillList.erase(curMapSkillList.begin() + pick);
            curMapSkill = event;
            ++eventsStarted;
            engine::Log::Info("map event {} announced", MapSkillEventName(event));
            if (UIMapSkillEvent* widget = Widget()) widget->ShowEventSkill(event, static_cast<float>(row.TimeDelayToActive));
            co_await engine::Wait::Seconds(row.TimeDelayToActive);

            if (UIMapSkillEvent* widget = Widget())
                widget->ShowEventTimeCount(event, static_cast<float>(row.TimeDurationEvent));
            // From here a newly spawned bot gets the skill through OnSpawnBotAction. During the
            // warning only isEventRunning is set, and such a bot is reached by RunSkill as part of
            // the fish table.
            isActive_ = true;
            RunSkill(event);
            co_await engine::Wait::Seconds(row.TimeDurationEvent);

            if (UIMapSkillEvent* widget = Widget()) widget->HideEventTimeCount();
            StopSkill(event);
            isActive_ = false;
            isEventRunning = false;
            curMapSkill.reset();
            ++curEventCount;
            ++eventsEnded;
            engine::Log::Info("map event {} ended", MapSkillEventName(event));
        }
        // Hands control back once per pass; without it the loop would spin without end while no
        // row is due.
        co_await engine::Wait::Frames(1);
    }
}

// An empty result also steers RunSkill and StopSkill: events with a skill work on the whole fish
// table, the others on a single bot made for the event.
std::optional<SkillEnum> MapSkillEventManager::SkillOf(MapSkillEventEnum event) {
    switch (event) {
    case MapSkillEventEnum::DeadlyShadow: return SkillEnum::RushSpawnDart;
    case MapSkillEventEnum::SnowFall: return SkillEnum::RushSpawnChillyWave;
    case MapSkillEventEnum::LongTusk: return SkillEnum::RushIncreaseBladeSize;
    case MapSkillEventEnum::UnlimitedRush: return SkillEnum::NoStaminaComsume;
    default: return std::nullopt;
    }
}

void MapSkillEventManager::OnSpawnBotAction(FishBehavior& fish) {
    if (isEventRunning && isActive_ && curMapSkill) RunSkill(*curMapSkill, fish);
}

void MapSkillEventManager::RunSkill(MapSkillEventEnum event, FishBehavior& fish) {
    // Bosses are passed over here and in StopSkill alike; the two conditions have to stay the
    // same, or a skill would be left behind or taken from a fish that never got it.
    if (auto skill = SkillOf(event); skill && !fish.Data.IsBoss) fish.AddSkillEvent(*skill, false);
}

// The id noted at creation tells this bot from a later user of the same pooled object; on a
// mismatch or death the reference and id are dropped together.
BotController* MapSkillEventManager::LiveEventBot() {
    if (!botController) return nullptr;
    BotController* bot = botController.Get();
    if (bot->BotID == eventBotId_ && !bot->isDead && bot->isInited) return bot;
    botController = nullptr;
    eventBotId_.clear();
    return nullptr;
}

void MapSkillEventManager::RunSkill(MapSkillEventEnum event) {
    GamePlayManager* driver = Driver();
    if (SkillOf(event)) {
        if (!driver) return;
        // The table holds the player's fish as well as the bots, so the player gets the skill too.
        for (const auto& [id, fish] : driver->PlayerList.Entries())
            if (fish) RunSkill(event, *fish);
        return;
    }
    BotManager* bots = Spawner();
    if (!bots) return;
    BotController* made = nullptr;
    if (event == MapSkillEventEnum::FishHunting) {
        made = bots->CreateBotEvent();
    } else if (event == MapSkillEventEnum::BossKiller) {
        made = bots->SpawnBoss();
        if (made) made->AddSkillEvent(SkillEnum::SpawnMiniBoss, true);
    }
    botController = made;
    // Noted together with the reference, since LiveEventBot compares the two. If no bot was made
    // both stay empty, and StopSkill then finds nothing to withdraw.
    eventBotId_ = made ? made->BotID : std::string();
}

void MapSkillEventManager::StopSkill(MapSkillEventEnum event) {
    if (auto skill = SkillOf(event)) {
        GamePlayManager* driver = Driver();
        if (!driver) return;
        for (const auto& [id, fish] : driver->PlayerList.Entries())
            if (fish && !fish->Data.IsBoss) fish->RemoveSkillEvent(*skill);
        return;
    }
    // Null if the bot died during the event, so neither call below can hit another bot that now
    // uses the object.
    BotController* bot = LiveEventBot();
    if (bot && event == MapSkillEventEnum::FishHunting) bot->ResetFishEvent();
    if (bot && event == MapSkillEventEnum::BossKiller) bot->ForceKilled();
    botController = nullptr;
    eventBotId_.clear();
}
