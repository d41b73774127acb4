// The passive skills on real fish: the counters' first-event rule, the shared rush
// timer, map-event list edits, the timed effects and their refresh, the hits of other
// fish's skill objects, the speed floors, shields, companions, clones, the cue badge
// and the table check for unknown skill numbers.
#include "bot_world.h"
#include "fish_world.h"

#include "data/fish_skill_check.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/sprite_renderer.h"
#include "fish/fish_body.h"
#include "fish/fish_skill_cue.h"

using testing_fish::FishWorld;

namespace {

// The victim is a record that is not spawned: a kill is told to the fish by passing this record,
// so no fight has to be played out.
struct Skilled : FishWorld {
    FishBehavior* fish = nullptr;
    FishBase victim;

    explicit Skilled(std::vector<SkillEnum> skills = {}, bool boss = false) {
        // The match's bot lists, which the body swap draws from.
        BotAppearContext context;
        context.fishData = &tables.Fish();
        context.fishAssets = &tables.Assets();
        tables.config->BotLevelConfig->RandomBotAppear(11, context);
        FishBase record = Record("100", boss ? "reefBoss" : "shark");
        // The skills must be in the record before the spawn, because set-up skills fire during it;
        // the shield tests read the timeout straight after this constructor.
        record.FishData.Skills = std::move(skills);
        record.IsBoss = boss;
        fish = Spawn("Fish", record, {0, 0});
        victim = Record("101", "nemo");
    }
    // One kill's skills, as the kill credit runs them.
    void Kill(const FishBase& who) { fish->CheckPassiveSkillPerKill(who); }
    void Kill() { Kill(victim); }
};

}  // namespace

// A counter of N acts at kills N, 2N and 3N: a 3 gives shields at 3, 6 and 9, a 5 at 5, 10 and 15.
TEST(FishSkills, KillCountersActAtTheNthKillAndEveryNAfter) {
    struct Case {
        SkillEnum skill;
        int every;
        float shield;
    };
    for (Case c : {Case{SkillEnum::GainShieldAfterKillEnemies, 3, 4}, Case{SkillEnum::GainShieldAfterKillEnemies_2, 5, 6},
                   Case{SkillEnum::MiniRobotFish2, 3, 4}}) {
        SCOPED_TRACE(SkillName(c.skill));
        Skilled w({c.skill});
        w.Tuning().NumberKillToGainShield = 3;
        w.Tuning().NumberKillToGainShield_2 = 5;
        w.Tuning().TimeoutShieldFromKillEnemies = 4;
        w.Tuning().TimeoutShieldFromKillEnemies_2 = 6;
        std::vector<int> shieldedAt;
        for (int kill = 1; kill <= 3 * c.every; ++kill) {
            // Cleared before the kill, so that a positive timeout afterwards comes from this kill
            // and is not the rest of an earlier shield.
            w.fish->importalTimeout = 0;
            w.Kill();
            if (w.fish->importalTimeout > 0) {
                shieldedAt.push_back(kill);
                EXPECT_FLOAT_EQ(w.fish->importalTimeout, c.shield);
            }
        }
        EXPECT_EQ(shieldedAt, (std::vector<int>{c.every, 2 * c.every, 3 * c.every}));
        EXPECT_EQ(w.fish->Skills().FiredCount(c.skill), 3);
    }
}

// The first event does not act even when the number is 1, but it does count: here the bonus goes
// 0, 0.1, 0.2 over three algae, while a number of 3 still acts at the third event, not the fourth.
TEST(FishSkills, ACounterOfOneFirstActsAtTheSecondEvent) {
    Skilled w({SkillEnum::GainSpeedAfterEatAlgaes});
    w.Tuning().NumberAlgaesToGainSpeed = 1;
    w.Tuning().SpeedGainAfterEatAlgaes = 0.1f;
    w.fish->CheckPassiveSkillPerAlgae();
    EXPECT_FLOAT_EQ(w.fish->plusSpeed, 0);
    w.fish->CheckPassiveSkillPerAlgae();
    EXPECT_FLOAT_EQ(w.fish->plusSpeed, 0.1f);
    w.fish->CheckPassiveSkillPerAlgae();
    EXPECT_FLOAT_EQ(w.fish->plusSpeed, 0.2f);
}

