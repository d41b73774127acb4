/*
 * Each frame this turns the owner's blade-skill flags into the glow's visibility and a single
 * start of the sparks. Outside relic maps, and behind the result and home views, Update shows the
 * glow and stops there. Otherwise it looks the owner up again and runs both rules, and a rule
 * whose owner is absent returns at once. Both rules share isShowPartical, which holds back a
 * second start until the skill has gone inactive.
 */
#include "fish/check_active_glow_blade.h"

#include "data/blade_data.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "fish/fish_body.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

namespace {

// The search begins at the parent, so a component on the object itself is not found; the nearest
// ancestor wins.
template <class T> T* InParents(engine::Object& from) {
    for (engine::Object* o = from.Parent(); o; o = o->Parent())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

// The head-up display's skill timer tells; without one (a preview, a test's match)
// the player's own skill flags stand for it.
CheckActiveGlowBlade::PlayerSkillView CheckActiveGlowBlade::PlayerSkill(const PlayerController& fish) {
    PlayerSkillView view;
    if (FishMatch::Current().PlayerSkillTimer(view.isActive, view.isCountDown)) return view;
    return {fish.isActiveSkillBlade, fish.isCoolDownSkillBlade};
}

bool CheckActiveGlowBlade::ResultOrHomeShown() {
    using GFramework::GUI::GUIManagerBase;
    using GFramework::GUI::GUIName;
    if (!engine::Engine::HasCurrent()) return false;
    auto gui = GUIManagerBase::instance();
    return gui && (gui->IsShowed(GUIName::GUI_EndGameV2Handler) || gui->IsShowed(GUIName::GUI_ChoseFishHandler) ||
                   gui->IsShowed(GUIName::GUI_EndGameEndlessHandler));
}

void CheckActiveGlowBlade::FindOwners() {
    bot = InParents<BotController>(GetObject());
    // A bot takes precedence and clears player, which keeps at most one of the two set.
    player = bot ? nullptr : InParents<PlayerController>(GetObject());
}

void CheckActiveGlowBlade::OnFirstFrame() {
    FindOwners();
    if (bot) {
        if (bot->isCoolDownSkillBlade) ShowGlow(false);
    } else if (player && PlayerSkill(*player).isCountDown) {
        ShowGlow(false);
    }
}

void CheckActiveGlowBlade::Update() {
    // This returns before the rules, so isShowPartical and any running sparks stay as they were.
    if (FishMatch::Current().Mode() != MapMode::Relic || ResultOrHomeShown()) {
        ShowGlow(true);
        return;
    }
    FindOwners();
    BotRule();
    PlayerRule();
}

void CheckActiveGlowBlade::BotRule() {
    BotController* fish = bot.Get();
    if (!fish) return;
    // Inactive and cooling down hides the glow; inactive and ready shows it. Active while cooling
    // down matches neither branch and changes nothing.
    if (!fish->isActiveSkillBlade) {
        ShowGlow(!fish->isCoolDownSkillBlade);
        ClearParticle();
        isShowPartical = false;
    } else if (!fish->isCoolDownSkillBlade && !isShowPartical) {
        ShowGlow(true);
        StartParticle(*fish);
        isShowPartical = true;
    }
}

void CheckActiveGlowBlade::PlayerRule() {
    PlayerController* fish = player.Get();
    if (!fish) return;
    PlayerSkillView skill = PlayerSkill(*fish);
    // Active with the countdown running falls through both branches, leaving glow and sparks as
    // they are.
    if (skill.isActive && !skill.isCountDown) {
        if (isShowPartical) return;
        ShowGlow(true);
        StartParticle(*fish);
        isShowPartical = true;
    } else if (!skill.isActive) {
        ShowGlow(!skill.isCountDown);
        ClearParticle();
        isShowPartical = false;
    }
}

void CheckActiveGlowBlade::ShowGlow(bool shown) {
    // Comparing first keeps SetActive from being called every frame, since the rules ask for the
    // same state repeatedly.
    if (engine::Object* glow = glowBlade.Get(); glow && glow->ActiveSelf() != shown) glow->SetActive(shown);
}

void CheckActiveGlowBlade::ClearParticle() {
    if (engine::ParticleSystem* p = particle.Get()) p->Clear();
}

void CheckActiveGlowBlade::StartParticle(FishBehavior& fish) {
    engine::ParticleSystem* p = particle.Get();
    if (!p) return;
    const BladeData& blade = fish.Data.BladeData;
    bool activeSkill = blade.skillInfo && blade.skillInfo->skill != SkillsBladeEnum::None;
    FishBody* body = fish.fishRenderer ? fish.fishRenderer->fishBody.Get() : nullptr;
    engine::Object* holder = p->GetObject().Parent();
    // The demon blade's flames rise from the whole body, not from the blade.
    if (blade.Id == "demon" && activeSkill && body && holder) {
        holder->SetWorldPosition(body->GetObject().WorldPosition());
        float bodyScale = body->GetObject().transform.localScale.x;
        if (bodyScale != 0) holder->transform.localScale /= bodyScale;
    }
    // Clearing first drops sparks left from an earlier run, so each activation starts empty.
    p->Clear();
    p->Play();
}
