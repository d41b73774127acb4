#pragma once
// A companion of the relic-skill blade models: on relic maps it shows the blade's
// glow and starts its skill sparks by the state of the owner's active blade skill;
// everywhere else, and behind the result and home views, the glow just shows.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine
class BotController;
class FishBehavior;
class PlayerController;

class CheckActiveGlowBlade : public engine::Component {
public:
    engine::Ref<engine::Object> glowBlade;
    // May be absent.
    engine::Ref<engine::ParticleSystem> particle;
    // The fish found among the blade's parents; at most one of them is set.
    engine::Ref<BotController> bot;
    engine::Ref<PlayerController> player;
    // The sparks have started for the current activation.
    bool isShowPartical = false;

    // The player's skill as the head-up display's cooldown button shows it.
    struct PlayerSkillView {
        bool isActive = false;
        bool isCountDown = false;
    };

    void OnFirstFrame() override;
    void Update() override;

private:
    void FindOwners();
    void BotRule();
    void PlayerRule();
    static PlayerSkillView PlayerSkill(const PlayerController& fish);
    static bool ResultOrHomeShown();
    void ShowGlow(bool shown);
    void ClearParticle();
    void StartParticle(FishBehavior& fish);
};
