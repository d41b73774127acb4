#pragma once
// The sign that a skill acted: a badge with the skill's picture pops over the fish
// and fades as it rises, and the skill's kind of sound plays when the fish is the
// player's or on screen. The badges are pooled ("skillCue"); a fish shows the same
// skill again only after a short rest, so the rush skills that spawn every half
// second do not bury the fish in badges. Every firing is counted on the fish for the
// match dump, shown or not.
#include "data/skill_enum.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string_view>

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine
class FishBehavior;

namespace FishSkillCue {

// A skill of this fish acted.
void Fired(FishBehavior& fish, SkillEnum skill);
// Another fish's skill object (under that skill's number) reached this fish.
void Hit(FishBehavior& fish, SkillEnum skill);

// The picture, badge and sound of a skill, as the cue shows it.
struct Look {
    std::string_view glyph;  // "skillfx/<picture>"
    std::string_view badge;  // "skillfx/b_<moment>"
    int level;               // companion level pips, 0 for none
    std::string_view sound;
};
Look LookOf(SkillEnum skill);
// The badge drawn for a fish hit by another fish's skill object.
Look HitLookOf(SkillEnum skill);

// The pooled badge object.
engine::Object* Build(engine::Object* parent);

}  // namespace FishSkillCue

// One badge's life: follows its fish, pops, rises and fades, then goes back to its pool.
class SkillCueBadge : public engine::Component {
public:
    void Show(FishBehavior& fish, const FishSkillCue::Look& look, int slot);
    void Update() override;

    engine::Ref<engine::SpriteRenderer> badge, glyph, pips;

private:
    engine::Ref<FishBehavior> fish_;
    float age_ = 0;
    float side_ = 0;
};
