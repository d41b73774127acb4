// Companion mini fish: made at set-up from the fish's list, their bonus skill
// levels, their formation slots, swimming behind a living fish and idling about
// a dead one's last place (never an older one), the killer's take-over up to the
// remote limit, a list naming a companion the tables lack, and a player who keeps
// its companions when a revive is offered.
#include "fish_world.h"

#include "data/firebase_config.h"
#include "engine/core/object.h"
#include "fish/minifish_behavior.h"
#include "services/remote_values.h"

#include <algorithm>
#include <cmath>

using testing_fish::FishWorld;

namespace {

struct Companions : FishWorld {
    engine::Object* layer = nullptr;
    FirebaseConfig remote;
    Companions() {
        layer = tables.t->CreateObject("Driver");
        match.driverObject = layer;
        RemoteValues::Use(&remote);
    }
    ~Companions() { RemoteValues::Use(nullptr); }

    FishBehavior* WithCompanions(const std::string& id, std::vector<std::string> companions, glm::vec2 at) {
        FishBase b = Record(id);
        b.ListMiniFishId = std::move(companions);
        return Spawn("Fish" + id, b, at);
    }
    static int Count(const FishBehavior& f, SkillEnum s) {
        return static_cast<int>(std::count(f.Data.FishData.Skills.begin(), f.Data.FishData.Skills.end(), s));
    }
    static glm::vec2 At(MinifishBehavior& m) {
        glm::vec3 p = m.GetObject().WorldPosition();
        return {p.x, p.y};
    }
};

}  // namespace

TEST(Companions, AFishWithoutCompanionsGetsAnEmptyList) {
    Companions w;
    auto* f = w.WithCompanions("100", {}, {0, 0});
    EXPECT_TRUE(f->ListMiniFish.empty());
    EXPECT_TRUE(f->Data.ListMiniFishId.empty());
    EXPECT_EQ(w.layer->ChildCount(), 0u);
}

TEST(Companions, EachFurtherCompanionOfAKindRaisesItsSkillOneLevelUpToTheLast) {
    Companions w;
    // robotfish gives 201, 202, 203.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {1, {1, 0, 0}}, {2, {0, 1, 0}}, {3, {0, 0, 1}}, {4, {0, 0, 1}}};
    int id = 100;
    for (const auto& [n, want] : cases) {
        auto* f = w.WithCompanions(std::to_string(id++), std::vector<std::string>(n, "robotfish"), {0, 0});
        ASSERT_EQ(static_cast<int>(f->ListMiniFish.size()), n);
        std::vector<int> got{w.Count(*f, SkillEnum::MiniRobotFish1), w.Count(*f, SkillEnum::MiniRobotFish2),
                             w.Count(*f, SkillEnum::MiniRobotFish3)};
        EXPECT_EQ(got, want) << n << " robot fish";
        for (auto& m : f->ListMiniFish) {
            EXPECT_EQ(m->parent.Get(), f);
            EXPECT_EQ(m->MiniFishID, "robotfish");
            EXPECT_EQ(m->GetObject().Parent(), w.layer);
            EXPECT_TRUE(m->GetObject().ActiveSelf());
        }
    }
}

TEST(Companions, FormationSlotsGoLeftMiddleRightAndLaterRowsLagMore) {
    Companions w;
    auto* f = w.WithCompanions("100", {"robotfish", "cheffish", "ninjafish", "sushifish", "flashfish"}, {0, 0});
    ASSERT_EQ(f->ListMiniFish.size(), 5u);
    const std::vector<std::pair<float, float>> want{{-60, 0.5f}, {0, 0.7f}, {60, 0.5f}, {-60, 0.8f}, {0, 1.0f}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(f->ListMiniFish[i]->index, static_cast<int>(i));
        EXPECT_FLOAT_EQ(f->ListMiniFish[i]->offsetAngle, want[i].first) << i;
        EXPECT_NEAR(f->ListMiniFish[i]->smoothTime, want[i].second, 1e-5f) << i;
    }
}

TEST(Companions, TheySwimBehindALivingFish) {
    Companions w;
    auto* f = w.WithCompanions("100", {"robotfish", "cheffish", "ninjafish"}, {-30, 0});
    glm::vec2 at{-30, 0};
    for (int i = 0; i < 60 * 4; ++i) {
        f->Move({1, 0}, 270);
        at.x += 8.0f / 60;
        f->TeleportFishToPos(at);
        w.Frames(1);
    }
    glm::vec2 fish = f->Position();
    ASSERT_GT(fish.x, -20) << "the fish swam right";
    for (auto& m : f->ListMiniFish) {
        glm::vec2 p = w.At(*m);
        // The spring lags by about speed x smoothing time, behind the 1.5 of the slot
        // and the bob of up to 1.5 either way.
        EXPECT_LT(glm::distance(p, fish), 8 * m->smoothTime + 3.2f);
        EXPECT_LT(p.x, fish.x) << "behind it";
        // Facing the way it swims: a quarter turn from up, towards +x.
        float z = std::fmod(m->Root->transform.localEulerAngles.z + 360.0f, 360.0f);
        EXPECT_NEAR(z, 270, 25) << "turned to the right";
    }
}

