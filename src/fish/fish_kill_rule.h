#pragma once
// The kill rule between fish: which blade touches kill (and what a shield or a skill
// holds off), a dart's touch judged the same way, and the victim's death and remains.

namespace engine {
class Collider2D;
class Object;
}  // namespace engine
class FishBehavior;

class FishKillRule {
public:
    explicit FishKillRule(FishBehavior& fish) : fish_(fish) {}

    // This fish's blade met a collider.
    void BladeTouch(engine::Collider2D& other);
    void DartTouch(engine::Collider2D& collision, float& dartCurrentTime);
    // A blade touch on something that is not a living fish: a golden fish is caught.
    void TouchGoldenFish(engine::Object& touched);
    // This fish dies; the killer, when given, is credited first.
    void Die(FishBehavior* killer);
    // The meat and skeleton left where the fish died; then the fish goes back to its pool.
    void ShowRemains();

private:
    FishBehavior& fish_;
};
