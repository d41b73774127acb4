// The two physical mini games in the whole game, headless, launched as the road
// launches them: the drawn wall stops what charges at it, a fish caught while the
// last piranhas are still solid never swims on and is lost once, a level without
// its objects leaves Skip working, and the shield drop's placement rules and
// spawn intervals.
#include "app/game.h"
#include "app/game_service.h"
#include "../support/headless_game.h"
#include "../support/saved_document_access.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/camera_2d.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/game2/mini2.h"
#include "minigames/game2/mini_game_end_flow.h"
#include "minigames/game3/mini3.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

struct MiniGame {
    fs::path profile = testing_support::FreshProfile("shield_games");
    std::unique_ptr<bladefin::Game> game;
    std::vector<std::string> warnings;

    // A player whose road reached the game (a journey's stored document), sent to
    // it as Play sends them; `level` is the saved mini-game level.
    MiniGame(const std::string& id, int level = 1) {
        engine::Faults::Reset();
        std::string journey = id == "Minigame2_1" ? "minigame2_win" : "minigame3_win";
        fs::copy_file(fs::path(BLADEFIN_SOURCE_DIR) / "tests/journeys" / (journey + ".profile") / "prefs.json",
                      profile / "prefs.json");
        std::ofstream(profile / "settings.json") << R"({"network": false})";
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(profile, 7));
        EXPECT_TRUE(game->Boot());
        auto gui = [] { return GFramework::GUI::GUIManagerBase::instance(); };
        EXPECT_TRUE(FramesUntil([&] { return gui() && gui()->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler); }, 60 * 30));
        if (level != 1) EditDocument(*UserDataService::Instance()).CurrMiniGameLevel = level;
        GameService::Instance()->PlayMiniGame(id);
        engine::Log::SetListener([this](engine::LogLevel l, std::string_view text) {
            if (l == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (l == engine::LogLevel::Error) ADD_FAILURE() << text;
        });
    }
    ~MiniGame() {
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
    void Seconds(double s, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            game->Frame();
            if (each) each();
        }
    }
    // A finger drawn through screen points, a move every 16 pixels.
    void Stroke(std::vector<glm::vec2> points) {
        auto& input = E().Input();
        input.Press(0, points[0]);
        game->Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            glm::vec2 a = points[i - 1], b = points[i];
            int n = std::max(1, static_cast<int>(glm::distance(a, b) / 16));
            for (int k = 1; k <= n; ++k) {
                input.Move(0, a + (b - a) * (static_cast<float>(k) / n));
                game->Frame();
            }
        }
        input.Release(0);
        game->Frame();
    }
    bool Complete(const std::string& id) { return UserDataService::Instance()->IsMiniGameComplete(id); }
};

Mini3Manager* Manager3() { return Mini3Manager::Current(); }

bool In3(Mini3State s) { return Manager3() && Manager3()->CurrentState == s; }

}  // namespace

TEST(ShieldGames, TheDrawnWallStopsPiranhasFiredAtItFasterThanItIsThick) {
    MiniGame g("Minigame3_1");
    ASSERT_TRUE(g.FramesUntil([] { return In3(Mini3State::DrawShape); }, 60 * 10));
    // A wall from ceiling to floor at x = 4 (the camera shows 40 pixels a unit).
    g.Stroke({{800, 90}, {800, 630}});
    auto lines = g.E().FindComponents<Mini3Line>();
    ASSERT_EQ(lines.size(), 1u);
    Mini3Line* line = lines[0];
    EXPECT_GE(line->pointCount, 20);
    // Round joints and a box along every segment: one circle per point.
    int circles = 0, boxes = 0;
    for (auto& c : line->GetObject().Components()) {
        if (dynamic_cast<engine::CircleCollider2D*>(c.get())) ++circles;
        if (dynamic_cast<engine::PolygonCollider2D*>(c.get())) ++boxes;
    }
    EXPECT_EQ(circles, line->pointCount);
    EXPECT_EQ(boxes, line->pointCount - 1);
    EXPECT_EQ(line->GetObject().layer, "Stoper");
    g.Seconds(0.3);  // the wall settles as a dynamic body

    // Three piranhas fired at the wall from its right at 40 units a second, about
    // a wall's thickness (0.5) per physics step and more.
    std::vector<engine::Object*> shots;
    for (const char* name : {"L1_E1", "L1_E2", "L1_E3"}) {
        engine::Object* e = g.E().FindObject(name);
        ASSERT_TRUE(e && e->ActiveInHierarchy());
        shots.push_back(e);
    }
    float y = -4;
    for (engine::Object* e : shots) {
        e->SetWorldPosition({8, y, 0});
        y += 4;
    }
    g.game->Frame();
    for (engine::Object* e : shots) e->GetComponent<engine::Rigidbody2D>()->SetVelocity({-40, 0});
    // The wall is pushed back by the hits (it is a body, not scenery), but each
    // piranha stays on its own side: right of the wall's point at its height.
    engine::Ref<Mini3Line> wall(line);
    auto wallXAt = [&](float y) {
        glm::mat4 m = wall->GetObject().WorldMatrix();
        float best = 1e9f, x = 0;
        for (glm::vec2 p : wall->points) {
            glm::vec4 w = m * glm::vec4(p, 0, 1);
            if (std::abs(w.y - y) < best) {
                best = std::abs(w.y - y);
                x = w.x;
            }
        }
        return x;
    };
    g.Seconds(0.5, [&] {
        ASSERT_TRUE(wall);
        for (engine::Object* e : shots) {
            glm::vec3 p = e->WorldPosition();
            EXPECT_GT(p.x, wallXAt(p.y)) << e->name << " passed the wall";
        }
    });
    EXPECT_FALSE(Manager3()->Player->isDead);
}

