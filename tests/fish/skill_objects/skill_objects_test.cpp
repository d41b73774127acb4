// The skill objects in a real match, headless: the game boots, a match starts on the
// default map, and the fish's own spawn operations put the objects into the arena
// with the game's pools and templates. The match is held in Pause so the bots stay
// where they are; objects age, fly and touch as in play. Probe fish, set up like any
// arena fish, count the hit handlers the objects call and pass each on to the fish.
#include "../../support/headless_game.h"
#include "app/game.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphics.h"
#include "engine/storage/pref_store.h"
#include "fish/fish_behavior.h"
#include "fish/fish_templates.h"
#include "fish/player_controller.h"
#include "fish/skill_objects/fish_bone.h"
#include "fish/skill_objects/fish_chilly_wave_floating.h"
#include "fish/skill_objects/fish_dart_floating.h"
#include "fish/skill_objects/fish_dart_forward.h"
#include "fish/skill_objects/fish_front_shield.h"
#include "fish/skill_objects/fish_gift_box_trap_floating.h"
#include "fish/skill_objects/fish_ink_floating.h"
#include "fish/skill_objects/fish_trail_buff_speed.h"
#include "fish/skill_objects/fish_trail_buff_speed_self.h"
#include "fish/skill_objects/fish_vacuum_algae.h"
#include "fish/skill_objects/skill_object_registration.h"
#include "match/collectable.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The counts run from the probe's creation and are not reset, so a test that lets a fish touch
// something twice compares against the running total. Each override still calls the base handler,
// so the fish reacts as it would without the counter.
struct ProbeFish : FishBehavior {
    int inked = 0, chilled = 0, trapped = 0, sped = 0;
    void OnFishGotInk() override {
        ++inked;
        FishBehavior::OnFishGotInk();
    }
    void OnFishGotChillyWave() override {
        ++chilled;
        FishBehavior::OnFishGotChillyWave();
    }
    void OnFishGotGiftBoxTrap() override {
        ++trapped;
        FishBehavior::OnFishGotGiftBoxTrap();
    }
    void OnFishGotTrailBuffSpeed() override {
        ++sped;
        FishBehavior::OnFishGotTrailBuffSpeed();
    }
};

