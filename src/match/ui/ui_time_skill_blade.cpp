#include "match/ui/ui_time_skill_blade.h"

#include "engine/core/engine.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/slider.h"
#include "match/game_play_manager.h"

void UITimeSkillBlade::Bind(engine::Binder& bind) { bind.Field("TimeSlider", TimeSlider); }

void UITimeSkillBlade::Listen(GamePlayManager& driver) {
    driver.OnSkillTimerReady.Remove(readyBinding_);
    readyBinding_ = driver.OnSkillTimerReady.Add(this, [this] { ReadyStatus(); });
    driver.OnSkillSliderReset.Remove(sliderBinding_);
    sliderBinding_ = driver.OnSkillSliderReset.Add(this, [this] {
        if (curSlider) curSlider->SetValue(0);
    });
}

void UITimeSkillBlade::ReadyStatus() {
    isActive = false;
    curTime = 0.0f;
}
