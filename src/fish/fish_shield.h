#pragma once
// A fish's shield: whether it can be caught, the shield time that counts down, the
// touch that uses the shield up, and the shield shown after a revive.

class FishBehavior;

class FishShield {
public:
    explicit FishShield(FishBehavior& fish) : fish_(fish) {}

    // False while the fish has ImmortalForever or shield time left.
    bool CanCatch() const;
    // A when-attacked skill blocks the attacker, or the fish cannot be caught.
    bool CanBlockAttack(FishBehavior& attacker);
    // The shield time is used up unless a break-shield skill keeps it.
    void Break();
    void ActiveRevive();
    // Shows or hides the shield with the invincible look its skills give.
    void Show(bool isActive);
    // The shield time runs out by the frame; at zero the shield is hidden.
    void CountDown(float deltaTime);

private:
    FishBehavior& fish_;
};