// The skill listed first sets the interval for both. Two seconds of timer over 0.5 s make 4
// firings together; the ink's 0.75 s would make 2, and a timer for each skill 4 + 2 = 6.
TEST(FishSkills, TwoRushIntervalSkillsShareTheFirstListedIntervalAndOneTimer) {
    Skilled w({SkillEnum::RushSpawnDart, SkillEnum::RushSpawnInk});
    w.Tuning().IntervalDartFloating = 0.5f;
    w.Tuning().IntervalInkFloating = 0.75f;
    // Eight rush frames of 1/8 s: the timer runs twice as fast, to 2 s.
    for (int i = 0; i < 8; ++i) w.fish->CheckPassiveSkillWhenRush(0.125f);
    EXPECT_FLOAT_EQ(w.fish->rushIntervalSkill, 0.5f);
    EXPECT_EQ(w.fish->Skills().FiredCount(SkillEnum::RushSpawnDart) + w.fish->Skills().FiredCount(SkillEnum::RushSpawnInk),
              4);
    // The time carries over into the next rush.
    w.fish->CheckPassiveSkillWhenRush(0.125f);
    // A frame of 0.125 s adds 0.25, so the timer reaches 0.5 and starts over at every second
    // frame. After eight frames it stands at 0 and the ninth leaves 0.25. These fractions are
    // exact in a float, so rounding cannot delay a firing.
    EXPECT_FLOAT_EQ(w.fish->rushSkillTime, 0.25f);
}

// The frame that makes the counter adds its time without acting on it, so even a full second of
// rush in one frame spawns nothing until the next frame.
TEST(FishSkills, CompanionRushSecondsCountTheirFirstFrameAndSpawnFromTheSecond) {
    Skilled w({SkillEnum::MiniNinjaFish1});
    w.fish->CheckPassiveSkillWhenRush(1.0f);  // made at 0.25, grown to 1.25, no spawn yet
    EXPECT_EQ(w.fish->Skills().FiredCount(SkillEnum::MiniNinjaFish1), 0);
    w.fish->CheckPassiveSkillWhenRush(0.125f);
    EXPECT_EQ(w.fish->Skills().FiredCount(SkillEnum::MiniNinjaFish1), 1);
    // 1.25 + 0.125 = 1.375; the spawn takes 1 off and keeps the rest, so time beyond the interval
    // is not lost.
    EXPECT_FLOAT_EQ(w.fish->ListSkillCount.at(SkillEnum::MiniNinjaFish1).Count, 0.375f);
}

// The skill list keeps duplicates: two adds are two entries, and a removal takes out one. The
// drain factor goes back from 0 to 1 with the last entry, so the end of one map event does not
// cancel another that is still on.
TEST(FishSkills, AMapEventAddingNoDrainTwiceAndRemovingItOnceKeepsItOn) {
    Skilled w;
    w.fish->AddSkillEvent(SkillEnum::NoStaminaComsume, false);
    w.fish->AddSkillEvent(SkillEnum::NoStaminaComsume, false);
    EXPECT_FLOAT_EQ(w.fish->percentEnergyComsume, 0);
    w.fish->RemoveSkillEvent(SkillEnum::NoStaminaComsume);
    EXPECT_FLOAT_EQ(w.fish->percentEnergyComsume, 0);
    EXPECT_TRUE(w.fish->HasSkill(SkillEnum::NoStaminaComsume));
    w.fish->RemoveSkillEvent(SkillEnum::NoStaminaComsume);
    EXPECT_FLOAT_EQ(w.fish->percentEnergyComsume, 1);
    // A rush now drains again.
    float before = w.fish->CurEnergy;
    w.fish->Rush(true);
    w.Seconds(0.5);
    EXPECT_LT(w.fish->CurEnergy, before - 4);
}

