// The playtest's autoplay answers what it sees only with keys: it turns from a
// bigger blade and rushes away when it is close, hunts a weaker fish that swims
// away and rushes in from behind, never charges an equal blade head-on, and lets
// go of every key when the match is not playing.
#include "../fish/bot_world.h"

#include "autoplayer.h"
#include "fish/player_controller.h"

#include <gtest/gtest.h>

using testing_bots::BotWorld;
using testing_bots::BotWorldOptions;

namespace {

// The playtest's view of a bare match: frames, input, and nothing on screen to tap.
class MatchWorld final : public bladefin::PlaytestWorld {
public:
    explicit MatchWorld(BotWorld& w) : w_(w) {}
    engine::Engine& GetEngine() override { return w_.E(); }
    void Step() override { w_.Frames(1); }
    bool QuitRequested() const override { return false; }
    std::vector<std::string> ShownViews() override { return {}; }
    std::vector<bladefin::TappableControl> Tappable() override { return {}; }
    std::vector<std::string> VisibleTexts() override { return {}; }
    bladefin::TappableControl ControlAt(float, float) override { return {}; }
    bool SaveShot(const std::string&, std::string&) override { return false; }
    void Close() override {}

private:
    BotWorld& w_;
};

// A world with no match at all (the home screen, say).
class BareWorld final : public bladefin::PlaytestWorld {
public:
    engine::Engine& GetEngine() override { return *t.engine; }
    void Step() override { t.Frames(1); }
    bool QuitRequested() const override { return false; }
    std::vector<std::string> ShownViews() override { return {}; }
    std::vector<bladefin::TappableControl> Tappable() override { return {}; }
    std::vector<std::string> VisibleTexts() override { return {}; }
    bladefin::TappableControl ControlAt(float, float) override { return {}; }
    bool SaveShot(const std::string&, std::string&) override { return false; }
    void Close() override {}
    testing_support::TestEngine t;
};

struct Arena : BotWorld {
    PlayerController* me = nullptr;
    MatchWorld world{*this};
    bladefin::Autoplayer autoplay{world};

    Arena() : BotWorld(Options()) {
        me = Spawn<PlayerController>("Player", Record("0", "shark"), {-20, 0});
        driver->Player = me;
        driver->AddPlayer("0", engine::Ref<FishBehavior>(me));
        // The match plays for the autoplay, while the fish stand still for the test.
        driver->CurState(GameState::Playing);
    }
    static BotWorldOptions Options() {
        BotWorldOptions o;
        o.wallHalf = 0;
        o.spawner = false;
        return o;
    }
    // A fish at a place, swimming one way, with a blade of a level.
    FishBehavior* Other(glm::vec2 at, glm::vec2 heading, int bladeLevel) {
        std::string id = std::to_string(100 + count++);
        FishBehavior* fish = Spawn(id, Record(id, "nemo"), at);
        fish->Move(heading);
        fish->CurBladeLevel = bladeLevel;
        driver->AddPlayer(id, engine::Ref<FishBehavior>(fish));
        return fish;
    }
    // Lets it look and act for a few frames; what it holds then.
    void Think() {
        for (int i = 0; i < 6; ++i) autoplay.BeforeFrame();
    }
    bool Holds(engine::Key key) { return E().Input().GetKey(key); }
    int count = 0;
};

}  // namespace

TEST(Autoplayer, TurnsFromABiggerBladeAndRushesAwayWhenItIsClose) {
    Arena a;
    a.Other({-16, 0}, {-1, 0}, 2);  // four units to the right, coming at me
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::A));
    EXPECT_FALSE(a.Holds(engine::Key::D));
    EXPECT_TRUE(a.Holds(engine::Key::Space));
}

TEST(Autoplayer, HuntsAWeakerFishFromBehindAndRushesInWhenClose) {
    Arena a;
    a.me->CurBladeLevel = 2;
    FishBehavior* prey = a.Other({-20, 12}, {0, 1}, 1);  // above me, swimming away
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::W));
    EXPECT_FALSE(a.Holds(engine::Key::S));
    EXPECT_FALSE(a.Holds(engine::Key::Space));  // still too far to rush
    prey->TeleportFishToPos({-20, 6});
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::W));
    EXPECT_TRUE(a.Holds(engine::Key::Space));
}

TEST(Autoplayer, NeverChargesAnEqualBladeHeadOnButHuntsAWeakerOne) {
    Arena a;
    a.me->CurBladeLevel = 2;
    a.Other({-20, 14}, {0, -1}, 2);   // above, an equal blade coming my way
    a.Other({-20, -12}, {0, -1}, 1);  // below, a weaker one swimming off
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::S));
    EXPECT_FALSE(a.Holds(engine::Key::W));
}

TEST(Autoplayer, LetsGoOfEveryKeyWhenTheMatchStopsPlaying) {
    Arena a;
    a.Other({-16, 0}, {-1, 0}, 2);
    a.Think();
    ASSERT_TRUE(a.Holds(engine::Key::Space));
    a.driver->CurState(GameState::Pausing);
    a.Think();
    for (engine::Key key : {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D, engine::Key::Space})
        EXPECT_FALSE(a.Holds(key));
}

TEST(Autoplayer, OutsideAMatchItTouchesNothingAndWakesNoManager) {
    BareWorld world;
    {
        bladefin::Autoplayer autoplay(world);
        for (int i = 0; i < 12; ++i) {
            autoplay.BeforeFrame();
            world.Step();
        }
        EXPECT_TRUE(world.GetEngine().Input().Touches().empty());
        EXPECT_EQ(autoplay.Taps(), 0);
    }
    EXPECT_FALSE(world.GetEngine().FindComponent<GamePlayManager>());
    EXPECT_FALSE(world.GetEngine().FindComponent<EnvironmentManager>());
    EXPECT_EQ(world.GetEngine().ObjectCount(), 0u);
}