// Boots a complete game for each test, plays it up to a running match and then holds that match
// still. Tests place probes relative to the player's position, spawn objects through them and step
// frames by hand. Since each test has its own game, one that removes pools or kills fish leaves
// nothing behind for the next.
class SkillObjectMatch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::FreshProfile("skill_objects");
        {
            // The store is flushed and closed in its own scope, so the values are written before
            // the game is created over the same directory.
            engine::PrefStore store(dir.string());
            store.SetInt("USER_PLAYED_COUNT", 5);
            store.SetInt("IsFinishTutorial", 1);
            store.Flush();
        }
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(dir, 5));
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        // That is why the game object is created before the first assertion.
        ASSERT_TRUE(game->Boot());
        engine::Log::SetQuiet(true);
        Seconds(10);
        GameService::Instance()->PlayGame("Finn", "shark", "steel", "default");
        // Waits at most 2400 frames, 40 seconds of play, so a match that does not start fails the
        // assertion below instead of hanging the run.
        for (int i = 0; i < 40 * 60 && !Playing(); ++i) game->Frame();
        ASSERT_TRUE(Playing());
        driver = GamePlayManager::Instance().Get();
        player = driver->Player.Get();
        ASSERT_TRUE(player);
        // The bots hold still; the skill objects and the trigger pairs go on.
        driver->CurState(GameState::Pausing);
        // The anchor for the positions in the tests, which are written as offsets from it.
        spot = player->Position();
        probes = E().CreateObject("Probes");
        // Comes last, so faults counted while booting and starting the match do not fail the test
        // in TearDown.
        engine::Faults::Reset();
    }
    // Faults are read before the game closes, so the count covers the test body and not the
    // shutdown. The listener is removed because a test may have installed one that refers to its
    // own local variables, which no longer exist by now. The directory goes after the game that
    // uses it.
    void TearDown() override {
        EXPECT_EQ(engine::Faults::Count(), 0);
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
        game->Close();
        game.reset();
        std::filesystem::remove_all(dir);
    }

    bool Playing() {
        // Looks for the component first, so the instance is asked for only once a manager exists.
        // The wait in SetUp calls this from before the match is loaded.
        if (!engine::Engine::Current().FindComponent<GamePlayManager>()) return false;
        auto d = GamePlayManager::instance();
        return d && d->CurState() == GameState::Playing;
    }
    engine::Engine& E() { return engine::Engine::Current(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame();
    }
    // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so 2.05
    // s is 123 frames even if the product lands just under it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // A fish of the tables, set up in the arena like a bot, without a shield.
    ProbeFish* Probe(const std::string& name, glm::vec2 at) {
        // Parts are added while the object is still under construction, so the fish has them by
        // the time FinishConstruction runs.
        engine::Object* o = E().CreateUnderConstruction(name, probes);
        auto* fish = o->AddComponent<ProbeFish>();
        FishTemplates::AddFishParts(*o, false);
        E().FinishConstruction(o);
        FishBase record;
        record.Id = name;
        record.Name = name;
        auto* config = GameConfigManager::instance().Get();
        record.FishData = *config->FishDataConfig->GetFishById("shark");
        // Clears the skills on this record's own copy, leaving the configured shark as it was. The
        // probe then has no skills listed, and a test spawns the objects it wants by calling the
        // fish directly.
        record.FishData.Skills.clear();
        record.BladeData = *config->FishDataConfig->GetBladeById("steel");
        fish->Init(record, at);
        // These two lines follow Init so that nothing Init sets can undo them. With no time left
        // and no shield, the probe can be caught from the start; tests that need the opposite set
        // the timeout again.
        fish->importalTimeout = 0;
        fish->SetShieldActive(false);
        return fish;
    }
    // The frames after the jump let the touch be noticed and the handlers run before the test
    // reads their results. They also count towards the lifetimes that the tests measure.
    void Put(FishBehavior& fish, glm::vec2 at) {
        fish.TeleportFishToPos(at);
        Frames(2);
    }
    // Being inactive is not enough, since an object can be hidden while still in the arena. It
    // must also hang under the registry's holder.
    static bool InPool(engine::Object& o) {
        auto* pools = GamePoolManager::instance().Get();
        return !o.ActiveSelf() && o.Parent() == pools->Registry().Holder();
    }
    // The objects of a pool that are out in the arena now.
    template <class T> std::vector<T*> Out() { return E().FindComponents<T>(); }
    // The one object of the kind out in the arena.
    template <class T> T* Only() {
        // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
        // With nothing out it returns null, so callers assert on the result before using it.
        auto out = Out<T>();
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? nullptr : out.front();
    }

    std::filesystem::path dir;
    std::unique_ptr<bladefin::Game> game;
    // These plain pointers refer to objects of the running game and are good only between SetUp
    // and the reset in TearDown.
    GamePlayManager* driver = nullptr;
    PlayerController* player = nullptr;
    engine::Object* probes = nullptr;
    glm::vec2 spot{0, 0};
};

}  // namespace

TEST_F(SkillObjectMatch, AFloatingDartKillsAsItsOwnersBladeWouldNeverItsOwnerAndGoesWithIt) {
    // Owner and victim start 8 units apart, so nothing touches the victim until the test moves it.
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    ProbeFish* victim = Probe("victim", spot + glm::vec2(8, 6));
    Frames(2);
    owner->SpawnDartFloating(false);
    FishDartFloating* dart = Only<FishDartFloating>();
    ASSERT_TRUE(dart);
    EXPECT_FALSE(dart->meshes.PlayerMesh->ActiveSelf()) << "a bot's dart shows the bot's look";
    EXPECT_TRUE(dart->meshes.BotMesh->ActiveSelf());
    glm::vec3 at = dart->GetObject().WorldPosition();
    EXPECT_NEAR(at.x, owner->Position().x, 1e-3);
    EXPECT_NEAR(at.y, owner->Position().y, 1e-3);
    // Ten frames on the very spot of the dart give it time to cut its owner if it were able to.
    Frames(10);
    EXPECT_FALSE(owner->isDead) << "the owner sits on its own dart";

    Put(*victim, owner->Position() + glm::vec2(0, 0.3f));
    EXPECT_TRUE(victim->isDead) << "a fish swimming into the dart is cut";
    EXPECT_EQ(owner->CurKill, 1) << "the kill is the owner's";
    EXPECT_FALSE(owner->isDead);
    EXPECT_TRUE(dart->isInit) << "a floating dart is not used up by a kill";

    // The player's dart wears the player's look.
    player->SpawnDartFloating(false);
    auto darts = Out<FishDartFloating>();
    ASSERT_EQ(darts.size(), 2u);
    // Picks the player's dart by its owner, so the test does not depend on the order in which the
    // two are found.
    FishDartFloating* mine = darts[0]->owner.Get() == player ? darts[0] : darts[1];
    EXPECT_TRUE(mine->meshes.PlayerMesh->ActiveSelf());
    EXPECT_FALSE(mine->meshes.BotMesh->ActiveSelf());

    // The owner dies without a killer, and the dart must follow within a single frame, well before
    // its own time is up. The player's dart has a living owner and so runs its full four seconds.
    owner->Killed(nullptr);
    Frames(1);
    EXPECT_TRUE(InPool(dart->GetObject())) << "the dart goes the frame its owner is found dead";
    EXPECT_FALSE(dart->isInit);
    Seconds(4.1);
    EXPECT_TRUE(InPool(mine->GetObject())) << "and otherwise after its four seconds";
}

