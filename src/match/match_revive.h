#pragma once
// The match driver's revives: whether the revive offer is made and at what price
// for a paying player, bringing the player back (by the offer, the revive charm or
// a passive skill), and what comes back with the player. Once the outcome is
// decided a revive is ignored.

class GamePlayManager;

class MatchRevive {
public:
    explicit MatchRevive(GamePlayManager& match) : match_(match) {}

    // The remote switch allows it; in endless runs, within the run's revives.
    bool Offered();
    // Bots pushed away, the player's fish back with its shield, the match on.
    void Revive();
    void ReviveBySkill();
    // The offer's answer: the player's blade effects end, then the revive.
    void Accepted();
    // A paying player's diamond price: 1, then doubled at each offer.
    void NextDiamondPrice();

private:
    // On the relic map the player's blade skill button comes back with a revive.
    void ShowRelicSkillButtonAgain();

    GamePlayManager& match_;
};
