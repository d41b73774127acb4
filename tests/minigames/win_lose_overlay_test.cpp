// The win and game-over panels of the later mini games: the win panel shows for
// 2.5 s counted from its latest start, the game-over panel stays, and an inactive
// overlay shows neither.
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "minigames/ui_win_lose_controller.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs a whole engine on a clock moved by hand, so seconds of panel time pass without real
// waiting. Both panels start hidden, so a visible one can only come from a start call.
struct Overlay {
    // The engine owns the clock through the unique_ptr, and this raw pointer stays only to advance
    // it. It must be declared above e, whose initializer reads it.
    engine::VirtualRealClock* clock = new engine::VirtualRealClock;
    engine::Engine e{std::unique_ptr<engine::RealClock>(clock)};
    engine::Object* root = nullptr;
    engine::Object* win = nullptr;
    engine::Object* over = nullptr;
    UI_Win_Lose_Controller* panels = nullptr;

    Overlay() {
        root = e.CreateObject("Overlay");
        win = e.CreateObject("WinGo", root);
        over = e.CreateObject("GameOverGo", root);
        win->SetActive(false);
        over->SetActive(false);
        panels = root->AddComponent<UI_Win_Lose_Controller>();
        panels->WinGo = win;
        panels->GameOverGo = over;
        Seconds(0.1);
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.7 s gives 42 frames even if the product lands
        // just under 42.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock->Advance(1.0 / 60);
            e.Frame();
        }
    }
};

}  // namespace

TEST(WinLoseOverlay, TheWinPanelShowsForItsTimeFromTheLatestStart) {
    Overlay o;
    o.panels->StarWinEffect();
    EXPECT_TRUE(o.win->ActiveSelf());
    o.Seconds(2);
    o.panels->StarWinEffect();
    o.Seconds(2);
    // This is 4 s after the first start but 2 s after the second, so a timer left from the first
    // would have hidden the panel by now.
    EXPECT_TRUE(o.win->ActiveSelf()) << "the second start counts its own 2.5 s";
    // Brings the second start to 2.7 s, just past its 2.5 s.
    o.Seconds(0.7);
    EXPECT_FALSE(o.win->ActiveSelf());
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(WinLoseOverlay, TheGameOverPanelStaysAndAnInactiveOverlayShowsNothing) {
    Overlay o;
    o.panels->StarGameOverEffect();
    o.Seconds(5);
    EXPECT_TRUE(o.over->ActiveSelf());

    Overlay idle;
    idle.root->SetActive(false);
    idle.panels->StarWinEffect();
    idle.panels->StarGameOverEffect();
    idle.Seconds(1);
    EXPECT_FALSE(idle.win->ActiveSelf());
    EXPECT_FALSE(idle.over->ActiveSelf());
    EXPECT_EQ(engine::Faults::Count(), 0);
}