TEST_F(SkillObjectMatch, AForwardDartStartsTwoUnitsAheadFliesThreeUnitsASecondAndEndsAtItsKill) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(-6, 6));
    Frames(2);
    // Set before the spawn, because the dart's starting point and its flight both follow this
    // direction.
    owner->CurDirection = {1, 0};
    glm::vec2 from = owner->Position();
    owner->SpawnDartForward();
    FishDartForward* dart = Only<FishDartForward>();
    ASSERT_TRUE(dart);
    glm::vec3 at = dart->GetObject().WorldPosition();
    EXPECT_NEAR(at.x, from.x + 2, 1e-3);
    EXPECT_NEAR(at.y, from.y, 1e-3);
    ASSERT_TRUE(dart->sfxShot) << "the shot flash comes from its pool";
    EXPECT_TRUE(dart->sfxShot->ActiveSelf());
    // Kept in a variable of its own, so the later check does not depend on what the dart still
    // refers to once it is back in its pool.
    engine::Object* flash = dart->sfxShot.Get();
    Seconds(1);
    // Start offset 2 plus one second at 3 units. The tolerance of 0.06 is a little more than the
    // 0.05 the dart covers in one frame.
    EXPECT_NEAR(dart->GetObject().WorldPosition().x, from.x + 2 + 3, 0.06);
    // Together with the second above this makes 3.05 s, just past the end of the flight.
    Seconds(2.05);
    EXPECT_TRUE(InPool(dart->GetObject())) << "three seconds of flight";
    EXPECT_TRUE(InPool(*flash)) << "the flash goes back with it";

    // A fish in its way is killed and the dart's flight ends there.
    ProbeFish* victim = Probe("victim", from + glm::vec2(4.5f, 0));
    Frames(2);
    owner->SpawnDartForward();
    dart = Only<FishDartForward>();
    ASSERT_TRUE(dart);
    for (int i = 0; i < 60 && !victim->isDead; ++i) Frames(1);
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(owner->CurKill, 1);
    Frames(1);
    EXPECT_TRUE(InPool(dart->GetObject())) << "used up by its kill";
    EXPECT_FALSE(owner->isDead);
}

