// The look of an arena fish: the turn to its heading with the mirror, the arrow at
// the screen edge, shields and marks, the tag's text, crowns and the dragon's
// growth back to its small model in the pool.
#include "fish_world.h"

#include "app/game_service.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/world/camera_2d.h"
#include "fish/bot_controller.h"
#include "engine/ui/label.h"
#include "engine/world/sprite_renderer.h"
#include "fish/fish_body.h"
#include "fish/fish_crown.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_name.h"

#include <fmt/format.h>

using testing_fish::FishWorld;

TEST(FishRenderer, AHalfTurnTakesAQuarterSecondAndMirrorsTheBody) {
    FishWorld w;
    FishBehavior* fish = w.Spawn("Fish", w.Record("100"), {0, 0});
    // Heading 270 is the unmirrored side, so the half turn to 90 has to flip the body's y scale
    // from positive to negative.
    testing_fish::Face(*fish, 270);
    FishRenderer& r = *fish->fishRenderer;
    EXPECT_GT(r.Renderer->transform.localScale.y, 0);
    r.SetAngle(90);
    int frames = 0;
    // The exact comparison works because the last step stops on the heading instead of passing it.
    // A step is 750 / 60 = 12.5 degrees, so 14 steps cover 175 and the 15th has only 5 left. The
    // limit of 100 ends the loop if the heading is never met.
    while (r.RootAngle() != 90 && frames < 100) {
        r.TurnTowardsHeading(1.0f / 60);
        ++frames;
    }
    // 180 degrees at 750 a second: 0.24 s, the last step landing on the heading.
    EXPECT_EQ(frames, 15);
    EXPECT_LT(r.Renderer->transform.localScale.y, 0);
    EXPECT_EQ(r.Root->transform.localEulerAngles.z, 90);
}

TEST(FishRenderer, TheArrowShowsOnlyOffScreenAndSitsOnTheEdge) {
    FishWorld w;
    FishBehavior* fish = w.Spawn("Fish", w.Record("100"), {0, 0});
    FishRenderer& r = *fish->fishRenderer;
    // A centre and a half size: the view runs from -10 to 10 across and from -5 to 5 up.
    ViewBound view{{0, 0}, {10, 5}};
    // The corner and the left edge are tried along with the centre, since a fish exactly on the
    // border still counts as on screen.
    for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(10, 5), glm::vec2(-10, 0)}) {
        fish->TeleportFishToPos(at);
        r.UpdateSign(view);
        EXPECT_FALSE(r.SignTran->ActiveSelf()) << at.x << "," << at.y;
    }
    // Each axis is held to the view by itself: x = 25 is cut to 10, while y = 2 is already inside
    // and stays. A line drawn towards the centre would cross the edge at y = 0.8 instead.
    fish->TeleportFishToPos({25, 2});
    r.UpdateSign(view);
    EXPECT_TRUE(r.SignTran->ActiveSelf());
    EXPECT_FLOAT_EQ(r.SignTran->WorldPosition().x, 10);
    EXPECT_FLOAT_EQ(r.SignTran->WorldPosition().y, 2);
}

TEST(FishRenderer, ABossArrowIsRedAndLargerABountyNameYellow) {
    FishWorld w;
    FishBase boss = w.Record("100", "reefBoss");
    boss.IsBoss = true;
    FishBehavior* big = w.Spawn("Boss", boss, {0, 0});
    FishBase bounty = w.Record("101");
    // The extra coins alone turn the name yellow. The boss has none set, so its name stays white
    // although its arrow is red.
    bounty.CoinPlus = 5;
    FishBehavior* rich = w.Spawn("Rich", bounty, {10, 0});
    auto arrow = [](FishBehavior* f) { return f->fishRenderer->SignNormalGo->GetComponent<engine::SpriteRenderer>(); };
    EXPECT_EQ(arrow(big)->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(big->fishRenderer->SignTran->transform.localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(rich->fishRenderer->SignTran->transform.localScale.x, 0.5f);
    ASSERT_TRUE(rich->fishRenderer->UserName);
    EXPECT_EQ(rich->fishRenderer->UserName->NameText->color, glm::vec4(1, 235 / 255.0f, 4 / 255.0f, 1));
    EXPECT_EQ(big->fishRenderer->UserName->NameText->color, glm::vec4(1, 1, 1, 1));
}

TEST(FishRenderer, ShieldsShowTheirLook) {
    FishWorld w;
    FishBehavior* fish = w.Spawn("Fish", w.Record("100"), {0, 0});
    FishRenderer& r = *fish->fishRenderer;
    fish->SetShieldActive(true);
    EXPECT_TRUE(r.ShieldGo->ActiveSelf());
    EXPECT_FALSE(r.ShieldInvincibleGo->ActiveSelf());
    // The skill is given after the spawn, so the look has to be chosen when the shield is switched
    // on. The second call must also hide the plain shield that the first one left showing.
    fish->Data.FishData.Skills = {SkillEnum::ImmortalForever};
    fish->SetShieldActive(true);
    EXPECT_FALSE(r.ShieldGo->ActiveSelf());
    EXPECT_TRUE(r.ShieldInvincibleGo->ActiveSelf());
    fish->SetShieldActive(false);
    EXPECT_FALSE(r.ShieldInvincibleGo->ActiveSelf());
}

// With a limit of 15, a name of 14 characters is kept whole, while one of 15 is already cut to its
// first 13 characters plus three dots, 16 in all. The accented name has 15 letters but more bytes
// in UTF-8, so the count has to go by characters and the cut must not split a letter.
TEST(FishName, LongNamesAreCut) {
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"", ""},
        {"Fourteen chars", "Fourteen chars"},
        {"Fifteen chars!!", "Fifteen chars..."},
        {"A much longer name than that", "A much longer..."},
        {"Ngườichơicáxanh", "Ngườichơicáxa..."},
    };
    for (const Case& c : cases) EXPECT_EQ(FishName::GetMaxNameStr(c.name, 15), c.shown) << c.name;
}