TEST(Companions, AroundADeadFishTheyIdleNearItsLastPlaceNeverAnEarlierOne) {
    Companions w;
    // A player offered a revive keeps its companions through its death.
    w.match.showRevive = true;
    FishBase me = w.Record("0");
    me.ListMiniFishId = {"robotfish", "cheffish"};
    auto* f = w.Spawn<PlayerController>("Me", me, {0, 0});
    w.Seconds(1);
    f->Killed(nullptr);
    w.Seconds(0.5);
    const glm::vec2 first = f->Position();
    double worst = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        w.Frames(1);
        if (i > 120)
            for (auto& m : f->ListMiniFish) worst = std::max(worst, double(glm::distance(w.At(*m), first)));
    }
    EXPECT_LT(worst, 1.3) << "they wander within about a unit of the last place";
    EXPECT_NE(f->ListMiniFish[0]->RandomPos, glm::vec2(0, 0));

    // Back to life elsewhere: while it lives they follow it and keep no idle spot,
    // so its next death draws one about the new place.
    f->Revive(0);
    glm::vec2 at{40, 10};
    f->TeleportFishToPos(at);
    w.Frames(2);
    for (auto& m : f->ListMiniFish) EXPECT_EQ(m->RandomPos, glm::vec2(0, 0));
    for (int i = 0; i < 60 * 3; ++i) {
        f->Move({0, 1}, 0);
        at.y += 4.0f / 60;
        f->TeleportFishToPos(at);
        w.Frames(1);
    }
    f->Killed(nullptr);
    w.Seconds(4);
    const glm::vec2 second = f->Position();
    ASSERT_GT(glm::distance(first, second), 30);
    for (auto& m : f->ListMiniFish) {
        EXPECT_LT(glm::distance(m->RandomPos, second), 1.01f) << "the new death spot, not the old";
        EXPECT_LT(glm::distance(w.At(*m), second), 1.5f);
    }
}

TEST(Companions, TheKillerTakesThemOverUpToTheLimitAndTheRestGoBack) {
    Companions w;
    w.remote.LimitMiniFishEndlessMode = 3;
    auto* killer = w.WithCompanions("100", {"robotfish", "cheffish"}, {0, 0});
    auto* victim = w.WithCompanions("101", {"robotfish", "ninjafish", "sushifish"}, {20, 0});
    std::vector<MinifishBehavior*> theirs;
    for (auto& m : victim->ListMiniFish) theirs.push_back(m.Get());
    victim->Killed(killer);
    ASSERT_EQ(killer->ListMiniFish.size(), 3u);
    EXPECT_EQ(killer->ListMiniFish[2].Get(), theirs[0]);
    EXPECT_EQ(theirs[0]->parent.Get(), killer);
    EXPECT_EQ(theirs[0]->index, 2);
    // The taken robot fish is the killer's second: level 1 gives way to level 2.
    EXPECT_EQ(w.Count(*killer, SkillEnum::MiniRobotFish1), 0);
    EXPECT_EQ(w.Count(*killer, SkillEnum::MiniRobotFish2), 1);
    for (MinifishBehavior* m : {theirs[1], theirs[2]}) {
        EXPECT_FALSE(m->isInit);
        EXPECT_FALSE(m->parent);
        EXPECT_FALSE(m->GetObject().ActiveSelf()) << "back in its pool";
    }
    EXPECT_EQ(w.Count(*killer, SkillEnum::MiniNinjaFish1), 0);
}

TEST(Companions, AListNamingACompanionTheTablesLackSkipsItAndMakesTheRest) {
    Companions w;
    auto* f = w.WithCompanions("100", {"robotfish", "ghostfish_gone", "cheffish"}, {0, 0});
    ASSERT_EQ(f->ListMiniFish.size(), 2u);
    EXPECT_EQ(f->ListMiniFish[0]->MiniFishID, "robotfish");
    EXPECT_EQ(f->ListMiniFish[1]->MiniFishID, "cheffish");
    EXPECT_EQ(f->ListMiniFish[1]->index, 1);
    EXPECT_TRUE(f->isInited) << "the fish still starts";
}

TEST(Companions, APlayerOfferedARevivesKeepsThemAndOtherwiseTheKillerTakesThem) {
    Companions w;
    FishBase me = w.Record("0");
    me.ListMiniFishId = {"robotfish", "cheffish"};
    auto* player = w.Spawn<PlayerController>("Me", me, {0, 0});
    auto* bot = w.WithCompanions("100", {}, {20, 0});
    w.match.showRevive = true;
    player->Killed(bot);
    EXPECT_TRUE(bot->ListMiniFish.empty());
    for (auto& m : player->ListMiniFish) EXPECT_EQ(m->parent.Get(), player);

    player->Revive(0);
    w.match.showRevive = false;
    player->Killed(bot);
    EXPECT_EQ(bot->ListMiniFish.size(), 2u);
    EXPECT_EQ(w.Count(*bot, SkillEnum::MiniRobotFish1), 1);
}
