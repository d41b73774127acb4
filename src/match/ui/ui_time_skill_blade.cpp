/*
 * Runs a small state machine in Update from two flags raised from outside, isActive and
 * isCountDown. Active alone holds the bar full and the button off; counting alone drains curTime
 * and then frees the button. Init must supply curTime before the count begins, or the first
 * counting frame ends it.
 */
#include "match/ui/ui_time_skill_blade.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "match/game_play_manager.h"
#include "match/ui/hud_match.h"

#include <algorithm>
#include <cmath>
#include <string>

void UITimeSkillBlade::Bind(engine::Binder& bind) {
    bind.Field("TimeSlider", TimeSlider).Field("CooldownPie", CooldownPie).Field("CooldownText", CooldownText);
}

void UITimeSkillBlade::OnCreated() {
    // The nearest button above wins; the walk starts at the parent, so a button on this object
    // itself is not considered.
    for (engine::Object* o = GetObject().Parent(); o && !activeBtn; o = o->Parent())
        activeBtn = o->GetComponent<engine::Button>();
}

void UITimeSkillBlade::Listen(GamePlayManager& driver) {
    // Dropping the earlier binding first lets Listen run again on the same driver without a
    // handler firing twice.
    driver.OnSkillTimerReady.Remove(readyBinding_);
    readyBinding_ = driver.OnSkillTimerReady.Add(this, [this] { ReadyStatus(); });
    driver.OnSkillSliderReset.Remove(sliderBinding_);
    sliderBinding_ = driver.OnSkillSliderReset.Add(this, [this] {
        if (curSlider) curSlider->SetValue(0);
    });
}

float UITimeSkillBlade::Cooldown() const { return HudMatch::Current().CooldownBladeSkill(); }

void UITimeSkillBlade::Init() {
    // Has to come before ShowBar, which writes only to curSlider.
    curSlider = TimeSlider;
    float cooldown = Cooldown();
    if (TimeSlider) TimeSlider->GetObject().SetActive(true);
    ShowBar(1);
    curTime = cooldown;
}

void UITimeSkillBlade::ReadyStatus() {
    isActive = false;
    // Zero makes the next counting frame take the finishing branch, which frees the button and
    // clears isCountDown.
    curTime = 0.0f;
}

void UITimeSkillBlade::HideEventTimeCount() {
    curSlider.Reset();
    curTime.reset();
}

void UITimeSkillBlade::ShowBar(float value) {
    if (curSlider) curSlider->SetValue(value);
}

void UITimeSkillBlade::SetButtonUsable(bool usable) {
    if (activeBtn) activeBtn->interactable = usable;
}

void UITimeSkillBlade::Update() {
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // Set only by the counting branch, so the pie and the number hide in every other state.
    bool cooling = false;
    float left = 0;
    if (isActive && !isCountDown) {
        curSlider = TimeSlider;
        ShowBar(1);
        SetButtonUsable(false);
    } else if (isCountDown && !isActive) {
        if (curTime && *curTime > 0) {
            SetButtonUsable(false);
            curTime = std::max(0.0f, *curTime - dt);
            float cooldown = Cooldown();
            // With 3 of 12 seconds left the bar shows 0.25; a cooldown of zero length gives an
            // empty bar instead of a division by zero.
            ShowBar(cooldown > 0 ? *curTime / cooldown : 0);
            cooling = true;
            left = *curTime;
        } else {
            // The bar itself stays shown; only the timer lets go of it.
            curSlider.Reset();
            SetButtonUsable(true);
            isCountDown = false;
        }
    }
    // The pie over the picture: what is left of the cooldown, clockwise from the top.
    if (CooldownPie) {
        float cooldown = Cooldown();
        CooldownPie->GetObject().SetActive(cooling && cooldown > 0);
        if (cooling && cooldown > 0) CooldownPie->fillAmount = left / cooldown;
    }
    if (CooldownText) {
        CooldownText->GetObject().SetActive(cooling);
        // Rounded up, so 2.1 seconds left reads 3.
        if (cooling) CooldownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
}