// The second wave comes 1.5 s into a slow of 2 s. It sets the time back to 2 s and leaves the
// amount at 30% of the move speed, so the slow is still on 3 s after the first wave and is over at
// 3.6 s.
TEST(FishSkills, AChillyWaveOnASlowedFishRestartsTheSlowWithoutSlowingMore) {
    Skilled w;
    w.Tuning().ChillyWaveDebuffDuration = 2;
    w.Tuning().ChillyWaveReduceSpeedPercent = 0.3f;
    float slow = w.fish->Data.FishData.MoveSpeed * 0.3f;
    w.fish->OnFishGotChillyWave();
    EXPECT_FLOAT_EQ(w.fish->negativeSpeed, slow);
    w.fish->CheckSkillEffect(1.5f);
    w.fish->OnFishGotChillyWave();
    EXPECT_FLOAT_EQ(w.fish->negativeSpeed, slow);
    EXPECT_FLOAT_EQ(w.fish->ListSkillEffect.at(SkillEnum::RushSpawnChillyWave).SkillDuration, 2);
    w.fish->CheckSkillEffect(1.5f);
    EXPECT_FLOAT_EQ(w.fish->negativeSpeed, slow);
    w.fish->CheckSkillEffect(0.6f);
    EXPECT_FLOAT_EQ(w.fish->negativeSpeed, 0);
    EXPECT_TRUE(w.fish->ListSkillEffect.empty());
}

// The trap takes the walking speed away as a negative bonus instead of setting the speed to 0. A
// rush therefore still moves the fish, at rush speed less walking speed.
TEST(FishSkills, AGiftBoxTrapThenARushEndsAtTheNormalRushSpeed) {
    Skilled w;
    w.Tuning().GiftBoxTrapDebuffDuration = 3;
    w.fish->OnFishGotGiftBoxTrap();
    EXPECT_FLOAT_EQ(w.fish->AgentSpeed(), 0);
    w.fish->Rush(true);
    // The cap of 18 comes after the subtraction; capping first would make a fish whose rush speed
    // is above 18 slower than this.
    EXPECT_FLOAT_EQ(w.fish->AgentSpeed(), std::min(w.fish->RushSpeed() - w.fish->WalkSpeed(), 18.0f));
    w.fish->CheckSkillEffect(3.1f);
    EXPECT_FLOAT_EQ(w.fish->negativeSpeed, 0);
    EXPECT_FLOAT_EQ(w.fish->AgentSpeed(), std::min(w.fish->RushSpeed(), 18.0f));
}

// A trap sprung during a rush takes away more than the walking speed the fish falls back to. The
// plain difference would be below zero, so the agent's speed is held at 0.
TEST(FishSkills, TrappedWhileRushingThenStoppingStandsStillNeverBackwards) {
    Skilled w;
    w.fish->Rush(true);
    w.fish->OnFishGotGiftBoxTrap();
    w.fish->Rush(false);
    // Makes sure the case is reached: with a slow no greater than the speed, the next check would
    // not touch the lower limit.
    EXPECT_GT(w.fish->negativeSpeed, w.fish->CurSpeed);
    EXPECT_FLOAT_EQ(w.fish->AgentSpeed(), 0);
    w.Frames(2);
    EXPECT_FLOAT_EQ(w.fish->agent->speed, 0);
}

TEST(FishSkills, AnEffectEndingAfterItsSpeedWasWipedLeavesNoSlowDown) {
    Skilled w({SkillEnum::DefaultMaxComboBuff});
    w.Kill();  // the top combo's buff: a shield and 30% more speed for 5 s
    EXPECT_GT(w.fish->plusSpeed, 0);
    EXPECT_FLOAT_EQ(w.fish->importalTimeout, 5);
    EXPECT_FALSE(w.fish->HasSkill(SkillEnum::DefaultMaxComboBuff));
    // The ten-second double speed ends meanwhile and wipes every speed bonus.
    w.fish->RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
    EXPECT_FLOAT_EQ(w.fish->plusSpeed, 0);
    // The buff's 5 s end here, after its bonus is already gone. Taking the 30% back regardless
    // would leave plusSpeed below zero and the fish slower than before the buff.
    w.fish->CheckSkillEffect(5.1f);
    EXPECT_FLOAT_EQ(w.fish->plusSpeed, 0);
}

