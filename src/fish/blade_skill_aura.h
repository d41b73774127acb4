#pragma once
// The look of a running relic blade skill on its fish: a ring of the skill's own
// colours that turns and breathes around the fish while the skill runs, and the
// demon strike's shock ring that sweeps out to the strike's reach. Cosmetic only.
#include "data/skill_enum.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class BladeSkillAura : public engine::Component {
public:
    // The picture of each skill's aura ("fx_bladeskill/..."); empty for none.
    static const char* AuraPicture(SkillsBladeEnum skill);

    void Show(SkillsBladeEnum skill);
    void Hide();
    // The shock ring, out to radius world units.
    void Strike(float radius);

    // What shows now (for the dump and the tests).
    SkillsBladeEnum Showing() const { return showing_; }
    bool Striking() const { return strikeLeft_ > 0; }

    void Update() override;

private:
    void Build();

    engine::Ref<engine::Object> aura_, strike_;
    engine::Ref<engine::SpriteRenderer> auraSprite_, strikeSprite_;
    SkillsBladeEnum showing_ = SkillsBladeEnum::None;
    float age_ = 0;
    float strikeLeft_ = 0, strikeRadius_ = 0;
};
