// Pickups within a fish's reach: what algae, sushi and coins credit, the energy
// factors, and the query's five slots a frame.
#include "fish_world.h"

#include "engine/physics/circle_collider2d.h"
#include "match/collectable.h"
#include "match/sushi_collect.h"

using testing_fish::FishWorld;

namespace {

// A world with one fish at the origin, its energy emptied so that what it holds later is what the
// pickups credited. Put lays pickups around it, and the next frame lets the fish take those within
// reach.
struct Table : FishWorld {
    FishBehavior* fish = nullptr;
    Table() {
        FishBase record = Record("100");
        fish = Spawn("Eater", record, {0, 0});
        fish->UpdateEnergy(0);
        Frames(1);
    }

    // Position and collider are in place before construction finishes. The three values are
    // written after Init, so they hold whatever Init sets itself.
    template <class T = Collectable> T* Put(Collectable::TypeCollect type, glm::vec2 at, int energy, int points,
                                            int coins = 0) {
        engine::Object* o = E().CreateUnderConstruction("pickup");
        o->transform.localPosition = {at.x, at.y, 0};
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.3f;
        T* pickup = o->AddComponent<T>();
        E().FinishConstruction(o);
        pickup->Init(type);
        pickup->EnergyValue = energy;
        pickup->PointValue = points;
        pickup->CoinValue = coins;
        return pickup;
    }
};

}  // namespace

TEST(FishPickups, AlgaeAndSushiCreditTwiceCoinsOnce) {
    // The want columns are totals after one frame: sushi worth 5 energy and 10 points gives 10 and
    // 20, while a coin worth 4 points and 2 coins gives just that.
    struct Case {
        Collectable::TypeCollect type;
        bool sushi;
        int energy, points, coins;
        float wantEnergy, wantPoints;
        int wantCoins;
    } cases[] = {
        {Collectable::TypeCollect::sushi, true, 5, 10, 0, 10, 20, 0},
        {Collectable::TypeCollect::energy, false, 3, 0, 0, 6, 0, 0},
        {Collectable::TypeCollect::coin, false, 0, 4, 2, 0, 4, 2},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one pickup's credit out of the next one's totals.
        Table t;
        Collectable* pickup = c.sushi ? t.Put<SushiCollect>(c.type, {1, 0}, c.energy, c.points, c.coins)
                                      : t.Put(c.type, {1, 0}, c.energy, c.points, c.coins);
        t.Frames(1);
        EXPECT_FALSE(pickup->CanCatch());
        EXPECT_FLOAT_EQ(t.fish->CurEnergy, c.wantEnergy) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(t.fish->Data.Point, c.wantPoints) << static_cast<int>(c.type);
        EXPECT_EQ(t.fish->CurCoinCollected, c.wantCoins) << static_cast<int>(c.type);
    }
}

TEST(FishPickups, SushiGrowsTheFishAndFactorsApplyByKind) {
    Table t;
    t.fish->percentSushiEnergyGain = 2;
    t.fish->percentAlgaeEnergyGain = 0.5f;
    t.fish->bonusEnergyGain = 1;
    auto* sushi = t.Put<SushiCollect>(Collectable::TypeCollect::sushi, {1, 0}, 3, 0);
    auto* algae = t.Put(Collectable::TypeCollect::energy, {-1, 0}, 3, 0);
    EXPECT_EQ(t.fish->GetEnergyCollectable(*sushi), 7);  // floor(2 x 3 + 1)
    EXPECT_EQ(t.fish->GetEnergyCollectable(*algae), 2);  // floor(0.5 x 3 + 1)
    t.Frames(1);
    // The doubling comes after the rounding down: 14 + 4 = 18. Doubling the algae's 2.5 first
    // would give 5 instead of 4.
    EXPECT_FLOAT_EQ(t.fish->CurEnergy, 2 * 7 + 2 * 2);
    // One sushi is one growth step, although its energy is credited twice.
    EXPECT_FLOAT_EQ(t.fish->CurScale, 1 + t.Tuning().ScalePerSushi);
}

TEST(FishPickups, FiveSlotsAFrameSoACrowdTakesSeveralFrames) {
    Table t;
    std::vector<Collectable*> pickups;
    // The farthest of the eight lies at (0.7, 0.5), about 0.86 away, so reach does not limit the
    // count; the slots do.
    for (int i = 0; i < 8; ++i) pickups.push_back(t.Put(Collectable::TypeCollect::energy, {0.1f * i, 0.5f}, 1, 0));
    t.Frames(1);
    auto taken = [&] { return std::count_if(pickups.begin(), pickups.end(), [](auto* p) { return !p->CanCatch(); }); };
    EXPECT_EQ(taken(), 5);
    t.Frames(1);
    EXPECT_EQ(taken(), 8);
}

TEST(FishPickups, NothingIsEatenOutsideReachOrWhileDead) {
    Table t;
    // At size 1 the reach is 2, and the pickup's near edge is at 2.5 - 0.3 = 2.2. At size 1.5 the
    // reach is 3 and covers it.
    auto* far = t.Put(Collectable::TypeCollect::energy, {2.5f, 0}, 3, 0);
    t.Frames(1);
    EXPECT_TRUE(far->CanCatch());
    t.fish->AddScale(0.5f);  // reach is twice the size
    t.Frames(1);
    EXPECT_FALSE(far->CanCatch());
    // Well within reach, so only the fish's death can keep it from being taken.
    auto* next = t.Put(Collectable::TypeCollect::energy, {0.5f, 0}, 3, 0);
    t.fish->isDead = true;
    t.Frames(1);
    EXPECT_TRUE(next->CanCatch());
}