// Shields combine by maximum, not by sum or by the last one set: 5 s and 6 s together give 6, not
// 11.
TEST(FishSkills, SetUpShieldsTakeTheLongerOfTheirTimes) {
    struct Case {
        std::vector<SkillEnum> skills;
        float shield;
    };
    for (const Case& c : {Case{{SkillEnum::Immortal10s}, 6}, Case{{SkillEnum::FirstPlayImmortal5s}, 5},
                          Case{{SkillEnum::FirstPlayImmortal5s, SkillEnum::Immortal10s}, 6}}) {
        Skilled w(c.skills);
        EXPECT_FLOAT_EQ(w.fish->importalTimeout, c.shield);
        EXPECT_FALSE(w.fish->CanCatch());
    }
    // A kill shield never shortens a longer one.
    Skilled w({SkillEnum::Gain4sShieldPerKill});
    // The kill shield is 2 s here: max(4, 2) stays 4, and further down max(1, 2) becomes 2.
    w.fish->importalTimeout = 4;
    w.Kill();
    EXPECT_FLOAT_EQ(w.fish->importalTimeout, 4);
    w.fish->importalTimeout = 1;
    w.Kill();
    EXPECT_FLOAT_EQ(w.fish->importalTimeout, 2);
}

// A new burst replaces the running one instead of adding to it: combo 3 gives 20% of the move
// speed, then combo 4 gives 25% and not 45%.
TEST(FishSkills, AFlashCompanionsBurstIsReplacedByTheNextKillsCombo) {
    Skilled w({SkillEnum::MiniFlashFish1});
    float move = w.fish->Data.FishData.MoveSpeed;
    w.fish->CurCombo = 3;
    w.Kill();
    EXPECT_NEAR(w.fish->plusSpeed, move * 0.2f, 1e-4);
    w.fish->CurCombo = 4;
    w.Kill();
    EXPECT_NEAR(w.fish->plusSpeed, move * 0.25f, 1e-4);
}

// Both effects share plusScale, the expansion with +1.3 for 3 s and the gnome with -0.2 for 2 s. A
// second kill renews their times but not their amounts: the sum stays 1.1 and does not become 2.2.
TEST(FishSkills, SizeBurstsRefreshAndTakeBackExactlyWhatTheyAdded) {
    Skilled w({SkillEnum::ExpandPerKill, SkillEnum::MiniGnomeFish1});
    w.Tuning().ExpandPerKillSize = 1.3f;
    w.Tuning().ExpandPerKillTimeout = 3;
    w.Kill();
    w.Kill();
    EXPECT_NEAR(w.fish->plusScale, 1.3f - 0.2f, 1e-5);
    w.fish->CheckSkillEffect(2.5f);  // the gnome's 2 s are over, the expansion's 3 s not
    // The gnome gives back its own 0.2, so 1.1 becomes 1.3; resetting plusScale to 0 here would
    // cut the expansion short.
    EXPECT_NEAR(w.fish->plusScale, 1.3f, 1e-5);
    w.fish->CheckSkillEffect(1);
    EXPECT_NEAR(w.fish->plusScale, 0, 1e-5);
    EXPECT_FLOAT_EQ(w.fish->GetObject().transform.localScale.x, 1);
}

