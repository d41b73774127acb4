// A fish object taken again from its pool, or brought back in a match: nothing of
// its last life may leak into the next one.
#include "fish_world.h"

#include "engine/animation/rig_renderer.h"
#include "fish/blade.h"
#include "fish/fish_body.h"

using testing_fish::Face;
using testing_fish::FishWorld;

namespace {

// A remote copy of a player: another device steers it.
class RemotePlayer final : public PlayerController {
public:
    bool CanUpdateManager() const override { return false; }
};

}  // namespace

TEST(FishReuse, ABotReusedOnTheSnowballMapHasNoKillingBlade) {
    FishWorld w;
    FishBehavior* bot = w.Spawn("Bot", w.Record("100"), {0, 0});
    EXPECT_TRUE(static_cast<bool>(bot->fishRenderer->OnBladeCollider2D));
    bot->ReturnToPool();
    w.match.mode = MapMode::SnowBall;
    bot->Init(w.Record("100"), {0, 0});
    EXPECT_FALSE(static_cast<bool>(bot->fishRenderer->OnBladeCollider2D));
    // A touch there kills nothing.
    Face(*bot, 270);
    FishBehavior* other = w.Spawn("Other", w.Record("101", "nemo"), {3, 0});
    w.Frames(3);
    EXPECT_FALSE(other->isDead);
}

TEST(FishReuse, APooledBladeDrawsItsHeadsAgainAfterTheSnowballMap) {
    FishWorld w;
    w.match.mode = MapMode::SnowBall;
    // The player's fish: bots draw their blade level on the snowball map, the
    // player starts there at level 1, the level it has on the next map too.
    FishBehavior* fish = w.Spawn<PlayerController>("Fish", w.Record("100"), {0, 0});
    Blade* blade = fish->fishRenderer->blade.Get();
    fish->fishRenderer->AddHead("nemo");
    EXPECT_EQ(blade->headList.front()->transform.localScale.x, 0);
    fish->ReturnToPool();
    w.match.mode = MapMode::Default;
    fish->Init(w.Record("100"), {0, 0});
    ASSERT_EQ(fish->fishRenderer->blade.Get(), blade);  // the same pooled model
    fish->fishRenderer->AddHead("nemo");
    EXPECT_FALSE(blade->isEditOffset);
    EXPECT_EQ(blade->headList.front()->transform.localScale.x, 1);
}

TEST(FishReuse, APooledBodyComesBackWithItsBladeMountAtScaleOne) {
    FishWorld w;
    FishBehavior* first = w.Spawn("First", w.Record("100"), {0, 0});
    FishBody* body = first->fishRenderer->fishBody.Get();
    first->fishRenderer->SetScaleBlade(0.2f);
    EXPECT_FLOAT_EQ(body->BladeParent->transform.localScale.x, 1.2f);
    first->ReturnToPool();
    FishBehavior* second = w.Spawn("Second", w.Record("101"), {10, 0});
    ASSERT_EQ(second->fishRenderer->fishBody.Get(), body);
    EXPECT_FLOAT_EQ(body->BladeParent->transform.localScale.x, 1);
}

// A bot is set up in its pool while hidden, so its body is asked to play before it
// was ever active: it must find its rig then, not complain and take the clip path.
TEST(FishReuse, ABodyFirstSetUpWhileHiddenPlaysItsRig) {
    FishWorld w;
    testing_support::LogLines log;
    FishBehavior* fish = w.MakeFish("Bot");
    fish->GetObject().SetActive(false);
    fish->Init(w.Record("100"), {0, 0});
    FishBody* body = fish->fishRenderer->fishBody.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(body->isSpine);
    fish->GetObject().SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(body->skeletonAnim->IsPlaying("Swim")) << "a set-up fish swims";
    // The drawing order is the rig's alone; the effects keep theirs.
    EXPECT_EQ(body->skeletonAnim->orderInLayer, 9);
}

