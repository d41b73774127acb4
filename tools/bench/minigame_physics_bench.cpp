// Measures the physics of the two physical mini games in the whole game, headless
// on the virtual clock, at their busiest with no body allowed to sleep. The shield
// drop: the arch dropped on the fish and all six piranhas ramming it. The drawn
// shield: a zigzag wall of about sixty points (a circle per point and a box per
// segment), and every piranha of the level (both waves) charging at once. Each
// frame's fixed steps (the rigid bodies, the overlap world, their contacts and
// triggers, and the games' own fixed updates) are timed by the engine's frame
// profile; prints each game's median and 99th-percentile milliseconds a frame,
// as medians over the runs.
#include "app/game.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/game2/mini2.h"
#include "minigames/game3/mini3.h"
#include "save/user_data_service.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

struct Session {
    fs::path profile;
    std::unique_ptr<bladefin::Game> game;

    Session(const std::string& content, const std::string& id, int run) {
        profile = fs::temp_directory_path() / ("bladefin_minigame_bench_" + std::to_string(::getpid()) + "_" + std::to_string(run));
        fs::remove_all(profile);
        fs::create_directories(profile);
        std::ofstream(profile / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 5})";
        std::ofstream(profile / "settings.json") << R"({"network": false})";
        bladefin::GameOptions o;
        o.profileDir = profile.string();
        o.contentDir = content;
        o.headless = true;
        o.virtualClock = true;
        o.seed = 7 + run;
        game = std::make_unique<bladefin::Game>(o);
        if (!game->Boot()) std::exit(1);
        auto home = [] {
            auto gui = GFramework::GUI::GUIManagerBase::instance();
            return gui && gui->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
        };
        if (!Until(home, 60 * 30)) Fail("home never came");
        auto users = UserDataService::Instance();
        users->SetPendingMiniGame(id, 1);
        users->PassProgressMinigame(id);
        GameService::Instance()->PlayMiniGame(id);
    }
    ~Session() {
        game.reset();
        fs::remove_all(profile);
    }
    static void Fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::exit(1);
    }
    engine::Engine& E() { return game->GetEngine(); }
    bool Until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) game->Frame();
        return done();
    }
    void Stroke(const std::vector<glm::vec2>& points) {
        auto& input = E().Input();
        input.Press(0, points[0]);
        game->Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            glm::vec2 a = points[i - 1], b = points[i];
            int n = std::max(1, static_cast<int>(glm::distance(a, b) / 12));
            for (int k = 1; k <= n; ++k) {
                input.Move(0, a + (b - a) * (static_cast<float>(k) / n));
                game->Frame();
            }
        }
        input.Release(0);
        game->Frame();
    }
    // Every body awake for good, then each frame's fixed steps timed.
    std::vector<double> Measure(double seconds) {
        b2World& world = engine::PhysicsWorld::Get(E()).Bodies();
        world.SetAllowSleeping(false);
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
        std::vector<double> ms;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            game->Frame();
            ms.push_back(engine::FrameProfile::Current().Seconds(engine::FrameProfile::Fixed) * 1000);
        }
        return ms;
    }
    int Bodies() { return engine::PhysicsWorld::Get(E()).Bodies().GetBodyCount(); }
};

struct Figures {
    double median = 0, p99 = 0;
    int bodies = 0, fixtures = 0;
};

int Fixtures(b2World& world) {
    int n = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

Figures ShieldDrop(const std::string& content, int run) {
    Session s(content, "Minigame2_1", run);
    auto in = [](MiniGame2State st) {
        auto* m = MiniGame2Manager::Current();
        return m && m->CurSate == st;
    };
    if (!s.Until([&] { return in(MiniGame2State::PlayerChoseShape); }, 60 * 10)) Session::Fail("the shield drop never began");
    MiniGame2LevelControl* level = MiniGame2Manager::Current()->LevelSript.Get();
    level->CreateShape(2);
    // Picked up by the arch's top and dropped on the fish, as a player does.
    s.Stroke({{760, 84}, {700, 200}, {600, 350}, {520, 402}});
    if (!s.Until([&] { return in(MiniGame2State::EnemyAttack) && level->countBot == level->Maxbot; }, 60 * 8))
        Session::Fail("the piranhas never all came");
    s.Until([] { return false; }, 30);
    Figures f;
    std::vector<double> ms = s.Measure(2.5);
    f.median = Median(ms);
    f.p99 = Percentile(ms, 0.99);
    f.bodies = s.Bodies();
    f.fixtures = Fixtures(engine::PhysicsWorld::Get(s.E()).Bodies());
    return f;
}

Figures DrawnShield(const std::string& content, int run) {
    Session s(content, "Minigame3_1", run);
    auto in = [](Mini3State st) {
        auto* m = Mini3Manager::Current();
        return m && m->CurrentState == st;
    };
    if (!s.Until([&] { return in(Mini3State::DrawShape); }, 60 * 10)) Session::Fail("the drawn shield never began");
    // A zigzag wall from the ceiling to the floor.
    std::vector<glm::vec2> zigzag;
    for (int i = 0; i <= 10; ++i) zigzag.push_back({i % 2 ? 840.0f : 760.0f, 90.0f + i * 54.0f});
    s.Stroke(zigzag);
    if (!s.Until([&] { return in(Mini3State::FishAttack); }, 60 * 5)) Session::Fail("the attack never came");
    // The second wave's piranhas join the first in this room and charge too.
    Mini3BotManager* bots = Mini3Manager::Current()->CurrentLevelScrt->botManager.Get();
    const auto& targets = bots->ListBotInfor[0]->targets;
    float y = 6;
    for (const char* name : {"L1_E4", "L1_E5", "L1_E6", "L1_E7"}) {
        engine::Object* e = s.E().FindObject(name);
        if (!e) Session::Fail("a piranha is missing");
        e->SetWorldPosition({11, y, 0});
        y -= 3.5f;
        auto* bot = e->GetComponent<Mini3BotControl>();
        bot->Init(targets, [e] { e->SetActive(true); });
        bot->ChangeState(Mini3State::FishAttack);
    }
    s.Until([] { return false; }, 20);
    Figures f;
    std::vector<double> ms = s.Measure(3);
    f.median = Median(ms);
    f.p99 = Percentile(ms, 0.99);
    f.bodies = s.Bodies();
    f.fixtures = Fixtures(engine::PhysicsWorld::Get(s.E()).Bodies());
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/content [runs]\n", argv[0]);
        return 2;
    }
    const std::string content = argv[1];
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    for (int game = 2; game <= 3; ++game) {
        std::vector<double> med, p99;
        Figures last;
        for (int r = 0; r < runs; ++r) {
            last = game == 2 ? ShieldDrop(content, r) : DrawnShield(content, r);
            med.push_back(last.median);
            p99.push_back(last.p99);
            std::printf("game %d run %d: physics %.3f ms a frame (median), p99 %.3f ms; %d bodies, %d fixtures, none asleep\n",
                        game, r + 1, last.median, last.p99, last.bodies, last.fixtures);
        }
        std::printf("%s: physics median %.3f ms a frame, p99 %.3f ms, over %d runs\n",
                    game == 2 ? "shield drop" : "drawn shield", Median(med), Median(p99), runs);
    }
    return 0;
}