TEST(FishSkills, CompanionHeadsAndGainsAtSetUpAndAfterEachKill) {
    Skilled w({SkillEnum::MiniAssassinFish2, SkillEnum::MiniChefFish2});
    w.fish->CheckPassiveSkillMiniFishAtInit(false);
    EXPECT_EQ(w.fish->CurBladeLevel, 2);  // four heads at set-up
    EXPECT_FLOAT_EQ(w.fish->percentAlgaeEnergyGain, 1.6f);
    // The argument tells the two occasions apart: false is the set-up, true the call after a kill.
    w.fish->CheckPassiveSkillMiniFishAtInit(true);
    EXPECT_EQ(w.fish->CurFishNeedForUpgrade, 1);
    EXPECT_FLOAT_EQ(w.fish->percentSushiEnergyGain, 1.9f);
}

// The attacker stays in place and only its heading changes. Head-on against 270 is 90. Headings 90
// and 80 are 0 and 10 degrees off and are blocked; 120 is 30 off and 270 points the same way as
// the fish, so both get through.
TEST(FishSkills, AFrontShieldBlocksOnlyHeadOnAttacks) {
    Skilled w({SkillEnum::GainFrontShield});
    FishBehavior* attacker = w.Spawn("Attacker", w.Record("102"), {20, 0});
    w.fish->CurAngle = 270;
    for (auto [angle, blocked] : {std::pair{90.0f, true}, {120.0f, false}, {270.0f, false}, {80.0f, true}}) {
        attacker->CurAngle = angle;
        EXPECT_EQ(w.fish->CheckPassiveSkillWhenAttacked(*attacker), blocked) << angle;
    }
}

TEST(FishSkills, AFiredSkillPopsItsBadgeOverThePlayersFishAndGivesItBack) {
    FishWorld w;
    FishBase record = w.Record("0");
    record.FishData.Skills = {SkillEnum::Immortal10s};
    auto* player = w.Spawn<PlayerController>("Player", record, {0, 0});
    w.Frames(1);
    ObjectPoolRegistry& registry = w.pools->Registry();
    ASSERT_TRUE(registry.HasPool("skillCue"));
    std::vector<SkillCueBadge*> shown;
    // The pool may hold badges that are switched off, so the search keeps those active in the
    // scene; counting components alone would not tell how many are shown.
    for (SkillCueBadge* b : w.E().FindComponents<SkillCueBadge>())
        if (b->GetObject().ActiveInHierarchy()) shown.push_back(b);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->glyph->SpriteName(), "skillfx/shield");
    EXPECT_TRUE(shown[0]->glyph->Sprite().has_value());
    EXPECT_GT(shown[0]->GetObject().WorldPosition().y, player->Position().y + 1);
    // The same skill again at once shows no second badge.
    player->RunPassiveSkill(SkillEnum::Immortal10s, true);
    // Set-up fired the skill once and the call above a second time: the count tells firings, not
    // badges shown.
    EXPECT_EQ(player->Skills().FiredCount(SkillEnum::Immortal10s), 2);
    w.Seconds(1.3);
    EXPECT_FALSE(shown[0]->GetObject().ActiveSelf());
}

// Goes through the catalogue itself, so a skill added without its glyph or badge in the atlas
// fails here under its own name.
TEST(FishSkills, EveryCatalogueSkillHasItsOwnPictureInTheAtlas) {
    FishWorld w;
    for (SkillEnum skill : AllSkills()) {
        FishSkillCue::Look look = FishSkillCue::LookOf(skill);
        EXPECT_TRUE(engine::Sprites::Get().Find(std::string(look.glyph))) << SkillName(skill);
        EXPECT_TRUE(engine::Sprites::Get().Find(std::string(look.badge))) << SkillName(skill);
    }
}

