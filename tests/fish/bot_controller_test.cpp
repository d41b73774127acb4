// The bot's mind: it finds prey behind a wall and swims round to it, picks its
// target by its row's first choice and its energy, rushes by its row's distance,
// wanders, falls back when no path leads to its target, and a pooled bot gives
// back only its own copy of its blade's skill.
#include "bot_world.h"

#include "data/game_config_manager.h"
#include "engine/physics/circle_collider2d.h"
#include "fish/player_controller.h"
#include "match/collectable.h"
#include "match/sushi_collect.h"

#include <optional>

using testing_bots::BotWorld;
using testing_bots::BotWorldOptions;

namespace {

// A bot whose thinking steps the tests can call one at a time.
struct ProbeBot : BotController {
    using BotController::Scan;
    using BotController::TrackingTarget;
};

// A level row with quick scans. The defaults give a bot that looks 20 units around and does not
// rush; rushRate is the distance below which a rushing row starts its rush.
BotLevelBase Row(TargetEnum first, float range = 20, bool canRush = false, float rushRate = 0) {
    BotLevelBase row;
    row.Level = "test";
    row.IntervalMin = 0.5f;
    row.IntervalMax = 1.0f;
    row.IntervalScan = 0.5f;
    row.Range = range;
    row.TargetFirst = first;
    // The energy cases below are built round this point. At exactly 0.25 of full energy a
    // fish-first bot turns to pickups but may still rush, while at 0.2 the rush is refused as
    // well.
    row.PercentSwitchTarget = 0.25f;
    row.CanActiveRush = canRush;
    row.RushRate = rushRate;
    return row;
}

// A bot world with one shark bot at (-10, 0), the point from which the distances in the tests are
// measured, and helpers that put prey, a player or pickups around it.
struct Mind : BotWorld {
    ProbeBot* bot = nullptr;

    explicit Mind(float wallHalf = 0, BotLevelBase row = Row(TargetEnum::Fish)) : BotWorld(Options(wallHalf)) {
        bot = MakeFish<ProbeBot>("Bot");
        bot->InitBot(row, Record("100", "shark"), {-10, 0});
    }
    // Static because it runs while the base class is still being constructed, before a Mind exists
    // to call it on.
    static BotWorldOptions Options(float wallHalf) {
        BotWorldOptions o;
        o.wallHalf = wallHalf;
        return o;
    }

    // A fish that stays where it is put, whose blade harms no one.
    FishBehavior* Prey(const std::string& name, glm::vec2 at, bool boss = false) {
        // Ids count up from 200, which keeps prey apart from each other and from the ids 0, 100
        // and 101 used for the player and the bots.
        FishBase record = Record(std::to_string(200 + fishCount++), boss ? "reefBoss" : "nemo");
        // Set by hand next to the boss kind, so the flag follows the argument whatever the record
        // holds.
        record.IsBoss = boss;
        FishBehavior* fish = Spawn(name, record, at);
        fish->fishRenderer->OnBladeCollider2D.Reset();
        return fish;
    }
    // Besides spawning the fish, this hands it to the driver as the match's player and takes away
    // its blade collider, so that it cannot harm the bot.
    PlayerController* Player(glm::vec2 at) {
        auto* player = Spawn<PlayerController>("Player", Record("0", "turtle"), at);
        player->fishRenderer->OnBladeCollider2D.Reset();
        driver->Player = player;
        return player;
    }
    // A pickup of the given kind, catchable.
    Collectable* Pickup(const std::string& name, glm::vec2 at, Collectable::TypeCollect type) {
        // Tag, place, collider and pickup component all go on before FinishConstruction, and Init
        // runs on the finished object.
        engine::Object* o = E().CreateUnderConstruction(name);
        o->tag = "Collectable";
        o->transform.localPosition = {at.x, at.y, 0};
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        Collectable* pickup = type == Collectable::TypeCollect::sushi ? o->AddComponent<SushiCollect>()
                                                                      : o->AddComponent<Collectable>();
        E().FinishConstruction(o);
        pickup->Init(type);
        return pickup;
    }
    void SetEnergyFraction(float fraction) { bot->CurEnergy = fraction * static_cast<float>(bot->Data.FishData.MaxEnergy); }
    // The name of the fish or pickup the bot chases; empty for none.
    std::string TargetName() const {
        if (!bot->CurTargetCollider) return "";
        // A fish's collider may sit on a child object, so the walk goes up the parents until one
        // has a FishBehavior and returns that object's name. A pickup has no such parent and falls
        // through to its own name.
        for (engine::Object* o = &bot->CurTargetCollider->GetObject(); o; o = o->Parent())
            if (o->GetComponent<FishBehavior>()) return o->name;
        return bot->CurTargetCollider->GetObject().name;
    }
    int fishCount = 0;
};

// The wall is 2 units wide, centred on x = 0, and reaches wallHalf up and down. The comparisons
// are strict and look at one point, so a bot whose centre is just on the edge is not inside.
bool InsideWall(glm::vec2 p, float wallHalf) { return p.x > -1 && p.x < 1 && p.y > -wallHalf && p.y < wallHalf; }

}  // namespace

