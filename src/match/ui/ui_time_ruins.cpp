/*
 * Counts an optional number of seconds down each frame and mirrors it on a slider as a fraction.
 * The optional doubles as the running flag: the first frame fills it, hiding empties it, and later
 * ticks return at once.
 */
#include "match/ui/ui_time_ruins.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"

#include <algorithm>

void UITimeRuins::Bind(engine::Binder& bind) {
    bind.Field("TimeCount", TimeCount).Field("TimeEventSlider", TimeEventSlider);
}

void UITimeRuins::OnFirstFrame() {
    curSlider = TimeEventSlider;
    curTime = GoalSeconds;
    if (curSlider) {
        curSlider->GetObject().SetActive(true);
        curSlider->SetValueWithoutNotify(1);
    }
    if (TimeCount) TimeCount->SetActive(true);
}

void UITimeRuins::Update() {
    auto bots = FindManager<BotManager>();
    // Without a bot manager the kills read as 0, so only time can end the count.
    Tick(static_cast<float>(GetEngine().Time().deltaTime), bots ? bots->killBossCount : 0);
}

void UITimeRuins::Tick(float deltaTime, int killBossCount) {
    if (!curTime) return;
    curTime = std::max(0.0f, *curTime - deltaTime);
    // With 20 of the 40 seconds left the bar stands at 0.5.
    if (curSlider) curSlider->SetValueWithoutNotify(*curTime / GoalSeconds);
    if (*curTime <= 0 || killBossCount == 3) Hide();
}

void UITimeRuins::Hide() {
    if (curSlider) curSlider->GetObject().SetActive(false);
    curSlider = nullptr;
    curTime.reset();
    if (TimeCount) TimeCount->SetActive(false);
}
