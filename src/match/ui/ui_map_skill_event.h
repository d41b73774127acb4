#pragma once
// The head-up display's notice of the timed map events: the event's name in capitals,
// its picture for three seconds and the siren, then the warning bar counting down
// to the start and the duration bar counting down to the end.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine

// The map-wide events, in their saved order.
enum class MapSkillEventEnum : int {
    DeadlyShadow = 0,
    SnowFall = 1,
    LongTusk = 2,
    UnlimitedRush = 3,
    TheWanted = 4,
    FishHunting = 5,
    BossKiller = 6,
};

// The enumerator's own name ("DeadlyShadow"), which names the event's picture too.
std::string MapSkillEventName(MapSkillEventEnum event);

class UIMapSkillEvent : public engine::Component {
public:
    static constexpr double EffectSeconds = 3;

    // One picture per event, each named as its event's enumerator.
    std::vector<engine::Ref<engine::Object>> SkillEffects;
    engine::Ref<engine::Object> TimeCount;
    engine::Ref<engine::Label> EventNameText;
    engine::Ref<engine::Slider> StartEventSlider, TimeEventSlider;
    std::optional<float> curTime;  // seconds left on the current bar
    float curTotal = 0;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Object> curEventGo;
    // The shown name of each event (TheWanted has none).
    std::map<MapSkillEventEnum, std::string> MapSkillConfig;

    void Bind(engine::Binder& bind);
    void OnCreated() override;
    void Update() override;

    void Init();
    // The announcement: name, warning bar of the given seconds, siren and picture.
    void ShowEventSkill(MapSkillEventEnum event, float seconds);
    // The duration bar of the given seconds.
    void ShowEventTimeCount(MapSkillEventEnum event, float seconds);
    void HideEventTimeCount();

private:
    void SetCurrentBar(engine::Ref<engine::Slider> bar, float seconds);
    engine::Routine IHideEffect(engine::Ref<engine::Object> effect);
    engine::RoutineHandle effectRoutine_;
};