TEST(BotController, SwimsRoundAWallToItsPreyAndKillsIt) {
    const float wall = 14;
    Mind m(wall);
    FishBehavior* prey = m.Prey("Prey", {8, 0});
    m.SetState(GameState::Playing);
    bool crossed = false;
    float furthest = 0;
    // Allows 15 s of play and stops as soon as the prey dies. The loop can also run out, so the
    // death is checked again after it.
    for (int frame = 0; frame < 60 * 15 && !prey->isDead; ++frame) {
        m.Frames(1);
        glm::vec2 p = m.bot->Position();
        // Collected over all frames, because a bot that cut through the wall would be out on the
        // other side by the end.
        crossed |= InsideWall(p, wall);
        furthest = std::max(furthest, std::abs(p.y));
        if (frame == 0) {
            // The choice must be made in the first frame. The prey is 18 units away, inside the
            // row's range of 20.
            EXPECT_EQ(m.bot->curTargetType, TargetEnum::Fish);
            EXPECT_EQ(m.TargetName(), "Prey");
            // The path leaves the straight line to go round an end of the wall.
            ASSERT_GE(m.bot->corners.size(), 3u);
        }
    }
    EXPECT_TRUE(prey->isDead);
    EXPECT_EQ(m.bot->CurKill, 1);
    // It went round an end of the wall (its corners are passed within its radius).
    EXPECT_GT(furthest, wall - 1) << furthest;
    EXPECT_FALSE(crossed);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(BotController, TargetChoiceFollowsTheFirstChoiceAndTheEnergy) {
    using Kind = Collectable::TypeCollect;
    // The distances make each choice visible. In the second case the sushi at 6 beats the fish at
    // 9; in the third the fish at 4 is passed over for the same sushi, because the energy is at
    // 0.25.
    struct Case {
        const char* what;
        TargetEnum first;
        float energy;  // fraction of the fish's most
        bool nearFish, farFish, player, boss, sushi, algae;
        TargetEnum type;
        const char* target;  // "" for none
    };
    // Near things lie 4 units from the bot, far ones 9 (the player 9, the sushi 6).
    const std::vector<Case> cases{
        {"fish first takes the nearest fish", TargetEnum::Fish, 1, true, true, false, false, false, false,
         TargetEnum::Fish, "Near"},
        {"fish first with energy takes the nearest of fish and pickups", TargetEnum::Fish, 1, false, true, false,
         false, true, false, TargetEnum::Collectable, "Sushi"},
        {"energy at the switch point looks only for pickups", TargetEnum::Fish, 0.25f, true, false, false, false, true,
         false, TargetEnum::Collectable, "Sushi"},
        {"player first takes the player over a nearer fish", TargetEnum::Player, 1, true, false, true, false, false,
         false, TargetEnum::Player, "Player"},
        {"player first without energy looks for pickups", TargetEnum::Player, 0.2f, true, false, true, false, true,
         false, TargetEnum::Collectable, "Sushi"},
        {"pickups first ignores fish", TargetEnum::Collectable, 1, true, false, false, false, true, false,
         TargetEnum::Collectable, "Sushi"},
        {"a boss is never a target", TargetEnum::Fish, 1, false, false, false, true, false, false, TargetEnum::Moving, ""},
        {"algae when only pickups are searched and no sushi", TargetEnum::Collectable, 1, false, false, false, false,
         false, true, TargetEnum::Collectable, "Algae"},
        {"sushi before algae", TargetEnum::Collectable, 1, false, false, false, false, true, true,
         TargetEnum::Collectable, "Sushi"},
        {"no algae while fish are searched too", TargetEnum::Fish, 1, false, false, false, false, false, true,
         TargetEnum::Moving, ""},
        {"moving first only wanders", TargetEnum::Moving, 1, true, false, true, false, true, false, TargetEnum::Moving,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, so no target, energy or pickup is left over from the one
        // before.
        Mind m(0, Row(c.first));
        if (c.nearFish) m.Prey("Near", {-6, 0});
        if (c.farFish) m.Prey("Far", {-10, 9});
        if (c.player) m.Player({-1, 0});
        // At 4 units it is well within range and alone in its case, so ending up with no target
        // comes from its being a boss.
        if (c.boss) m.Prey("Boss", {-10, 4}, true);
        if (c.sushi) m.Pickup("Sushi", {-10, -6}, Kind::sushi);
        // Only 3 units away, nearer than the sushi at 6. When both are present and the sushi wins,
        // the kind has decided and not the distance.
        if (c.algae) m.Pickup("Algae", {-10, -3}, Kind::energy);
        m.Frames(1);
        // Set after the frame and directly before the scan, so the scan sees exactly the fraction
        // of the case. Calling Scan by hand also avoids waiting for the row's scan interval.
        m.SetEnergyFraction(c.energy);
        m.bot->Scan();
        EXPECT_EQ(m.bot->curTargetType, c.type);
        EXPECT_EQ(m.TargetName(), c.target);
    }
}

TEST(BotController, RushesWhenItsTargetIsCloserThanItsRushDistance) {
    struct Case {
        const char* what;
        bool canRush;
        float distance;
        float energy;
        bool sushi;
        MapMode mode;
        bool rushing;
    };
    const std::vector<Case> cases{
        {"close prey", true, 5, 1, false, MapMode::Default, true},
        {"prey beyond the rush distance", true, 9, 1, false, MapMode::Default, false},
        {"a row that never rushes", false, 5, 1, false, MapMode::Default, false},
        {"energy at the switch point still rushes to a pickup", true, 5, 0.25f, true, MapMode::Default, true},
        {"energy below the switch point", true, 5, 0.2f, true, MapMode::Default, false},
        {"never on the snowball map", true, 5, 1, false, MapMode::SnowBall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rush distance is 6 and the range 20: prey at 5 is close enough to rush at, while
        // prey at 9 is still chased but not rushed.
        Mind m(0, Row(TargetEnum::Fish, 20, c.canRush, 6));
        m.match.mode = c.mode;
        glm::vec2 at{-10 + c.distance, 0};
        if (c.sushi)
            m.Pickup("Sushi", at, Collectable::TypeCollect::sushi);
        else
            m.Prey("Prey", at);
        m.Frames(1);
        m.SetEnergyFraction(c.energy);
        m.bot->Scan();
        // A bot without a target would not rush either, so the cases that expect no rush would
        // pass for the wrong reason without this check.
        ASSERT_NE(m.bot->curTargetType, TargetEnum::Moving);
        m.bot->TrackingTarget();
        EXPECT_EQ(m.bot->IsRushing(), c.rushing);
    }
}

TEST(BotController, AWanderingBotHeadsForThePlayerOneTimeInFive) {
    Mind m(0, Row(TargetEnum::Moving));
    // About 23.7 units from the bot, beyond the row's range of 20, so heading there is a choice of
    // wandering and not a target found by the scan.
    PlayerController* player = m.Player({12.5f, 7.5f});
    m.Frames(1);
    int towardsPlayer = 0;
    const int scans = 1000;
    for (int i = 0; i < scans; ++i) {
        m.bot->Scan();
        ASSERT_EQ(m.bot->curTargetType, TargetEnum::Moving);
        EXPECT_FALSE(m.bot->CurTargetCollider);
        // Exact equality is meant: a wander point counts only when it is the player's own
        // position. The comparison adds 0 or 1.
        towardsPlayer += m.bot->nextPosition == player->Position();
    }
    // 200 of 1000 scans are expected. For independent draws at one in five the standard deviation
    // is about 12.6, so a tolerance of 45 is roughly three and a half deviations and chance
    // failures are rare.
    EXPECT_NEAR(towardsPlayer, scans / 5, 45);
    // A dead player is never the destination.
    player->isDead = true;
    for (int i = 0; i < 100; ++i) {
        m.bot->Scan();
        EXPECT_NE(m.bot->nextPosition, player->Position());
    }
}

TEST(BotController, WithNoPathToItsTargetItLogsAndWandersToAnArenaPoint) {
    // Opened before the world is built, so that it is already listening when the error line is
    // written.
    testing_support::LogLines log;
    Mind m;
    // Far outside the arena, which the check below takes as -40 to 40 by -25 to 25.
    Collectable* stray = m.Pickup("Stray", {300, 300}, Collectable::TypeCollect::sushi);
    // Given to the bot by hand, together with the target type, because the pickup lies far beyond
    // the row's range of 20. TrackingTarget then has to deal with a target it cannot reach.
    m.bot->CurTargetCollider = stray->GetObject().GetComponent<engine::CircleCollider2D>();
    m.bot->curTargetType = TargetEnum::Collectable;
    m.bot->TrackingTarget();
    EXPECT_EQ(m.bot->curTargetType, TargetEnum::Moving);
    EXPECT_FALSE(m.bot->CurTargetCollider);
    EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), "----> WRONG POSITION: Stray"), 1);
    glm::vec2 to = m.bot->nextPosition;
    EXPECT_TRUE(to.x >= -40 && to.x <= 40 && to.y >= -25 && to.y <= 25);
    EXPECT_FALSE(m.bot->corners.empty());
}

