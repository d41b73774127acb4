/*
 * Announces a map event and runs one countdown bar at a time. ShowEventSkill starts the warning
 * bar with the name, siren and picture, ShowEventTimeCount swaps in the duration bar, and Update
 * drains whichever is current. Both go through SetCurrentBar, which sets the shared curSlider,
 * curTime and curTotal together. Reaching zero triggers nothing: the empty bar stays until another
 * call swaps or hides it.
 */
#include "match/ui/ui_map_skill_event.h"

#include "app/audio/audio_controller.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "fish/find_manager.h"
#include "framework/names/sound_name.h"

#include <algorithm>
#include <cctype>

std::string MapSkillEventName(MapSkillEventEnum event) {
    switch (event) {
    case MapSkillEventEnum::DeadlyShadow: return "DeadlyShadow";
    case MapSkillEventEnum::SnowFall: return "SnowFall";
    case MapSkillEventEnum::LongTusk: return "LongTusk";
    case MapSkillEventEnum::UnlimitedRush: return "UnlimitedRush";
    case MapSkillEventEnum::TheWanted: return "TheWanted";
    case MapSkillEventEnum::FishHunting: return "FishHunting";
    case MapSkillEventEnum::BossKiller: return "BossKiller";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

void UIMapSkillEvent::Bind(engine::Binder& bind) {
    bind.Field("TimeCount", TimeCount).Field("EventNameText", EventNameText);
    bind.Field("StartEventSlider", StartEventSlider).Field("TimeEventSlider", TimeEventSlider);
}

void UIMapSkillEvent::OnCreated() {
    MapSkillConfig = {{MapSkillEventEnum::DeadlyShadow, "Deadly Shadow"},
                      {MapSkillEventEnum::SnowFall, "Snow Fall"},
                      {MapSkillEventEnum::LongTusk, "Long Tusk"},
                      {MapSkillEventEnum::UnlimitedRush, "Unlimited Rush"},
                      {MapSkillEventEnum::FishHunting, "Fish Hunting"},
                      {MapSkillEventEnum::BossKiller, "Kraken's Gang"}};
    // A list that is already filled is kept; otherwise the children of the "SkillEffects" object
    // are taken.
    if (SkillEffects.empty())
        if (engine::Object* effects = GetObject().FindDeep("SkillEffects"))
            for (const auto& child : effects->Children()) SkillEffects.emplace_back(child.get());
}

void UIMapSkillEvent::Init() {
    if (TimeCount) TimeCount->SetActive(false);
    if (StartEventSlider) StartEventSlider->GetObject().SetActive(false);
    if (TimeEventSlider) TimeEventSlider->GetObject().SetActive(false);
    for (auto& effect : SkillEffects)
        if (effect) effect->SetActive(false);
    // With no time set, Update returns at once until the next bar starts.
    curTime.reset();
    curSlider = nullptr;
}

void UIMapSkillEvent::SetCurrentBar(engine::Ref<engine::Slider> bar, float seconds) {
    // The warning and duration bars are separate sliders, so the old one is hidden before the new
    // one takes over.
    if (curSlider) curSlider->GetObject().SetActive(false);
    curSlider = bar;
    curTime = seconds;
    curTotal = seconds;
    if (curSlider) {
        curSlider->SetValueWithoutNotify(1);
        curSlider->GetObject().SetActive(true);
    }
}

void UIMapSkillEvent::ShowEventSkill(MapSkillEventEnum event, float seconds) {
    SetCurrentBar(StartEventSlider, seconds);
    auto named = MapSkillConfig.find(event);
    // An event without an entry blanks the label, so the previous event's name does not stay.
    std::string name = named == MapSkillConfig.end() ? std::string() : named->second;
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (EventNameText) EventNameText->SetText(name);
    if (TimeCount) TimeCount->SetActive(true);
    if (auto audio = FindManager<AudioController>()) audio->PlaySFX(SoundName::Siren);
    // Pictures are matched by enumerator name, not by the shown text: BossKiller reads "KRAKEN'S
    // GANG" but looks for an object named "BossKiller".
    const std::string wanted = MapSkillEventName(event);
    for (auto& effect : SkillEffects)
        if (effect && effect->name == wanted) {
            effect->SetActive(true);
            curEventGo = effect;
            if (IsActiveAndEnabled()) effectRoutine_ = Start(&UIMapSkillEvent::IHideEffect, effect);
        }
}

engine::Routine UIMapSkillEvent::IHideEffect(engine::Ref<engine::Object> effect) {
    co_await engine::Wait::Seconds(EffectSeconds);
    if (effect) effect->SetActive(false);
}

void UIMapSkillEvent::ShowEventTimeCount(MapSkillEventEnum, float seconds) { SetCurrentBar(TimeEventSlider, seconds); }

void UIMapSkillEvent::HideEventTimeCount() {
    if (curSlider) curSlider->GetObject().SetActive(false);
    curSlider = nullptr;
    curTime.reset();
    if (TimeCount) TimeCount->SetActive(false);
}

void UIMapSkillEvent::Update() {
    if (!curTime || *curTime <= 0) return;
    // Stops at exactly 0, after which the test above skips further work. A 10 second bar stands at
    // 7.5 / 10 = 0.75 after 2.5 seconds.
    curTime = std::max(0.0f, *curTime - static_cast<float>(GetEngine().Time().deltaTime));
    if (curSlider) curSlider->SetValueWithoutNotify(curTotal > 0 ? *curTime / curTotal : 0);
}