TEST_F(SkillObjectMatch, AChillyWaveSlowsOtherCatchableFishAndGoesWithItsOwnerTheInkCloudStays) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    ProbeFish* other = Probe("other", spot + glm::vec2(10, 6));
    Frames(2);
    // Wave and cloud lie on the same spot, so one approach by the other fish tests both.
    owner->SpawnChillyWaveFloating(false);
    owner->SpawnInkFloating();
    FishChillyWaveFloating* wave = Only<FishChillyWaveFloating>();
    FishInkFloating* ink = Only<FishInkFloating>();
    ASSERT_TRUE(wave && ink);
    Frames(5);
    EXPECT_EQ(owner->chilled + owner->inked, 0) << "the owner's own body is ignored";

    Put(*other, owner->Position() + glm::vec2(0.5f, 0));
    EXPECT_EQ(other->chilled, 1);
    EXPECT_EQ(other->inked, 1);
    // The fish has to leave completely and come back for the touch to count as a new entry.
    Put(*other, owner->Position() + glm::vec2(10, 0));
    Put(*other, owner->Position() + glm::vec2(0.5f, 0));
    EXPECT_EQ(other->chilled, 2) << "each new entry counts again";

    // A fish that cannot be caught shrugs both off.
    Put(*other, owner->Position() + glm::vec2(10, 0));
    // Set while the fish is far away, so its return is a new entry that would raise both counts if
    // it could be caught.
    other->importalTimeout = 5;
    Put(*other, owner->Position() + glm::vec2(0.5f, 0));
    EXPECT_EQ(other->chilled, 2);
    EXPECT_EQ(other->inked, 2);

    owner->Killed(nullptr);
    Frames(1);
    EXPECT_TRUE(InPool(wave->GetObject())) << "the wave goes in the frame its owner is found dead";
    EXPECT_TRUE(ink->isInit) << "the ink cloud keeps its lifetime";
    // 16 frames have run since the cloud was spawned. These 234 bring it to 250, a little over
    // four seconds.
    Seconds(3.9);
    EXPECT_TRUE(InPool(ink->GetObject()));
}

TEST_F(SkillObjectMatch, InkOnThePlayerShowsOnItsDisplayForTwoAndAHalfSeconds) {
    ProbeFish* squid = Probe("squid", spot + glm::vec2(0, 8));
    Frames(2);
    squid->SpawnInkFloating();
    ASSERT_TRUE(driver->UIGame && driver->UIGame->InkOnCamera);
    EXPECT_FALSE(driver->UIGame->InkOnCamera->ActiveSelf());
    // Without this the player might still be uncatchable, and ink has no effect on such a fish.
    player->importalTimeout = 0;
    Put(*player, squid->Position() + glm::vec2(0.8f, 0));
    EXPECT_TRUE(driver->UIGame->InkOnCamera->ActiveSelf()) << "the player sees ink";
    Seconds(0.5);
    ASSERT_TRUE(game->GetGraphics());
    EXPECT_TRUE(game->GetGraphics()->DrawAndSaveShot(std::string(BLADEFIN_TEST_ART_DIR) + "/skill-objects-inked.png"));
    // About 2.3 seconds after the touch the ink must still show, and 0.4 later, at about 2.7, it
    // must be gone. The two checks enclose the 2.5 seconds.
    Seconds(1.8);
    EXPECT_TRUE(driver->UIGame->InkOnCamera->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(driver->UIGame->InkOnCamera->ActiveSelf());
}

TEST_F(SkillObjectMatch, AGiftBoxTrapStunsCatchableFishAndSwitchesToItsStunLookForAnyFish) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    ProbeFish* other = Probe("other", spot + glm::vec2(10, 6));
    Frames(2);
    player->SpawnGiftBoxTrapFloating(false);  // the player's own look
    FishGiftBoxTrapFloating* mine = Only<FishGiftBoxTrapFloating>();
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->meshes.PlayerMesh->ActiveSelf());
    EXPECT_FALSE(mine->meshes.BotMesh->ActiveSelf());
    // Puts the player's trap away so that the next call to Only finds just the owner's.
    mine->ReturnToPool();

    owner->SpawnGiftBoxTrapFloating(false);
    FishGiftBoxTrapFloating* trap = Only<FishGiftBoxTrapFloating>();
    ASSERT_TRUE(trap);
    EXPECT_TRUE(trap->meshes.BotMesh->ActiveSelf());
    EXPECT_FALSE(trap->StunEffectMesh->ActiveSelf());
    // The look and the stun are tested apart: a fish that cannot be caught opens the box but must
    // not be stunned.
    other->importalTimeout = 5;
    Put(*other, owner->Position() + glm::vec2(0.4f, 0));
    EXPECT_EQ(other->trapped, 0) << "a fish that cannot be caught is not stunned";
    EXPECT_TRUE(trap->StunEffectMesh->ActiveSelf()) << "but the box springs open";
    EXPECT_FALSE(trap->meshes.BotMesh->ActiveSelf());

    // Moves the fish out of the box first, so that the second approach, now catchable, is a new
    // touch.
    Put(*other, owner->Position() + glm::vec2(10, 0));
    other->importalTimeout = 0;
    other->SetShieldActive(false);
    Put(*other, owner->Position() + glm::vec2(0.4f, 0));
    EXPECT_EQ(other->trapped, 1);
    Seconds(2.9);
    EXPECT_TRUE(trap->StunEffectMesh->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(trap->StunEffectMesh->ActiveSelf()) << "the stun look lasts three seconds";
    // Since the spawn there have been 6 frames of moves, then 174, 12 and now 60: 252 frames, or
    // 4.2 seconds, just past the trap's lifetime.
    Seconds(1);
    EXPECT_TRUE(InPool(trap->GetObject())) << "four seconds in all";
}

