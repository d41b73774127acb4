// The playtest's autoplay answers what it sees only with keys and taps: it turns
// from a blade that outreaches it and rushes away when it is close, hunts a fish
// its own blade outreaches and rushes in to finish, never charges an equal blade
// head-on, goes round a wall for prey behind it, takes a revive offer once and
// skips the next, and lets go of every key when the match is not playing. A blade
// coming at it is dangerous from any side;
// a fish crossing its way side-on is struck before it can turn.
#include "../fish/bot_world.h"

#include "autoplayer.h"
#include "fish/player_controller.h"

#include <gtest/gtest.h>

using testing_bots::BotWorld;
using testing_bots::BotWorldOptions;
using testing_fish::Face;

namespace {

// The playtest's view of a bare match: frames, input, and whatever popup the
// test puts on screen.
class MatchWorld final : public bladefin::PlaytestWorld {
public:
    explicit MatchWorld(BotWorld& w) : w_(w) {}
    engine::Engine& GetEngine() override { return w_.E(); }
    void Step() override { w_.Frames(1); }
    bool QuitRequested() const override { return false; }
    std::vector<std::string> ShownViews() override { return shown; }
    std::vector<bladefin::TappableControl> Tappable() override { return controls; }
    std::vector<std::string> VisibleTexts() override { return {}; }
    bladefin::TappableControl ControlAt(float x, float y) override {
        for (const auto& c : controls)
            if (c.x == x && c.y == y) return c;
        return {};
    }
    bool SaveShot(const std::string&, std::string&) override { return false; }
    void Close() override {}

    std::vector<std::string> shown;
    std::vector<bladefin::TappableControl> controls;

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

// Angles of Face: 0 up, 90 left, 180 down, 270 right.
constexpr float kUp = 0, kLeft = 90, kDown = 180, kRight = 270;

struct Arena : BotWorld {
    PlayerController* me = nullptr;
    MatchWorld world{*this};
    bladefin::Autoplayer autoplay{world};

    explicit Arena(float wallHalf = 0, glm::vec2 at = {-20, 0}) : BotWorld(Options(wallHalf)) {
        me = Spawn<PlayerController>("Player", Record("0", "shark"), at);
        Face(*me, kRight);
        driver->Player = me;
        driver->AddPlayer("0", engine::Ref<FishBehavior>(me));
        // The match plays for the autoplay, while the fish stand still for the test.
        driver->CurState(GameState::Playing);
    }
    static BotWorldOptions Options(float wallHalf) {
        BotWorldOptions o;
        o.wallHalf = wallHalf;
        o.spawner = false;
        return o;
    }
    // A fish at a place, facing and swimming one way, with a blade of a level.
    FishBehavior* Other(glm::vec2 at, float angle, int bladeLevel) {
        std::string id = std::to_string(100 + count++);
        FishBehavior* fish = Spawn(id, Record(id, "nemo"), at);
        if (bladeLevel != 1) {
            fish->CurBladeLevel = bladeLevel;
            fish->fishRenderer->CreateBlade(fish->Data.BladeData.AssetId, bladeLevel, false);
        }
        float radians = glm::radians(angle);
        fish->Move({-std::sin(radians), std::cos(radians)});
        Face(*fish, angle);
        driver->AddPlayer(id, engine::Ref<FishBehavior>(fish));
        return fish;
    }
    void MyBlade(int level) {
        me->CurBladeLevel = level;
        me->fishRenderer->CreateBlade(me->Data.BladeData.AssetId, level, false);
        Face(*me, kRight);
    }
    // Lets it look and act for a few frames; what it holds then.
    void Think() {
        for (int i = 0; i < 6; ++i) autoplay.BeforeFrame();
    }
    bool Holds(engine::Key key) { return E().Input().GetKey(key); }
    int count = 0;
};

}  // namespace

TEST(Autoplayer, TurnsFromABladeThatOutreachesItAndRushesAwayWhenItIsClose) {
    Arena a;
    a.Other({-14, 0}, kLeft, 3);  // six units to the right, a long blade coming at me
    a.Think();
    // Away, to the side or back, never on towards it; and fast.
    EXPECT_FALSE(a.Holds(engine::Key::D));
    EXPECT_TRUE(a.Holds(engine::Key::A) || a.Holds(engine::Key::W) || a.Holds(engine::Key::S));
    EXPECT_TRUE(a.Holds(engine::Key::Space));
}

TEST(Autoplayer, KeepsClearOfTheBossEvenWithTheLongerBlade) {
    Arena a;
    a.MyBlade(3);
    FishBehavior* boss = a.Other({-13, 0}, kUp, 1);  // seven units to the right, looking away
    boss->Data.IsBoss = true;
    a.Think();
    EXPECT_FALSE(a.Holds(engine::Key::D));
}

TEST(Autoplayer, HuntsAFishItOutreachesAndRushesInWhenClose) {
    Arena a;
    a.MyBlade(3);
    FishBehavior* prey = a.Other({-20, 14}, kUp, 1);  // above me, swimming away
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::W));
    EXPECT_FALSE(a.Holds(engine::Key::S));
    EXPECT_FALSE(a.Holds(engine::Key::Space));  // still too far to rush
    prey->TeleportFishToPos({-20, 6});
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::W));
    EXPECT_TRUE(a.Holds(engine::Key::Space));
}