TEST(FishCrown, RanksOneToThreeShowTheirCrownOthersNone) {
    FishWorld w;
    FishBehavior* fish = w.Spawn("Fish", w.Record("100"), {0, 0});
    // Reads the crown without a null check, so it may be called only once a podium rank has
    // created one. Entry 0 of the list belongs to rank 1.
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& c : fish->fishRenderer->crown->crownList) out.push_back(c->ActiveSelf());
        return out;
    };
    // This has to come before any podium rank, because a crown once made stays with the fish.
    fish->SetCrown(4);
    EXPECT_FALSE(fish->fishRenderer->crown);  // below the podium and never crowned: none made
    fish->SetCrown(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    fish->SetCrown(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    fish->SetCrown(5);  // fallen from the podium: the crown stays, showing none
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST(FishDragon, TheFifthKillGrowsItAndThePoolGetsTheSmallOneBack) {
    FishWorld w;
    FishBehavior* dragon = w.Spawn("Dragon", w.Record("100", "dragonfish"), {0, 0});
    FishBody* body = dragon->fishRenderer->fishBody.Get();
    auto* evolve = body->GetObject().GetComponent<FishDragonController>();
    ASSERT_TRUE(evolve);
    // The small radius and the starting speed are taken before the first kill, as the growth
    // changes both.
    float smallRadius = body->circleColli2D->radius;
    float moveSpeed = dragon->Data.FishData.MoveSpeed;
    // The victims are spawned 40 units away, so they die by the direct call and not by touching
    // the dragon. The speed gain is checked as soon as the fifth has died, the larger model only
    // after another 1.2 s.
    for (int i = 0; i < 5; ++i) w.Spawn("V" + std::to_string(i), w.Record("1", "nemo"), {40, 0})->Killed(dragon);
    EXPECT_FLOAT_EQ(dragon->Data.FishData.MoveSpeed, moveSpeed + 2);
    w.Seconds(1.2);
    EXPECT_TRUE(evolve->IsEvolved());
    EXPECT_TRUE(evolve->fishDragon_lv3->ActiveSelf());
    EXPECT_GT(body->circleColli2D->radius, smallRadius);
    // A pooled object is used again for a later fish, so its growth has to be undone here.
    // Otherwise the next dragon would start with the large model and its wider collider.
    dragon->ReturnToPool();
    EXPECT_FALSE(evolve->IsEvolved());
    EXPECT_TRUE(evolve->fishDragon_lv1->ActiveSelf());
    EXPECT_FALSE(evolve->fishDragon_lv3->ActiveSelf());
    EXPECT_FLOAT_EQ(body->circleColli2D->radius, smallRadius);
}

namespace {

// Leaves out the first-frame start-up, so the test can add a service just to hold the debug
// switch.
class QuietService final : public GameService {
public:
    void OnFirstFrame() override {}
};

}  // namespace

TEST(FishRenderer, TheDebugSwitchAddsSpeedAndBotLevelToTheTag) {
    FishWorld w;
    engine::Object* eye = w.E().CreateObject("Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera2D>();
    FishBehavior* player = w.Spawn<PlayerController>("Player", w.Record("0"), {0, 0});
    BotController* bot = w.MakeFish<BotController>("Bot");
    BotLevelBase level;
    level.Level = "3";
    // The level is handed over here, before the first frame, and its text is what the tag later
    // prints after "lv:".
    bot->InitBot(level, w.Record("100"), {4, 0});
    w.Frames(1);
    // A reference to the label, not a copy of its text, so the later check reads what the next
    // frame wrote.
    const engine::Label& playerTag = *player->fishRenderer->UserName->NameText;
    EXPECT_EQ(playerTag.Text(), "fish0") << "no debug text without the switch";

    // Added only after the plain tag has been checked, so the same fish shows both forms. The
    // switch shows in the text after one more frame.
    auto* service = w.E().CreateObject("GameService")->AddComponent<QuietService>();
    service->IsDebug = true;
    w.Frames(1);
    // The expected text is built from the agent's current speed, so the test holds the layout of
    // the tag and not a particular speed.
    auto speed = [](FishBehavior* f) { return fmt::format("{}", f->agent->speed); };
    EXPECT_EQ(playerTag.Text(), "fish0\n:sp: " + speed(player));
    EXPECT_EQ(bot->fishRenderer->UserName->NameText->Text(), "fish100\nlv: 3 :sp: " + speed(bot));
}
