#pragma once
// What a fish earns by a kill: the kill itself, the victim's heads and coins, the
// combo step and its points, the growth and the blade level that follow; and the
// points and coins credited by anything else.

class FishBehavior;

class FishScoring {
public:
    explicit FishScoring(FishBehavior& fish) : fish_(fish) {}

    // The combo after a kill made `sinceLastKill` seconds after the previous one: one
    // step up while kills come within `duration`, back to 1 after the top step of
    // `steps` or after a longer pause.
    static int NextCombo(int combo, float sinceLastKill, float duration, int steps);

    // The killer's side of a kill, in its order.
    void CreditKill(FishBehavior& fishKilled);
    void UpdateCombo();
    // At the top combo step the fish gains the one-kill max-combo buff.
    void CheckMaxCombo();
    void UpdatePoint(int point);
    void UpdateCoin(int coin);

private:
    FishBehavior& fish_;
};