TEST_F(SkillObjectMatch, ASpeedTrailSpeedsOnlyItsOwnerAndOnlyAfterItsDelay) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    ProbeFish* other = Probe("other", spot + glm::vec2(10, 6));
    Frames(2);
    glm::vec2 at = owner->Position();
    owner->SpawnTrailBuffSpeedFloating(false);
    FishTrailBuffSpeed* trail = Only<FishTrailBuffSpeed>();
    ASSERT_TRUE(trail);
    // Leaving and returning takes 4 frames, about 0.07 s, so the owner is back on the trail inside
    // the 0.2 s delay.
    Put(*owner, at + glm::vec2(6, 0));
    Put(*owner, at);
    EXPECT_EQ(owner->sped, 0) << "crossing it within its first 0.2 s gives nothing";
    Put(*other, at);
    EXPECT_EQ(other->sped, 0) << "another fish gains nothing";
    Put(*owner, at + glm::vec2(6, 0));
    // The owner waits outside the trail, so its return is a new entry made about 0.35 s after the
    // spawn, when the delay has passed.
    Seconds(0.2);
    Put(*owner, at);
    EXPECT_EQ(owner->sped, 1);
    owner->Killed(nullptr);
    Seconds(1);
    EXPECT_TRUE(trail->isInit) << "a trail keeps its lifetime when its owner dies";
    // Brings the total to about 8.4 seconds since the spawn, counting the moves and the second
    // above.
    Seconds(7);
    EXPECT_TRUE(InPool(trail->GetObject())) << "eight seconds in all";
}

TEST_F(SkillObjectMatch, EquipmentIsWornOnceFollowsItsOwnerAndGoesBackAtItsDeath) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    Frames(2);
    // Each piece is asked for twice, and the second call must add nothing: Only fails below if two
    // of a kind are out.
    owner->SpawnFrontShield();
    owner->SpawnFrontShield();
    owner->SpawnTrailBuffSpeedSelf();
    owner->SpawnTrailBuffSpeedSelf();
    owner->SpawnVacuumAlgae();
    owner->SpawnVacuumAlgae();
    owner->isRushing = true;  // a rush that begins before the streaks' first frame shows
    Frames(1);
    FishFrontShield* shield = Only<FishFrontShield>();
    FishTrailBuffSpeedSelf* streaks = Only<FishTrailBuffSpeedSelf>();
    FishVacuumAlgae* vacuum = Only<FishVacuumAlgae>();
    ASSERT_TRUE(shield && streaks && vacuum);
    EXPECT_EQ(shield->GetObject().Parent(), owner->GetFishBody()) << "the shield turns with the body";
    EXPECT_EQ(streaks->GetObject().Parent(), &owner->GetObject());
    EXPECT_EQ(vacuum->GetObject().Parent(), &owner->GetObject());

    // The streaks play while the fish rushes.
    ASSERT_TRUE(streaks->trailSystem);
    EXPECT_TRUE(streaks->trailSystem->isEmitting());
    owner->isRushing = false;
    Frames(1);
    EXPECT_FALSE(streaks->trailSystem->isEmitting());

    // Energy algae in reach drift to the fish at ten units a second.
    engine::Object* alga = GamePoolManager::instance()->GetEffectPooledObject("energy", false);
    ASSERT_TRUE(alga);
    // The alga is placed 4 units to the right of the fish and switched on by hand, as it was taken
    // from the pool inactive.
    alga->SetParent(probes);
    alga->SetWorldPosition({owner->Position().x + 4, owner->Position().y, 0});
    alga->SetActive(true);
    alga->GetComponent<Collectable>()->Init(Collectable::TypeCollect::energy);
    // A few frames pass before measuring, so the six that follow show only steady drift: 10 units
    // a second for a tenth of a second is 1 unit.
    Frames(3);
    float before = alga->WorldPosition().x;
    Frames(6);
    EXPECT_NEAR(before - alga->WorldPosition().x, 10.0f * 6 / 60, 0.02f);

    // Hidden and shown again with its fish, each piece stays on.
    owner->GetObject().SetActive(false);
    Frames(1);
    owner->GetObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(shield->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(vacuum->GetObject().ActiveInHierarchy());

    owner->Killed(nullptr);
    Frames(1);
    EXPECT_TRUE(InPool(shield->GetObject()));
    EXPECT_TRUE(InPool(streaks->GetObject()));
    EXPECT_TRUE(InPool(vacuum->GetObject()));
}

