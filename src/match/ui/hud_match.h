#pragma once
// What the head-up display and the match popups ask of the match they sit over:
// its state (and setting it, for the pause), the map's mode, the clean-up before
// going home, the diamond price of a revive, the player's place and killing the
// player's fish. The running match driver answers by default; tests install their
// own.
#include "data/match_enums.h"

class PlayerController;

class HudMatch {
public:
    virtual ~HudMatch() = default;

    // The installed match, else the match driver of the loaded scene, else no
    // match (not running, state Ready: nothing to pause).
    static HudMatch& Current();
    // Installs a match to ask (null goes back to the driver); the caller keeps it
    // alive while installed.
    static void Install(HudMatch* match);

    virtual bool IsRunning() const = 0;
    virtual GameState State() const = 0;
    // Through the driver's state setter (listeners hear the change).
    virtual void SetState(GameState state) = 0;
    virtual MapMode Mode() const = 0;
    virtual void ClearAll() = 0;
    virtual int DiamondPriceForRevive() const = 0;
    // 1 for first; 0 when the match gives none.
    virtual int PlayerRanking() const = 0;
    virtual void KillPlayer() = 0;
    // The player's fish, for the result screens (its heads, coins and body copy).
    virtual PlayerController* ResultPlayer() const { return nullptr; }
    // Seconds the relic blade's skill button cools down after its skill ends.
    virtual float CooldownBladeSkill() const { return 0; }
};
