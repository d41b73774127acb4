/*
 * Writes the blade skill state of each fish on the driver's table and then that of the skill
 * button on the display. The result is JSON text whose top-level keys the match dump merges into
 * its own, so they must not clash with the keys already there. The fish part is always present,
 * while the button part depends on the display.
 */
#include "match/match_dump_blade_skills.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "fish/blade_skill_aura.h"
#include "fish/fish_behavior.h"
#include "fish/minifish_behavior.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_time_skill_blade.h"

#include <nlohmann/json.hpp>

std::string DumpBladeSkills(const GamePlayManager& driver) {
    nlohmann::ordered_json match = nlohmann::ordered_json::object();
    nlohmann::ordered_json fish = nlohmann::ordered_json::array();
    for (const auto& [id, ref] : driver.PlayerList.Entries()) {
        if (!ref) continue;
        const FishBehavior& f = *ref;
        nlohmann::ordered_json running = nlohmann::ordered_json::array();
        for (const auto& [skill, effect] : f.ListSkillBladeEffect) running.push_back(static_cast<int>(skill));
        // Stays 0 if no child carries an aura component; with several, the last one found is
        // reported.
        int aura = 0;
        for (const auto& child : f.GetObject().Children())
            if (auto* look = child->GetComponent<BladeSkillAura>()) aura = static_cast<int>(look->Showing());
        int companions = 0;
        // An entry counts only while it exists and still names this fish as its parent, so the
        // figure can be lower than the list's length.
        for (const auto& mini : f.ListMiniFish)
            if (mini && mini->parent.Get() == &f) ++companions;
        fish.push_back({{"id", id},
                        {"skill", static_cast<int>(f.skillBlade)},
                        {"running", running},
                        {"aura", aura},
                        {"cooldown", f.isCoolDownSkillBlade},
                        {"companions", companions}});
    }
    match["bladeSkills"] = fish;
    const UIGamePlay* hud = driver.UIGame.Get();
    const UITimeSkillBlade* timer = hud ? hud->timeSkillBlade.Get() : nullptr;
    // A missing display leaves timer null, so the test stops before hud is used. The fish part is
    // returned without "skillButton" in that case.
    if (!timer || !hud->activeSkillBtn) return match.dump();
    // May be null; "usable" is then false, while the other fields are still written.
    const engine::Button* button = hud->activeSkillBtn->GetComponent<engine::Button>();
    match["skillButton"] = {{"shown", hud->activeSkillBtn->ActiveInHierarchy()},
                            {"active", timer->isActive},
                            {"countDown", timer->isCountDown},
                            {"left", timer->curTime.value_or(0.0f)},
                            {"usable", button && button->interactable}};
    return match.dump();
}