TEST(Autoplayer, NeverChargesAnEqualBladeHeadOnButHuntsOneSwimmingAway) {
    Arena a;
    a.Other({-20, 12}, kDown, 1);  // above, an equal blade coming my way
    a.Other({-20, -12}, kDown, 1);  // below, an equal one swimming off
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::S));
    EXPECT_FALSE(a.Holds(engine::Key::W));
}

// A blade facing me is as dangerous from any side: whichever way it comes from,
// close by, I move off it, never on towards it.
TEST(Autoplayer, NeverClosesOnAnEqualBladeComingAtItFromAnySide) {
    struct Case {
        const char* what;
        glm::vec2 at;
        float angle;
    };
    for (const Case& c : {Case{"from above", {-20, 5}, kDown}, Case{"from behind", {-25, 0}, kRight},
                          Case{"from below ahead", {-16, -4}, 45}}) {
        SCOPED_TRACE(c.what);
        Arena a;
        a.Other(c.at, c.angle, 1);
        a.Think();
        glm::vec2 held(float(a.Holds(engine::Key::D)) - float(a.Holds(engine::Key::A)),
                       float(a.Holds(engine::Key::W)) - float(a.Holds(engine::Key::S)));
        EXPECT_GT(glm::length(held), 0.0f);
        EXPECT_LE(glm::dot(held, c.at - glm::vec2(-20, 0)), 0.0f);
    }
}

TEST(Autoplayer, DoesNotTrustABladeOnlyALittleLongerFaceToFace) {
    Arena a;
    // A smaller fish coming straight at me: its blade is a little shorter than
    // mine, too little to be sure of from here.
    FishBehavior* small = a.Other({-14.5f, 0}, kLeft, 1);
    small->GetObject().transform.localScale = {0.9f, 0.9f, 1};
    a.Think();
    EXPECT_FALSE(a.Holds(engine::Key::D));
}

TEST(Autoplayer, StrikesTheFlankOfAnEqualBladeCrossingInFrontOfIt) {
    Arena a;
    // Right in front, swimming across my way: its blade points off, mine at its side.
    a.Other({-16, 0}, kUp, 1);
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::D));
    EXPECT_FALSE(a.Holds(engine::Key::A));
}

TEST(Autoplayer, CountsEachOfItsDeathsOnce) {
    Arena a;
    a.Think();
    a.me->Killed(nullptr);
    a.Think();
    a.Think();
    EXPECT_EQ(a.autoplay.Deaths(), 1);
}