TEST(FishReuse, ReviveEndsARushWithItsRushEndSkills) {
    FishWorld w;
    FishBase record = w.Record("0");
    record.FishData.Skills = {SkillEnum::RushIncreaseBodySize, SkillEnum::RushIncreaseBladeSize};
    auto* player = w.Spawn<PlayerController>("Player", record, {0, 0});
    for (int life = 0; life < 3; ++life) {
        player->Rush(true);
        EXPECT_FLOAT_EQ(player->plusScale, w.Tuning().RushIncreaseBodySizePercent);
        player->Killed(nullptr);
        player->Revive(2);
        EXPECT_FALSE(player->isRushing);
        EXPECT_FLOAT_EQ(player->plusScale, 0) << life;
        EXPECT_FLOAT_EQ(player->fishRenderer->fishBody->BladeParent->transform.localScale.x, 1);
    }
    EXPECT_EQ(w.match.lost, 3);
}

TEST(FishReuse, OnceTheMatchIsDecidedThePlayersDeathsAndSkillRevivesAreIgnored) {
    FishWorld w;
    auto* player = w.Spawn<PlayerController>("Player", w.Record("0"), {0, 0});
    player->ReviveAndResetCurrentBladeProgress();
    EXPECT_EQ(w.match.revivedBySkill, 1);
    w.match.decided = true;
    player->ReviveAndResetCurrentBladeProgress();
    EXPECT_EQ(w.match.revivedBySkill, 1);
    player->Killed(nullptr);
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(w.match.lost, 0);
    w.match.decided = false;
    player->Killed(nullptr);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(w.match.lost, 1);
    EXPECT_TRUE(player->CloneFishBeforeKilled);
}

TEST(FishReuse, ASkillReviveDueAfterTheMatchIsDecidedDoesNotBringThePlayerBack) {
    for (bool decided : {false, true}) {
        FishWorld w;
        FishBase record = w.Record("0");
        record.FishData.Skills = {SkillEnum::ReviveOncePerGame};
        auto* player = w.Spawn<PlayerController>("Player", record, {0, 0});
        player->Killed(nullptr);
        EXPECT_TRUE(player->isActiveBlockDead);
        EXPECT_EQ(w.match.lost, 0);  // the match waits for the revive
        w.Seconds(1);
        w.match.decided = decided;  // time runs out meanwhile, or not
        w.Seconds(2.5);
        EXPECT_EQ(w.match.revivedBySkill, decided ? 0 : 1);
    }
}

TEST(FishReuse, OnlyTheLocalPlayersLevelUpMovesThisCamera) {
    FishWorld w;
    auto* local = w.Spawn<PlayerController>("Local", w.Record("0"), {0, 0});
    auto* remote = w.Spawn<RemotePlayer>("Remote", w.Record("1"), {10, 0});
    remote->CurFishNeedForUpgrade = 4;
    remote->CheckUpdateBlade();
    EXPECT_EQ(remote->CurBladeLevel, 2);
    EXPECT_EQ(w.match.zooms, 0);
    local->CurBladeLevel = 1;
    local->CurFishNeedForUpgrade = 4;
    local->CheckUpdateBlade();
    EXPECT_EQ(w.match.zooms, 1);
}

TEST(FishReuse, APlayersKillsFillItsHeadCollections) {
    FishWorld w;
    auto* player = w.Spawn<PlayerController>("Player", w.Record("0"), {0, 0});
    for (const char* kind : {"nemo", "nemo", "turtle"}) w.Spawn(std::string("V") + kind, w.Record("1", kind), {40, 0})->Killed(player);
    FishBase boss = w.Record("2", "reefBoss");
    boss.IsBoss = true;
    w.Spawn("Boss", boss, {60, 0})->Killed(player);
    EXPECT_EQ(player->listFishHeadCollected, (std::map<std::string, int>{{"nemo", 2}, {"turtle", 1}}));
    EXPECT_EQ(player->listHeadInOrder, (std::vector<std::string>{"nemo", "nemo", "turtle", "reefBoss"}));
    EXPECT_EQ(w.match.kills.back(), std::make_pair(4, 4));
    // A new match starts them empty.
    player->ReturnToPool2();
    player->Init(w.Record("0"), {0, 0});
    EXPECT_TRUE(player->listHeadInOrder.empty());
    EXPECT_TRUE(player->listFishHeadCollected.empty());
}