// The fish's own skills and the companions' bonus lists are both checked. Each dropped number,
// here 77 and 205, is one logged error and one in the returned total, and the known skills keep
// their order.
TEST(FishSkills, UnknownSkillNumbersInTheFishTableAreLoggedAndDropped) {
    FishDataConfig table;
    table.FishDatas.resize(2);
    table.FishDatas[1].Id = "odd";
    table.FishDatas[1].Skills = {SkillEnum::Immortal10s, static_cast<SkillEnum>(77), SkillEnum::RushSpawnDart};
    table.MiniFishDatas.resize(1);
    table.MiniFishDatas[0].ListBonusSkills = {static_cast<SkillEnum>(205)};
    // The error count is shared and may already be above zero, so the test checks how much it
    // rises.
    int errors = engine::Log::ErrorCount();
    EXPECT_EQ(DropUnknownSkills(table, "fish_data_config.json"), 2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
    EXPECT_EQ(table.FishDatas[1].Skills, (std::vector<SkillEnum>{SkillEnum::Immortal10s, SkillEnum::RushSpawnDart}));
    EXPECT_TRUE(table.MiniFishDatas[0].ListBonusSkills.empty());
}

// A clone stays a boss, so the boss condition alone would let it make clones in turn, and they
// could multiply kill by kill. That is why it must lose both cloning skills.
TEST(FishSkills, ABossCloneIsSmallAndMakesNoClonesOfItsOwn) {
    testing_bots::BotWorld w;
    w.SetState(GameState::Playing);
    FishBase boss = w.Record("900", "mechaBoss");
    boss.FishData.Skills = {SkillEnum::RushSpawnClone, SkillEnum::SpawnMiniBoss};
    boss.IsBoss = true;
    auto* big = w.Spawn("Boss", boss, {10, 10});
    ASSERT_NE(w.spawner, nullptr);
    // Two kills' clones of SpawnMiniBoss.
    big->CheckPassiveSkillPerKill(w.Record("1", "nemo"));
    std::vector<BotController*> clones = w.Bots();
    // The one kill above makes two clones; the boss itself is not in this list.
    ASSERT_EQ(clones.size(), 2u);
    for (BotController* clone : clones) {
        EXPECT_FALSE(clone->HasSkill(SkillEnum::RushSpawnClone));
        EXPECT_FALSE(clone->HasSkill(SkillEnum::SpawnMiniBoss));
        EXPECT_TRUE(clone->HasSkill(SkillEnum::FishClonePassive));
        EXPECT_FLOAT_EQ(clone->CurScale, 0.75f);
        EXPECT_TRUE(clone->Data.IsBoss);
    }
    // A fish that is no boss makes none.
    FishBase plain = w.Record("901");
    plain.FishData.Skills = {SkillEnum::SpawnMiniBoss};
    auto* small = w.Spawn("Plain", plain, {-10, 10});
    small->CheckPassiveSkillPerKill(w.Record("2", "nemo"));
    // Still the two from before: the skill is there, but IsBoss is false, so the kill makes
    // nothing.
    EXPECT_EQ(w.Bots().size(), 2u);
}

namespace {

// A new value needs its case in RunMoment, which has no default: without one the loop would run
// through without making the skill fire.
enum class Moment { SetUp, Algae, Sushi, Kill, BossKill, Death, Rush, RushStart, LevelUp, BreakShield, Attacked, Companion };

struct Row {
    SkillEnum skill;
    Moment moment;
    bool boss = false;   // the fish is a boss
    int combo = 0;       // the combo each kill is made at (0: as it comes)
};

// Runs the skill's moment the way the fish's own life does, often enough for any
// counter of the catalogue.
void RunMoment(Skilled& w, const Row& row) {
    FishBehavior& fish = *w.fish;
    // The rounds carry a counter past its number, and for a rush they add up to 25 * 0.125 = 3.125
    // s. Moments that need a single call return out of the loop after it.
    for (int i = 0; i < 25; ++i) {
        switch (row.moment) {
            // Spawning the fish has already fired these, so there is nothing left to run.
            case Moment::SetUp: return;
            case Moment::Algae: fish.CheckPassiveSkillPerAlgae(); break;
            case Moment::Sushi: fish.CheckPassiveSkillPerSushi(); break;
            case Moment::Kill:
            case Moment::BossKill: {
                // Set again before each kill, so that later rounds still meet the combo the skill
                // waits for, whatever the kill before did to it.
                if (row.combo) fish.CurCombo = row.combo;
                // A copy, so that the boss mark does not stay on the shared record.
                FishBase victim = w.victim;
                victim.IsBoss = row.moment == Moment::BossKill;
                w.Kill(victim);
                break;
            }
            case Moment::Death: fish.CheckPassiveSkillWhenDie(); return;
            case Moment::Rush: fish.CheckPassiveSkillWhenRush(0.125f); break;
            case Moment::RushStart: fish.RunPassiveSkillWhenStartRush(); return;
            case Moment::LevelUp:
                fish.CurBladeLevel = 2;
                fish.CheckPassiveSkillWhenLevelUp();
                return;
            case Moment::BreakShield: EXPECT_TRUE(fish.CheckPassiveSkillWhenBreakShield()); return;
            case Moment::Attacked: {
                // Fish and attacker must face each other, 270 against 90, or the front shield
                // would let the attack through. Returning after one round also keeps the loop from
                // spawning 25 attackers.
                FishBehavior* attacker = w.Spawn("Attacker", w.Record("102"), {20, 0});
                fish.CurAngle = 270;
                attacker->CurAngle = 90;
                EXPECT_TRUE(fish.CheckPassiveSkillWhenAttacked(*attacker));
                return;
            }
            case Moment::Companion: fish.CheckPassiveSkillMiniFishAtInit(false); return;
        }
    }
}

}  // namespace

TEST(FishSkills, EverySkillOfTheCatalogueFiresAtItsMoment) {
    using S = SkillEnum;
    using M = Moment;
    // Fields left out mean a plain fish and a combo left as it comes. The skills that make clones
    // or mini bosses run on a boss, and the two combo skills get the combo they wait for, 2 and 5.
    const std::vector<Row> rows = {
        {S::EncreaseDoubleEnergyGetShushi, M::SetUp}, {S::Immortal10s, M::SetUp}, {S::StartWith3Horn, M::SetUp},
        {S::Energy9PointsAddittional, M::SetUp}, {S::Gain4sShieldPerKill, M::Kill}, {S::RushSpawnDart, M::Rush},
        {S::FireDartPerKill, M::Kill}, {S::ExpandPerKill, M::Kill}, {S::RushSpawnInk, M::Rush},
        {S::NoStaminaComsume, M::SetUp}, {S::ExpandAtBegin, M::SetUp}, {S::GainSizeAfterEatAlgaes, M::Algae},
        {S::GainSpeedAfterEatAlgaes, M::Algae}, {S::GainSizeAfterKillEnemies, M::Kill},
        {S::ResetSizeAfterKillEnemies, M::Kill}, {S::GainShieldAfterKillEnemies, M::Kill},
        {S::GainShieldAfterKillBoss, M::BossKill}, {S::GainSpeedRushWhenFullEnergy, M::Rush},
        {S::GainShieldAfterKillEnemies_2, M::Kill}, {S::ReviveOncePerGame, M::Death},
        {S::GainSpeedAfterEatSushi, M::Sushi}, {S::RushSpawnChillyWave, M::Rush}, {S::RushSpawnClone, M::Rush, true},
        {S::FishClonePassive, M::SetUp}, {S::RushSpawnTrailBuffSpeed, M::SetUp}, {S::GainScoreAfterLevelUp, M::LevelUp},
        {S::GainVacuumAlgae, M::SetUp}, {S::GainFrontShield, M::Attacked},
        {S::TransformToLockedFishAtLevel2, M::LevelUp}, {S::GainVisionPerLevelUp, M::LevelUp},
        {S::GainSizeAfterEatSushi, M::Sushi}, {S::RushIncreaseBodySize, M::RushStart},
        {S::RushIncreaseBladeSize, M::RushStart}, {S::Gain10SpeedforComboSkill, M::Kill, false, 2},
        {S::GainMiniBossPerKill, M::Kill, true}, {S::ImmortalForever, M::SetUp}, {S::GainX2SpeedAndEnergy10s, M::SetUp},
        {S::GainBlade50Percent10s, M::SetUp}, {S::Gain10GoldWhenGetPentakill, M::Kill, false, 5},
        {S::RushSpawnGiftBoxTrap, M::Rush}, {S::SpawnMiniBoss, M::Kill, true}, {S::FirstPlayImmortal5s, M::SetUp},
        {S::DefaultMaxComboBuff, M::Kill}, {S::MiniRobotFish1, M::Kill}, {S::MiniRobotFish2, M::Kill},
        {S::MiniRobotFish3, M::Kill}, {S::MiniSushiFish1, M::Kill}, {S::MiniFlashFish1, M::Kill},
        {S::MiniFlashFish2, M::Kill}, {S::MiniFlashFish3, M::Kill}, {S::MiniAthleteFish1, M::Companion},
        {S::MiniAthleteFish2, M::Companion}, {S::MiniPantheonFish1, M::LevelUp}, {S::MiniChefFish1, M::Companion},
        {S::MiniChefFish2, M::Companion}, {S::MiniNinjaFish1, M::Rush}, {S::MiniNinjaFish2, M::Rush},
        {S::MiniNinjaFish3, M::Rush}, {S::MiniSnowFish1, M::Rush}, {S::MiniSnowFish2, M::Rush},
        {S::MiniSnowFish3, M::Rush}, {S::MiniKnightFish1, M::BreakShield}, {S::MiniAssassinFish1, M::Companion},
        {S::MiniAssassinFish2, M::Companion}, {S::MiniAssassinFish3, M::Companion}, {S::MiniSumoFish1, M::Kill},
        {S::MiniSumoFish2, M::Kill}, {S::MiniSumoFish3, M::Kill}, {S::MiniGnomeFish1, M::Kill},
        {S::MiniGnomeFish2, M::Kill}, {S::MiniGnomeFish3, M::Kill},
    };
    // Every skill of the catalogue has its row.
    for (SkillEnum skill : AllSkills())
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.skill == skill; }))
            << SkillName(skill) << " has no row";
    for (const Row& row : rows) {
        SCOPED_TRACE(SkillName(row.skill));
        // A new world for each row with this one skill, so no counter, shield or effect of another
        // row can make it fire or hold it back.
        Skilled w({row.skill}, row.boss);
        RunMoment(w, row);
        EXPECT_GE(w.fish->Skills().FiredCount(row.skill), 1);
        // The skill's picture shows over the fish.
        EXPECT_TRUE(w.pools->Registry().HasPool("skillCue"));
    }
}

