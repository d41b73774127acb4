// Steering, speed, rush and energy, and growth.
#include "fish_world.h"

#include "engine/navigation/nav_mesh_agent.h"

using testing_fish::FishWorld;

namespace {

// One fish at the origin of its own world, a bot by default or a PlayerController on request. The
// expected numbers in the tests below come from the three values set here: speed 14, rush speed 27
// and an energy cap of 40.
struct Swim : FishWorld {
    FishBehavior* fish = nullptr;
    explicit Swim(bool player = false) {
        FishBase record = Record("100");
        record.FishData.MoveSpeed = 14;
        record.FishData.RushSpeed = 27;
        record.FishData.MaxEnergy = 40;
        fish = player ? Spawn<PlayerController>("Player", record, {0, 0}) : Spawn("Bot", record, {0, 0});
    }
};

}  // namespace

TEST(FishMovement, DirectionsAreUnitOrZero) {
    Swim s;
    // Even an input this short must come out as a full unit vector, so tiny input may not be
    // rounded to zero.
    s.fish->Move({0.00001f, 0});
    EXPECT_EQ(s.fish->CurDirection, glm::vec2(1, 0));
    s.fish->Move({3, 4}, 120.0f);
    EXPECT_FLOAT_EQ(s.fish->CurDirection.x, 0.6f);
    EXPECT_FLOAT_EQ(s.fish->CurAngle, 120);
    EXPECT_FLOAT_EQ(s.fish->fishRenderer->CurAngles(), 120);
    // A zero input has no length to divide by and must stay zero.
    s.fish->Move({0, 0});
    EXPECT_EQ(s.fish->CurDirection, glm::vec2(0, 0));
    s.fish->isDead = true;
    s.fish->Move({1, 0});
    EXPECT_EQ(s.fish->CurDirection, glm::vec2(0, 0));
}

TEST(FishMovement, ARushDrainsEnergyAndStopsByItselfAtExactlyZero) {
    Swim s;
    s.fish->Rush(true);
    EXPECT_TRUE(s.fish->isRushing);
    EXPECT_FLOAT_EQ(s.fish->CurSpeed, 27);
    s.Seconds(1);
    EXPECT_NEAR(s.fish->CurEnergy, 30, 0.3);
    // About 30 energy is left at 10 a second, so the tank empties after some 3 of these 3.5
    // seconds. The exact comparison with 0 shows that the drain does not run below it.
    s.Seconds(3.5);
    EXPECT_FALSE(s.fish->isRushing);
    EXPECT_EQ(s.fish->CurEnergy, 0);
    EXPECT_FLOAT_EQ(s.fish->CurSpeed, 14);
    // No rush on an empty tank.
    s.fish->Rush(true);
    EXPECT_FALSE(s.fish->isRushing);
}

TEST(FishMovement, StoppingARushDropsTheEnergysFraction) {
    Swim s;
    s.fish->UpdateEnergy(7.9f);
    // No frame passes between start and stop, so nothing drains and 7.9 becomes 7 by the dropped
    // fraction alone.
    s.fish->Rush(true);
    s.fish->Rush(false);
    EXPECT_EQ(s.fish->CurEnergy, 7);
    s.fish->UpdateEnergy(100);
    EXPECT_EQ(s.fish->CurEnergy, 40);
}

TEST(FishMovement, BotsAreCappedAndNoFishGoesBackwards) {
    Swim bot;
    bot.match.maxSpeed = 18;
    // 14 + 50 = 64: the bot is cut to the match's 18, while the player below keeps the 64.
    bot.fish->plusSpeed = 50;
    bot.Frames(1);
    EXPECT_FLOAT_EQ(bot.fish->agent->speed, 18);
    bot.fish->plusSpeed = 0;
    // 14 - 100 would be -86, which must be held at 0.
    bot.fish->negativeSpeed = 100;
    bot.Frames(1);
    EXPECT_FLOAT_EQ(bot.fish->agent->speed, 0);

    Swim player(true);
    player.match.maxSpeed = 18;
    player.fish->plusSpeed = 50;
    player.Frames(1);
    EXPECT_FLOAT_EQ(player.fish->agent->speed, 64);
}

TEST(FishMovement, FishMoveOnlyInTheStatesOfPlay) {
    Swim s(true);
    auto* player = static_cast<PlayerController*>(s.fish);
    player->SetMove({1, 0}, true);
    for (GameState state : {GameState::Ready, GameState::Pausing, GameState::Playing, GameState::End}) {
        s.match.state = state;
        // Taken anew for each state, so distance covered in an earlier state does not count. The
        // direction set once above stays in force throughout.
        glm::vec3 before = s.fish->GetObject().transform.localPosition;
        s.Frames(6);
        bool moved = s.fish->GetObject().transform.localPosition.x > before.x + 0.5f;
        EXPECT_EQ(moved, state == GameState::Playing || state == GameState::End) << static_cast<int>(state);
    }
}

TEST(FishMovement, AReleasedOrCentredJoystickKeepsTheLastDirection) {
    Swim s(true);
    auto* player = static_cast<PlayerController*>(s.fish);
    player->SetMove({0, 1}, true);
    // A released stick with a direction and a held stick at the centre must both leave (0, 1) in
    // place.
    player->SetMove({1, 0}, false);
    player->SetMove({0, 0}, true);
    EXPECT_EQ(s.fish->CurDirection, glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(s.fish->CurAngle, 360);
}

TEST(FishGrowth, SizeStaysWithinItsBoundsAndShows) {
    Swim s;
    s.fish->AddScale(-0.5f);
    EXPECT_FLOAT_EQ(s.fish->CurScale, 1);
    s.fish->AddScale(5);
    EXPECT_FLOAT_EQ(s.fish->CurScale, s.Tuning().MaxScale);
    EXPECT_FLOAT_EQ(s.fish->GetObject().transform.localScale.x, s.Tuning().MaxScale);
    s.fish->plusScale = 1;  // skills may not push past the top either
    s.fish->ResetCurScale();
    EXPECT_FLOAT_EQ(s.fish->GetObject().transform.localScale.x, s.Tuning().MaxScale);
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.fish->agent->radius, s.Tuning().MaxScale);

    FishBase boss = s.Record("101", "reefBoss");
    // The flag belongs to the record, so it is set before the spawn.
    boss.IsBoss = true;
    FishBehavior* big = s.Spawn("Boss", boss, {10, 0});
    big->AddScale(5);
    EXPECT_FLOAT_EQ(big->CurScale, s.Tuning().MaxScaleBoss);
}