TEST_F(SkillObjectMatch, AShieldLeftOnAPooledBodyDoesNotShowOnTheBodysNextFish) {
    ProbeFish* first = Probe("first", spot + glm::vec2(0, 6));
    Frames(2);
    first->SpawnFrontShield();
    Frames(1);
    FishFrontShield* shield = Only<FishFrontShield>();
    ASSERT_TRUE(shield);
    engine::Object* body = first->GetFishBody();
    // The body goes back with the shield on it (as when a fish changes bodies).
    GamePoolManager::instance()->ReturnToPool(*body);
    // Gives the shield a frame to leave the body before another fish asks for one.
    Frames(1);
    ProbeFish* next = Probe("next", spot + glm::vec2(6, 6));
    Frames(2);
    // Fatal on purpose: if the new fish had been given a different body, finding no shield on it
    // would prove nothing.
    ASSERT_EQ(next->GetFishBody(), body) << "the same body model, reused";
    EXPECT_TRUE(Out<FishFrontShield>().empty()) << "without the last fish's shield";
    EXPECT_TRUE(InPool(shield->GetObject()));
}

TEST_F(SkillObjectMatch, AnEmptyPoolIsLoggedByItsSpawnerAndNothingIsSpawned) {
    ProbeFish* owner = Probe("owner", spot + glm::vec2(0, 6));
    Frames(2);
    std::vector<std::string> errors;
    // Keeps only errors and copies their text, as the view passed in need not outlast the call.
    // Other levels are ignored, so ordinary messages do not disturb the count.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    auto& registry = GamePoolManager::instance()->Registry();
    // The pools are removed after the owner is set up and before anything is spawned, so each
    // spawner below finds nothing to take.
    for (const std::string& pool : SkillObjects::Names()) registry.RemovePool(pool);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { owner->SpawnDartFloating(false); }, "SpawnDartFloating: is null !! dartFloating"},
        {[&] { owner->SpawnDartForward(); }, "SpawnDartForward: is null !! dartForward"},
        {[&] { owner->SpawnInkFloating(); }, "SpawnInkFloating: is null !! inkFloating"},
        {[&] { owner->SpawnChillyWaveFloating(false); }, "SpawnChillyWaveFloating: is null !! chillyWaveFloating"},
        {[&] { owner->SpawnTrailBuffSpeedFloating(false); },
         "SpawnTrailBuffSpeedFloating: is null !! trailBuffSpeedFloating"},
        {[&] { owner->SpawnGiftBoxTrapFloating(false); }, "SpawnGiftBoxTrapFloating: is null !! giftboxTrapFloating"},
        {[&] { owner->SpawnVacuumAlgae(); }, "SpawnVacuumAlgae: is null !! vacuumAlgae"},
        {[&] { owner->SpawnFrontShield(); }, "SpawnFrontShield: is null !! frontShield"},
        {[&] { owner->SpawnTrailBuffSpeedSelf(); }, "SpawnTrailBuffSpeedSelf: is null !! trailBuffSpeed"},
    };
    for (auto& [spawn, line] : cases) {
        // Emptied before each spawner, so the check is that this one call logs exactly one line.
        // The size is asserted before the first element is read.
        errors.clear();
        spawn();
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0], line);
    }
    Frames(1);
    // Asking by the shared base types covers the different kinds in two queries: the objects laid
    // or shot into the arena, and the pieces a fish wears.
    EXPECT_TRUE(Out<FishSkillObject>().empty()) << "nothing was spawned";
    EXPECT_TRUE(Out<FishEquipment>().empty());
}