TEST(BotController, BotsNeverKillBossesOrTheBountyFish) {
    Mind m;
    FishBehavior* boss = m.Prey("Boss", {10, 10}, true);
    FishBehavior* bounty = m.Prey("Bounty", {10, -10});
    // Only the flag is set, on a fish spawned just like the plain one, so the refusal below must
    // come from the flag and not from the kind.
    bounty->Data.IsFishEvent = true;
    FishBehavior* plain = m.Prey("Plain", {-20, 10});
    EXPECT_FALSE(m.bot->CanCatchFish(*boss));
    EXPECT_FALSE(m.bot->CanCatchFish(*bounty));
    // The control case: without it, a CanCatchFish that refused everything would pass.
    EXPECT_TRUE(m.bot->CanCatchFish(*plain));
}

TEST(BotController, APooledBotGivesBackOnlyItsOwnCopyOfItsBladesSkill) {
    Mind m;
    // Points at the table's own entry, so a change made through a shared skill would show up here
    // after the bot goes back.
    const BladeData* table = m.tables.Fish().GetBladeShopById("enginesword");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->skillInfo->skill, SkillsBladeEnum::EngineHeart);
    FishBehavior* prey = m.Prey("Prey", {20, 0});
    (void)prey;
    auto* bot = m.MakeFish<BotController>("Relic");
    bot->InitBot(Row(TargetEnum::Fish), m.Record("101", "shark", "enginesword"), {0, 10});
    EXPECT_EQ(bot->skillBlade, SkillsBladeEnum::EngineHeart);
    // Turned on by hand so that the check after the return shows it being cleared, not merely
    // still at its default.
    bot->isUseSkillInGamePlay = true;
    bot->ReturnToPool();
    EXPECT_EQ(bot->Data.BladeData.skillInfo->skill, SkillsBladeEnum::None);
    EXPECT_FALSE(bot->isUseSkillInGamePlay);
    // The object is switched off but still exists, which is why its data can be read after the
    // return.
    EXPECT_FALSE(bot->GetObject().ActiveSelf());
    // The table and every other copy keep the skill.
    EXPECT_EQ(table->skillInfo->skill, SkillsBladeEnum::EngineHeart);
    // Reads the blade through the other lookup as well, so a skill wiped from what either of them
    // returns would be noticed.
    EXPECT_EQ(m.tables.Fish().GetBladeById("enginesword")->skillInfo->skill, SkillsBladeEnum::EngineHeart);
}
