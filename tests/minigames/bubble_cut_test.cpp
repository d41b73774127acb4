// The bubble cut in the whole game, headless, launched as the road launches it:
// a level cut sorts above from below, a bubble being split takes no second cut,
// a release without its press cuts nothing, the fish and its opponent take each
// other as targets and a tie loses, and a level without its objects leaves Skip
// working.
#include "app/game.h"
#include "app/game_service.h"
#include "../support/headless_game.h"
#include "../support/saved_document_access.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/world/camera_2d.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "minigames/game8/mini8.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

Mini8Manager* M() { return Mini8Manager::Current(); }
bool In(Mini8State s) { return M() && M()->CurrentState == s && M()->CurenLevelScript; }

struct BubbleCut {
    fs::path profile = testing_support::FreshProfile("bubble_cut");
    std::unique_ptr<bladefin::Game> game;
    std::vector<std::string> warnings;

    // A player whose road reached the bubble cut (a journey's stored document),
    // past its tutorial, sent to it as Play sends them.
    explicit BubbleCut(int level = 1) {
        engine::Faults::Reset();
        fs::copy_file(fs::path(BLADEFIN_SOURCE_DIR) / "tests/journeys/minigame8_win.profile/prefs.json", profile / "prefs.json");
        std::ofstream(profile / "settings.json") << R"({"network": false})";
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(profile, 7));
        EXPECT_TRUE(game->Boot());
        auto gui = [] { return GFramework::GUI::GUIManagerBase::instance(); };
        EXPECT_TRUE(FramesUntil([&] { return gui() && gui()->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler); }, 60 * 30));
        if (level != 1) EditDocument(*UserDataService::Instance()).CurrMiniGameLevel = level;
        GameService::Instance()->IsfinishMinigame8Tutorial(true);
        GameService::Instance()->PlayMiniGame("Minigame8_1");
        engine::Log::SetListener([this](engine::LogLevel l, std::string_view text) {
            if (l == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (l == engine::LogLevel::Error) ADD_FAILURE() << text;
        });
    }
    ~BubbleCut() {
        engine::Log::SetListener({});
        game.reset();
        EXPECT_EQ(engine::Faults::Count(), 0);
        fs::remove_all(profile);
    }
    engine::Engine& E() { return game->GetEngine(); }
    template <class F> bool FramesUntil(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) game->Frame();
        return done();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) game->Frame();
    }
    glm::vec2 Screen(glm::vec2 world) { return M()->InputManager->Cam8->WorldToScreen(world); }
    // A finger drawn in a straight line between two world points.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        auto& input = E().Input();
        glm::vec2 a = Screen(from), b = Screen(to);
        input.Press(0, a);
        game->Frame();
        for (int k = 1; k <= 12; ++k) {
            input.Move(0, a + (b - a) * (k / 12.0f));
            game->Frame();
        }
        input.Release(0);
        game->Frame();
    }
    Mini8Bubble* BubbleNamed(const std::string& name) {
        engine::Object* o = E().FindObject(name);
        return o ? o->GetComponent<Mini8Bubble>() : nullptr;
    }
    // Stage one ready for its cut, the camera settled.
    void ReadyToCut() {
        ASSERT_TRUE(FramesUntil([] { return In(Mini8State::DrawCut); }, 60 * 10));
        Seconds(1.6);
    }
};

}  // namespace

