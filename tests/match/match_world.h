#pragma once
// The gameplay scene's overlays as the game builds them, for the head-up display,
// tutorial and match popup tests: the game's views with the built game's strings and
// the ad facade over local services that have no fill, over a stand-in match that
// records what is asked of it. Pictures are not checked.
#include "../support/game_views_world.h"

#include "match/ui/hud_match.h"

namespace testing_match {

// The match as the overlays see it, set by the test.
struct FakeMatch final : HudMatch {
    bool running = true;
    GameState state = GameState::Playing;
    MapMode mode = MapMode::Default;
    bool cleared = false;
    int price = 1;
    int ranking = 0;
    int kills = 0;

    bool IsRunning() const override { return running; }
    GameState State() const override { return state; }
    void SetState(GameState s) override { state = s; }
    MapMode Mode() const override { return mode; }
    void ClearAll() override { cleared = true; }
    int DiamondPriceForRevive() const override { return price; }
    int PlayerRanking() const override { return ranking; }
    void KillPlayer() override { ++kills; }
    float cooldownBladeSkill = 0;
    float CooldownBladeSkill() const override { return cooldownBladeSkill; }
};

// Stands the fake match in before the views are built and takes it away after
// they are shut down.
struct InstalledMatch {
    FakeMatch match;
    InstalledMatch() { HudMatch::Install(&match); }
    ~InstalledMatch() { HudMatch::Install(nullptr); }
};

inline testing_support::GameViewsWorld::Setup MatchSetup() {
    testing_support::GameViewsWorld::Setup s;
    s.folder = "bladefin_match_ui";
    s.settings.ads = "none";
    s.strings = true;
    s.adsAndAnalytics = true;
    return s;
}

struct MatchWorld : InstalledMatch, testing_support::GameViewsWorld {
    MatchWorld() : GameViewsWorld(MatchSetup()) {}
};

}  // namespace testing_match