TEST(ShieldGames, AFishCaughtWhileThePiranhasAreStillSolidNeverSwimsOnAndIsLostOnce) {
    MiniGame g("Minigame3_1");
    ASSERT_TRUE(g.FramesUntil([] { return In3(Mini3State::DrawShape); }, 60 * 10));
    Mini3Manager* m = Manager3();
    Mini3PlayerControl* fish = m->Player.Get();
    ASSERT_TRUE(fish);
    // The attack ends with the fish alive: the gate starts to open.
    m->UpdateMini3State(Mini3State::Decide);
    ASSERT_FALSE(fish->isDead);
    // A piranha, stopped but still solid for half a second, hits it now.
    engine::Object* e = g.E().FindObject("L1_E2");
    glm::vec3 at = fish->GetObject().WorldPosition();
    e->SetWorldPosition({at.x + 2.2f, at.y, 0});
    g.game->Frame();
    e->GetComponent<engine::Rigidbody2D>()->SetVelocity({-12, 0});
    ASSERT_TRUE(g.FramesUntil([&] { return fish->isDead; }, 20)) << "the piranha touches the fish in the window";
    bool newWave = false;
    float farthest = at.x;
    g.Seconds(14, [&] {
        newWave = newWave || m->CurrentState == Mini3State::CreateBot || m->CurrentState == Mini3State::Win;
        farthest = std::max(farthest, fish->GetObject().WorldPosition().x);
    });
    EXPECT_FALSE(newWave) << "a dead fish reaches no next room";
    EXPECT_LT(farthest, 8) << "the fish stayed in its room (the next is at x 32)";
    EXPECT_EQ(m->CurrentLevelScrt->currentDoor, 1);
    EXPECT_EQ(m->UiControl->losePresented, 1) << "decided twice (the gate, then the death), presented once";
    EXPECT_TRUE(MiniGameEndFlow::PopupOpened(*m->UiControl));
    EXPECT_FALSE(g.Complete("Minigame3_1"));
}

TEST(ShieldGames, ALevelWithoutItsObjectsIsLoggedAndSkipStillLeadsOut) {
    {
        // The saved level names no level object of the scene.
        MiniGame g("Minigame3_1", 5);
        ASSERT_TRUE(g.FramesUntil([] { return Manager3() && Manager3()->UiControl; }, 60 * 10));
        g.Seconds(1);
        EXPECT_FALSE(Manager3()->CurrentLevelScrt);
        EXPECT_TRUE(std::any_of(g.warnings.begin(), g.warnings.end(),
                                [](auto& w) { return w.find("no level object for level 5") != std::string::npos; }));
        Manager3()->UiControl->OnClickSkip();
        Manager3()->UiControl->OnClickSkip();  // a second press grants nothing more
        EXPECT_TRUE(g.Complete("Minigame3_1"));
        EXPECT_EQ(UserDataService::Instance()->userData->listMiniGameComplete.size(), 1u);
        EXPECT_TRUE(MiniGameEndFlow::PopupOpened(*Manager3()->UiControl));
    }
    {
        // A level row naming a wave's piranha that is not in the scene plays no wave.
        MiniGame g("Minigame3_1");
        ASSERT_TRUE(g.FramesUntil([] { return In3(Mini3State::DrawShape); }, 60 * 10));
        engine::Object* holder = g.E().CreateObject("BrokenLevel");
        auto* level = holder->AddComponent<Mini3LevelControl>();
        level->Level = 7;
        level->BotManagerName = "L1_Bots";
        level->Doors = "L1_Gate1 NoSuchGate";
        level->CamPositions = "L1_Room0 L1_Room1 L1_Room2";
        level->Resolve();
        EXPECT_FALSE(level->complete);
        EXPECT_TRUE(std::any_of(g.warnings.begin(), g.warnings.end(),
                                [](auto& w) { return w.find("'NoSuchGate'") != std::string::npos; }));
    }
}