TEST(BubbleCut, TheSideOfACutIsReadFromTheWholeOffset) {
    struct Case {
        glm::vec2 left, right, point;
        bool upper;
    };
    // The quarter turn of the cut's direction points to the upper side.
    const Case cases[] = {
        {{-5, 0}, {5, 0}, {0, 1}, true},     // a level cut: above
        {{-5, 0}, {5, 0}, {0, -1}, false},   // and below
        {{-5, 0}, {5, 0}, {3, 0.1f}, true},  // just above, far along the cut
        {{-5, 0.5f}, {5, 0.5f}, {-4, 0}, false},
        {{0, 5}, {0, -5}, {1, 0}, true},     // downward: the quarter turn points right
        {{0, 5}, {0, -5}, {-1, 0}, false},
        {{-3, -3}, {3, 3}, {-1, 1}, true},   // a rising diagonal: above-left
        {{-3, -3}, {3, 3}, {1, -1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mini8::IsOnUpperSide(c.left, c.right, c.point), c.upper)
            << "cut " << c.left.x << "," << c.left.y << " to " << c.right.x << "," << c.right.y << " point " << c.point.x
            << "," << c.point.y;
}

TEST(BubbleCut, ALevelSwipeSplitsTheBubbleAboveFromBelow) {
    BubbleCut g;
    g.ReadyToCut();
    Mini8Bubble* main = g.BubbleNamed("L1_Bubble1");
    ASSERT_TRUE(main);
    // The fish is at y 1.5; its shell at -2.2 and the piranha at 0 lie below.
    g.Swipe({-7, 0.8f}, {7, 0.8f});
    ASSERT_TRUE(g.FramesUntil([&] { return main->isMainBubble && !main->isSplitting; }, 60));
    ASSERT_EQ(main->GroupOb_1.size(), 1u);
    EXPECT_EQ(main->GroupOb_1[0].Get(), &M()->CurenLevelScript->Player->GetObject());
    EXPECT_EQ(main->GroupOb_2.size(), 2u);
    EXPECT_FLOAT_EQ(main->SubBubble1->GetObject().transform.localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(main->SubBubble2->GetObject().transform.localScale.x, 1.1f);
    EXPECT_EQ(main->SubBubble2->ListBuff.size(), 1u);
    EXPECT_EQ(main->SubBubble2->ListEnemy.size(), 1u);
    // Alone in its bubble the fish eats nothing, meets no one and swims on.
    ASSERT_TRUE(g.FramesUntil([] { return M()->countDraw == 2; }, 60 * 20));
    EXPECT_FALSE(M()->CurenLevelScript->Player->isDead);
    EXPECT_EQ(M()->CurenLevelScript->Player->currentPoint, 10);
}

TEST(BubbleCut, ABubbleBeingSplitTakesNoSecondCutAndASwipeWaitsForIt) {
    BubbleCut g;
    g.ReadyToCut();
    Mini8Bubble* main = g.BubbleNamed("L1_Bubble1");
    Mini8BaldeManager* drawer = M()->LineDrawer.Get();
    int completions = 0;
    glm::vec2 top(0.3f, 7), bottom(0.3f, -7);
    main->Split({0.3f, 5.5f}, {0.3f, -5.5f}, top, bottom, [&] { ++completions; });
    ASSERT_TRUE(main->isSplitting);
    // A second cut of the same bubble during its wait changes nothing.
    main->Split({-5.5f, 0.5f}, {5.5f, 0.5f}, {-7, 0.5f}, {7, 0.5f}, [&] { ++completions; });
    // And so does a swipe begun while a split from the drawer is pending.
    drawer->isWaitingSplit = true;
    g.Swipe({-7, -1}, {7, -1});
    EXPECT_EQ(drawer->countedSwipes, 0);
    EXPECT_FALSE(drawer->isDrawing);
    drawer->isWaitingSplit = false;
    ASSERT_TRUE(g.FramesUntil([&] { return !main->isSplitting; }, 60));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(main->SubBubble1->ListEnemy.size() + main->SubBubble2->ListEnemy.size(), 1u);
    EXPECT_EQ(main->SubBubble1->ListBuff.size() + main->SubBubble2->ListBuff.size(), 1u);
    EXPECT_EQ(main->GroupOb_1.size() + main->GroupOb_2.size(), 3u);
}

TEST(BubbleCut, OnlyABegunSwipeEndsInACut) {
    BubbleCut g;
    g.ReadyToCut();
    Mini8BaldeManager* drawer = M()->LineDrawer.Get();
    // A press made while cutting is closed (the tutorial flag unset) ...
    GameService::Instance()->IsfinishMinigame8Tutorial(false);
    auto& input = g.E().Input();
    input.Press(0, g.Screen({-7, 7}));
    g.game->Frame();
    GameService::Instance()->IsfinishMinigame8Tutorial(true);
    // ... and released once it opens, far away, begins and ends nothing.
    input.Move(0, g.Screen({7, -7}));
    g.game->Frame();
    input.Release(0);
    g.game->Frame();
    drawer->EndDraw();  // a stray end with no swipe begun
    EXPECT_EQ(drawer->countedSwipes, 0);
    EXPECT_EQ(drawer->ignoredSwipes, 0);
    EXPECT_EQ(M()->CurenLevelScript->currentLineCount, 0);
    EXPECT_TRUE(In(Mini8State::DrawCut));
}

TEST(BubbleCut, TheFishMeetsItsOpponentAndOnlyMorePointsWin) {
    struct Case {
        int enemyPoints;  // the fish has 20 once it has eaten its shell
        bool fishDies;
    };
    for (Case c : {Case{19, false}, Case{20, true}, Case{25, true}}) {
        SCOPED_TRACE(c.enemyPoints);
        BubbleCut g;
        g.ReadyToCut();
        auto* enemy = g.E().FindObject("L1_Enemy1")->GetComponent<Mini8BotControler>();
        enemy->currentPoint = c.enemyPoints;
        Mini8PlayerControl* fish = M()->CurenLevelScript->Player.Get();
        // A swipe through open water costs the stage's only cut: the whole bubble resolves.
        g.Swipe({9, 7}, {9, -7});
        EXPECT_EQ(M()->LineDrawer->lastResult, "nothing");
        ASSERT_TRUE(g.FramesUntil([] { return M()->CurrentState == Mini8State::Check; }, 60));
        ASSERT_TRUE(g.FramesUntil([&] { return static_cast<bool>(enemy->player); }, 60 * 8));
        EXPECT_EQ(fish->taget.Get(), &enemy->GetObject()) << "the fish swims at its opponent";
        EXPECT_EQ(enemy->taget.Get(), &fish->GetObject());
        EXPECT_EQ(fish->currentPoint, 20);
        ASSERT_TRUE(g.FramesUntil([] { return M()->CurrentState != Mini8State::Check; }, 60 * 10));
        EXPECT_EQ(fish->isDead, c.fishDies);
        if (c.fishDies) {
            EXPECT_EQ(M()->CurrentState, Mini8State::Lose);
            EXPECT_EQ(enemy->currentPoint, c.enemyPoints + 20);
            g.Seconds(3);
            EXPECT_EQ(M()->UiControl->losePresented, 1);
            EXPECT_TRUE(MiniGameEndFlow::PopupOpened(*M()->UiControl));
            EXPECT_FALSE(UserDataService::Instance()->IsMiniGameComplete("Minigame8_1"));
        } else {
            EXPECT_EQ(fish->currentPoint, 20 + c.enemyPoints);
            EXPECT_FALSE(M()->CurenLevelScript->isBossDead) << "an ordinary enemy is no boss";
        }
    }
}

TEST(BubbleCut, ALevelWithoutItsObjectsIsLoggedAndSkipStillLeadsOut) {
    BubbleCut g(5);
    ASSERT_TRUE(g.FramesUntil([] { return M() && M()->UiControl; }, 60 * 10));
    g.Seconds(1);
    EXPECT_FALSE(M()->CurenLevelScript);
    EXPECT_TRUE(std::any_of(g.warnings.begin(), g.warnings.end(),
                            [](auto& w) { return w.find("no playable level object for level 5") != std::string::npos; }));
    M()->UiControl->OnClickSkip();
    M()->UiControl->OnClickSkip();  // a second press grants nothing more
    EXPECT_TRUE(UserDataService::Instance()->IsMiniGameComplete("Minigame8_1"));
    EXPECT_EQ(UserDataService::Instance()->userData->listMiniGameComplete.size(), 1u);
    EXPECT_TRUE(MiniGameEndFlow::PopupOpened(*M()->UiControl));
}

TEST(BubbleCut, TheDottedLineReusesItsDotsAndAShortSwipeShowsOne) {
    BubbleCut g;
    g.ReadyToCut();
    Mini8DottedLine* line = g.E().FindComponent<Mini8DottedLine>();
    ASSERT_TRUE(line && line->DotPools);
    line->DrawDottedLine({-3, 0}, {3, 0});
    std::size_t shown = line->dots.size();
    EXPECT_EQ(shown, static_cast<std::size_t>(std::ceil(6 / line->Delta)));
    int made = line->DotPools->created;
    line->DestroyAllDots();
    EXPECT_TRUE(line->dots.empty());
    EXPECT_FALSE(line->HeadLine->ActiveSelf());
    line->DrawDottedLine({-3, 1}, {3, 1});
    EXPECT_EQ(line->dots.size(), shown);
    EXPECT_EQ(line->DotPools->created, made) << "returned dots are taken again before new ones are made";
    line->DrawDottedLine({0, 0}, {line->Delta / 2, 0});
    EXPECT_EQ(line->dots.size(), 1u);
    EXPECT_TRUE(line->HeadLine->ActiveSelf() && line->EndLine->ActiveSelf());
    line->DestroyAllDots();
}

TEST(BubbleCut, TheHintComesOnlyInTheSecondStageAndNotAfterAPress) {
    for (bool press : {false, true}) {
        SCOPED_TRACE(press);
        BubbleCut g;
        g.ReadyToCut();
        g.Seconds(M()->TimeDelay + 1);
        EXPECT_FALSE(M()->TutorialControl->isMidGameShowing) << "not in the first stage";
        g.Swipe({0.3f, 7}, {0.3f, -7});
        ASSERT_TRUE(g.FramesUntil([] { return M()->countDraw == 2; }, 60 * 20));
        if (press) {
            g.E().Input().Press(0, {20, 700});
            g.game->Frame();
            g.E().Input().Release(0);
            g.game->Frame();
        }
        g.Seconds(M()->TimeDelay + 0.5);
        EXPECT_EQ(M()->TutorialControl->isMidGameShowing, !press);
        if (!press) {
            // The next swipe's start puts it away. This one only grazes the
            // bubble's edge (radius 6 about x 24): refused, and it costs the cut.
            g.Swipe({30, 7}, {30, -7});
            EXPECT_FALSE(M()->TutorialControl->isMidGameShowing);
            g.Seconds(0.2);
            EXPECT_EQ(M()->LineDrawer->countedSwipes, 2);
            EXPECT_FALSE(g.BubbleNamed("L1_Bubble2")->isMainBubble);
        }
    }
}