// Every object in the arena at once, saved beside the tests for a look
// (skill-objects.png): the player's looks on the top row, a bot's below, the ink
// cloud, a flying dart, a sprung trap, and the pieces the player wears.
TEST_F(SkillObjectMatch, EveryObjectDrawsInTheArena) {
    ProbeFish* bot = Probe("bot", spot + glm::vec2(0, -14));
    Frames(2);
    // Spawned objects appear at their fish, so this moves each one to its place in the picture,
    // measured from the player's starting position.
    auto lay = [&](engine::Object& o, glm::vec2 offset) { o.SetWorldPosition(glm::vec3(spot + offset, 0)); };
    player->SpawnDartFloating(true);
    player->SpawnChillyWaveFloating(true);
    player->CurDirection = {1, 0};
    player->SpawnTrailBuffSpeedFloating(true);
    player->SpawnGiftBoxTrapFloating(true);
    bot->SpawnDartFloating(false);
    bot->SpawnChillyWaveFloating(false);
    bot->CurDirection = {1, 0};
    bot->SpawnTrailBuffSpeedFloating(false);
    bot->SpawnGiftBoxTrapFloating(false);
    // A second trap from the bot, three with the player's: one of them is moved to the middle and
    // sprung further down.
    bot->SpawnGiftBoxTrapFloating(false);
    bot->SpawnInkFloating();
    player->SpawnFrontShield();
    player->SpawnVacuumAlgae();
    player->SpawnTrailBuffSpeedSelf();
    player->isRushing = true;
    // Chooses the row by owner: 4.5 above the centre for the player's objects and 4.5 below it for
    // the bot's.
    auto row = [&](FishSkillObject& o) { return o.owner.Get() == player ? 4.5f : -4.5f; };
    for (auto* o : Out<FishDartFloating>()) lay(o->GetObject(), {-9, row(*o)});
    for (auto* o : Out<FishChillyWaveFloating>()) lay(o->GetObject(), {-4.5f, row(*o)});
    for (auto* o : Out<FishTrailBuffSpeed>()) lay(o->GetObject(), {4.5f, row(*o)});
    auto traps = Out<FishGiftBoxTrapFloating>();
    ASSERT_EQ(traps.size(), 3u);
    for (auto* o : traps) lay(o->GetObject(), {9, row(*o)});
    // Runs after the loop and overrides the place the loop gave this trap.
    lay(traps.back()->GetObject(), {9, 0});
    for (auto* o : Out<FishInkFloating>()) lay(o->GetObject(), {-9, 0});
    bot->CurDirection = {0.6f, 0.8f};
    bot->TeleportFishToPos(spot + glm::vec2(-1, -7));
    bot->SpawnDartForward();
    Frames(2);
    // Set up half a unit right of and above the trap in the middle, close enough to spring it
    // within the next three frames.
    ProbeFish* sprung = Probe("sprung", spot + glm::vec2(9.5f, 0.5f));
    Frames(3);
    sprung->TeleportFishToPos(spot + glm::vec2(9.5f, -14));  // out of the picture, the trap sprung
    // Short enough that the sprung look, which lasts three seconds, and the objects with
    // four-second lifetimes are still there when the picture is drawn.
    Seconds(0.4);
    engine::Graphics* graphics = game->GetGraphics();
    ASSERT_TRUE(graphics);
    EXPECT_TRUE(graphics->DrawAndSaveShot(std::string(BLADEFIN_TEST_ART_DIR) + "/skill-objects.png"));
}

TEST_F(SkillObjectMatch, ADeadFishsBonesGoBackToTheirPoolTwoSecondsAfterTheyShow) {
    ProbeFish* fish = Probe("fish", spot + glm::vec2(0, 6));
    Frames(2);
    fish->Killed(nullptr);
    // The bones do not have to appear at the moment of death, only within these 15 frames.
    Seconds(0.25);
    FishBone* bone = Only<FishBone>();
    ASSERT_TRUE(bone);
    // The name follows from the probe's setup as a shark.
    EXPECT_EQ(bone->GetObject().name, "sharkBone");
    // 2.1 seconds after the death the bones must still be out, and 0.15 later, at 2.25, back in
    // their pool. Bones that last two seconds pass both checks because they show a little after
    // the death.
    Seconds(1.85);
    EXPECT_TRUE(bone->GetObject().ActiveSelf());
    Seconds(0.15);
    EXPECT_TRUE(InPool(bone->GetObject()));
}