namespace {

MiniGame2Manager* Manager2() { return MiniGame2Manager::Current(); }
bool In2(MiniGame2State s) { return Manager2() && Manager2()->CurSate == s; }

}  // namespace

TEST(ShieldGames, TheRightShieldSnapsOnlyInsideItsSquareAndAWrongOneThatTouchesFallsBack) {
    struct Case {
        int shape;
        glm::vec2 droppedAt;
        glm::vec2 expected;  // where it stands once the attack is prepared
        bool correct;
    };
    // The fish (and the right place) is at (-3, -4.9); the fallback line at y 3,
    // x from -11 to -1.
    const Case cases[] = {
        {2, {-3 + 4, -4.9f + 3.5f}, {-3, -4.9f}, true},   // the arch on the square's edge: snapped
        {2, {-3 + 4.5f, 2}, {1.5f, 2}, true},             // the arch outside: stays (touching nothing)
        {1, {-3, -5.5f}, {-3, 3}, false},                 // the slab on the fish: to the fallback line
        {1, {6, 0}, {6, 0}, false},                       // the slab in open water: stays
        {3, {8, -5.8f}, {-1, 3}, false},                  // the wedge in the sand: fallback, x clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " at " + std::to_string(c.droppedAt.x) + "," +
                     std::to_string(c.droppedAt.y));
        MiniGame g("Minigame2_1");
        ASSERT_TRUE(g.FramesUntil([] { return In2(MiniGame2State::PlayerChoseShape); }, 60 * 10));
        MiniGame2LevelControl* level = Manager2()->LevelSript.Get();
        level->CreateShape(c.shape);
        ASSERT_TRUE(level->SelectedShapeGo);
        engine::Object& shape = level->SelectedShapeGo->GetObject();
        shape.transform.localScale = {2, 2, 1};  // as dragged
        shape.SetWorldPosition({c.droppedAt.x, c.droppedAt.y, 0});
        g.game->Frame();
        Manager2()->UpDateGameState(MiniGame2State::PrepareAttack);
        glm::vec3 p = shape.WorldPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4);
        EXPECT_EQ(level->isCorrectShape, c.correct);
        EXPECT_EQ(level->SelectedShapeGo->rb->bodyType, engine::RigidbodyType2D::Dynamic);
    }
}

TEST(ShieldGames, ExactlyMaxbotBotsComeAtHalvingIntervalsAndALaterDecisionChangesNothing) {
    MiniGame g("Minigame2_1");
    ASSERT_TRUE(g.FramesUntil([] { return In2(MiniGame2State::PlayerChoseShape); }, 60 * 10));
    MiniGame2LevelControl* level = Manager2()->LevelSript.Get();
    const float first = level->TimeBetweenSpawn;
    level->CreateShape(2);
    engine::Object& arch = level->SelectedShapeGo->GetObject();
    arch.transform.localScale = {2, 2, 1};
    arch.SetWorldPosition({-3, -4.9f, 0});
    g.game->Frame();
    Manager2()->UpDateGameState(MiniGame2State::PrepareAttack);
    ASSERT_TRUE(g.FramesUntil([] { return In2(MiniGame2State::EnemyAttack); }, 60 * 4));
    const double start = g.E().Time().time;
    std::vector<double> spawned;
    int seen = 0;
    g.Seconds(4.5, [&] {
        if (level->countBot > seen) {
            seen = level->countBot;
            spawned.push_back(g.E().Time().time - start);
        }
    });
    ASSERT_EQ(spawned.size(), static_cast<std::size_t>(level->Maxbot));
    // At 0, T/2, T/2 + T/4, ... (a frame's slack for each).
    double expected = 0, gap = first;
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        EXPECT_NEAR(spawned[i], expected, 0.02 * (i + 1)) << "bot " << i;
        gap /= 2;
        expected += gap;
    }
    ASSERT_TRUE(g.FramesUntil([] { return In2(MiniGame2State::win); }, 60 * 6)) << "the arch holds for half the attack";
    EXPECT_EQ(Manager2()->UiMiniGame2->winPresented, 1);
    // The fish hit after the win only flashes; a decision asked for again changes nothing.
    Manager2()->UpDateGameState(MiniGame2State::Decide);
    g.Seconds(1);
    EXPECT_TRUE(In2(MiniGame2State::win));
    EXPECT_EQ(Manager2()->UiMiniGame2->winPresented, 1);
    EXPECT_EQ(Manager2()->UiMiniGame2->losePresented, 0);
    EXPECT_TRUE(g.Complete("Minigame2_1"));
}