TEST(Autoplayer, GoesRoundAWallForPreyBehindIt) {
    // The wall stands from x = -1 to 1 over y = -14..14; the prey is straight
    // across it, so the way is round an end of the wall, not into it.
    Arena a(14, {-6, 0});
    a.MyBlade(3);
    a.Other({6, 0}, kRight, 1);
    a.Think();
    EXPECT_TRUE(a.Holds(engine::Key::W) || a.Holds(engine::Key::S));
    EXPECT_FALSE(a.Holds(engine::Key::W) && a.Holds(engine::Key::S));
}

TEST(Autoplayer, TakesTheReviveOfferOnceThenSkipsTheNext) {
    Arena a;
    a.autoplay.revivesToTake = 1;
    const bladefin::TappableControl revive{"RevivePopup", "btnRevive", "OnClickRevive", 640, 500, {}};
    const bladefin::TappableControl skip{"RevivePopup", "btnSkip", "OnClickSkip", 640, 620, {}};
    a.driver->CurState(GameState::End);
    a.world.shown = {"GUI_ReviveHandler"};
    a.world.controls = {revive};
    auto pressedAt = [&](const bladefin::TappableControl& c) {
        for (const auto& t : a.E().Input().Touches())
            if (t.phase == engine::TouchPhase::Began && t.position == glm::vec2(c.x, c.y)) return true;
        return false;
    };
    int revivePresses = 0;
    // A first offer: after a moment it asks for the video, once, and waits for it.
    for (int i = 0; i < 300; ++i) {
        a.autoplay.BeforeFrame();
        revivePresses += pressedAt(revive);
        a.Frames(1);
    }
    EXPECT_EQ(revivePresses, 1);
    EXPECT_EQ(a.autoplay.RevivesAsked(), 1);
    EXPECT_EQ(a.autoplay.RevivesSkipped(), 0);
    // The video played: the popup went. A second death offers again; it skips,
    // once the skip button has come up.
    a.world.shown.clear();
    a.Think();
    a.world.shown = {"GUI_ReviveHandler"};
    for (int i = 0; i < 120; ++i) a.autoplay.BeforeFrame();
    EXPECT_EQ(a.autoplay.RevivesSkipped(), 0);
    a.world.controls = {revive, skip};
    bool skipped = false;
    for (int i = 0; i < 12 && !skipped; ++i) {
        a.autoplay.BeforeFrame();
        skipped = pressedAt(skip);
        a.Frames(1);
    }
    EXPECT_TRUE(skipped);
    EXPECT_EQ(a.autoplay.RevivesAsked(), 1);
    EXPECT_EQ(a.autoplay.RevivesSkipped(), 1);
}

TEST(Autoplayer, SkipsWhenNoVideoCanBeShown) {
    Arena a;
    a.driver->CurState(GameState::End);
    a.world.shown = {"GUI_ReviveHandler"};
    a.world.controls = {{"RevivePopup", "btnRevive", "OnClickRevive", 640, 500, {}}};
    for (int i = 0; i < 60; ++i) a.autoplay.BeforeFrame();
    ASSERT_EQ(a.autoplay.RevivesAsked(), 1);
    // The notice over the offer: it closes it, then skips rather than asking again.
    a.world.shown = {"GUI_ReviveHandler", "GUI_MessagePopupHandler"};
    a.world.controls = {{"MessagePopup", "OkButton", "OnOkClicked", 640, 400, {}}};
    for (int i = 0; i < 60; ++i) a.autoplay.BeforeFrame();
    a.world.shown = {"GUI_ReviveHandler"};
    a.world.controls = {{"RevivePopup", "btnRevive", "OnClickRevive", 640, 500, {}},
                        {"RevivePopup", "btnSkip", "OnClickSkip", 640, 620, {}}};
    for (int i = 0; i < 60; ++i) a.autoplay.BeforeFrame();
    EXPECT_EQ(a.autoplay.RevivesAsked(), 1);
    EXPECT_EQ(a.autoplay.RevivesSkipped(), 1);
}

TEST(Autoplayer, LetsGoOfEveryKeyWhenTheMatchStopsPlaying) {
    Arena a;
    a.Other({-15, 0}, kLeft, 3);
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
