#pragma once
// The laboratory map's timed events. At the times of the remote configuration's
// schedule an event is drawn (never the same one twice in a match), announced on
// the head-up display with a warning countdown, then applied for its duration to
// every fish of the match (a skill for every non-boss fish, a bounty fish, or a
// boss with its gang) and withdrawn at the end. Bots that arrive while an event is
// active get its skill too. On other maps it does nothing and its widget is hidden.
#include "data/firebase_config_records.h"
#include "data/skill_enum.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "match/ui/ui_map_skill_event.h"

#include <optional>
#include <string>
#include <vector>

class BotController;
class BotManager;
class FishBehavior;
class GamePlayManager;


class MapSkillEventManager : public engine::Component {
public:
    engine::Ref<GamePlayManager> GamePlayManagerInstance;
    engine::Ref<BotManager> BotManagerInstance;
    engine::Ref<UIMapSkillEvent> UIMapSkill;

    bool IsMapSkillEvent = false;
    std::vector<SkillEventData> EventList;
    std::vector<MapSkillEventEnum> MapSkillConfig{MapSkillEventEnum::DeadlyShadow, MapSkillEventEnum::SnowFall,
                                                  MapSkillEventEnum::UnlimitedRush, MapSkillEventEnum::FishHunting,
                                                  MapSkillEventEnum::BossKiller};
    std::vector<MapSkillEventEnum> curMapSkillList;
    std::optional<MapSkillEventEnum> curMapSkill;
    int curEventCount = 0;
    bool isEventRunning = false;
    // The bounty fish or boss the running event made, only while that life lasts.
    engine::Ref<BotController> botController;
    // For the match dump: events begun, ended, and the last one's name.
    int eventsStarted = 0, eventsEnded = 0;

    bool IsEventRunning() const { return isEventRunning; }
    // Past the warning: the event's skill is on every fish.
    bool IsEventActive() const { return isActive_; }

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Update() override;

    // A bot made while an event is active gets its skill (not during the warning:
    // activation gives it to every fish of the match, it included).
    void OnSpawnBotAction(FishBehavior& fish);
    void RunSkill(MapSkillEventEnum event);
    void StopSkill(MapSkillEventEnum event);
    void RunSkill(MapSkillEventEnum event, FishBehavior& fish);
    // The skill an event grants, if it grants one.
    static std::optional<SkillEnum> SkillOf(MapSkillEventEnum event);
    // The event's bot while it is the same life; cleared once it died or its
    // pooled object went to another bot.
    BotController* LiveEventBot();

private:
    engine::Routine IEventRoutine();
    UIMapSkillEvent* Widget();
    GamePlayManager* Driver();
    BotManager* Spawner();
    void Unsubscribe();

    std::string eventBotId_;
    bool isActive_ = false;
    bool firstFrameDone_ = false;
    engine::CallbackId spawnBinding_ = 0;
    engine::CallbackId stateBinding_ = 0;
};