// The level has to match exactly: 3 leaves the shark as it is although it is above 2, and 2 swaps
// it. The swap changes the body and record of the same FishBehavior, so w.fish stays usable
// throughout.
TEST(FishSkills, TheSwapSkillGivesANewBodyAndRecordAtBladeLevelTwoOnly) {
    Skilled w({SkillEnum::TransformToLockedFishAtLevel2});
    w.fish->CurBladeLevel = 3;
    w.fish->CheckPassiveSkillWhenLevelUp();
    EXPECT_EQ(w.fish->Data.FishData.Id, "shark");
    w.fish->CurBladeLevel = 2;
    w.fish->CheckPassiveSkillWhenLevelUp();
    const FishData& now = w.fish->Data.FishData;
    // Ends the test if nothing was swapped, as the energy and speed checks below could then pass
    // on the old shark's values.
    ASSERT_NE(now.Id, "shark");
    EXPECT_TRUE(w.tables.Fish().GetFishById(now.Id).has_value());
    EXPECT_FLOAT_EQ(w.fish->CurEnergy, static_cast<float>(now.MaxEnergy));
    EXPECT_FLOAT_EQ(w.fish->CurSpeed, w.fish->WalkSpeed());
    ASSERT_TRUE(w.fish->fishRenderer->fishBody);
    // The record names the asset of its body, so finding that name on the body object shows that
    // the look changed along with the data.
    EXPECT_NE(w.fish->fishRenderer->fishBody->GetObject().name.find(now.AssetId), std::string::npos);
}
