/*
 * Chooses which match answers the display: the installed one, then the driver, then a fixed
 * stand-by that ignores commands. Callers therefore get a usable reference even with no match
 * loaded.
 */
#include "match/ui/hud_match.h"

namespace {

// No match: nothing runs, nothing changes.
class NoMatch final : public HudMatch {
public:
    bool IsRunning() const override { return false; }
    GameState State() const override { return GameState::Ready; }
    void SetState(GameState) override {}
    MapMode Mode() const override { return MapMode::Default; }
    void ClearAll() override {}
    int DiamondPriceForRevive() const override { return 1; }
    int PlayerRanking() const override { return 0; }
    void KillPlayer() override {}
};

HudMatch* installed = nullptr;

}  // namespace

HudMatch* DriverHudMatch();

// The choice is made afresh at each call, so it follows installs and scene changes.
HudMatch& HudMatch::Current() {
    if (installed) return *installed;
    if (HudMatch* driver = DriverHudMatch()) return *driver;
    static NoMatch none;
    return none;
}

void HudMatch::Install(HudMatch* match) { installed = match; }
