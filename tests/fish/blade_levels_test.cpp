// Blade levels, combo and points through kills, and the heads the blade carries:
// capacity by level, the oldest head dropped first, the row along the blade.
#include "fish_world.h"

#include "engine/animation/rig_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade.h"
#include "fish/fish_body.h"

using testing_fish::FishWorld;

namespace {

struct Hunter : FishWorld {
    FishBehavior* fish = nullptr;
    Hunter() { fish = Spawn("Hunter", Record("100"), {0, 0}); }

    // A kill without contact: a fresh victim of the given kind dies to this fish.
    FishBehavior* Kill(const std::string& kind = "nemo", bool boss = false) {
        FishBase v = Record("1" + std::to_string(++victims), kind);
        v.IsBoss = boss;
        FishBehavior* victim = Spawn("Victim" + std::to_string(victims), v, {40.0f + 10 * victims, 0});
        victim->Killed(fish);
        return victim;
    }
    Blade& TheBlade() { return *fish->fishRenderer->blade; }
    int victims = 0;
};

}  // namespace

TEST(FishBladeLevels, FourHeadsThenSixMoreAndTheTopStays) {
    Hunter h;
    std::vector<int> levels;
    for (int i = 0; i < 12; ++i) {
        h.Kill();
        levels.push_back(h.fish->CurBladeLevel);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(h.TheBlade().bladeLevel, 3);
    EXPECT_EQ(h.fish->CurFishNeedForUpgrade, 2);
    EXPECT_EQ(h.fish->CurKill, 12);
}

TEST(FishBladeLevels, FullBladesDropTheOldestHeadAndALevelUpStartsEmpty) {
    Hunter h;
    h.Kill("nemo");
    h.Kill("turtle");
    h.Kill("sailfish");
    EXPECT_EQ(h.fish->listFishHead(), (std::vector<std::string>{"nemo", "turtle", "sailfish"}));
    h.Kill("orca");  // the fourth: the first head goes, then the level-2 blade comes empty
    EXPECT_EQ(h.fish->CurBladeLevel, 2);
    EXPECT_TRUE(h.fish->listFishHead().empty());
    for (int i = 0; i < 5; ++i) h.Kill("nemo");
    EXPECT_EQ(h.fish->CurBladeLevel, 2);
    EXPECT_EQ(h.TheBlade().headList.size(), 5u);
    h.Kill("turtle");  // to level 3
    for (int i = 0; i < 8; ++i) h.Kill(i == 7 ? "orca" : "nemo");
    EXPECT_EQ(h.TheBlade().headList.size(), 7u);
    EXPECT_EQ(h.fish->listFishHead().back(), "orca");
}

TEST(FishBladeLevels, HeadsLineUpAlongTheBladesHeadSpanAboveIt) {
    Hunter h;
    for (int level = 1; level <= 3; ++level) {
        Blade* blade = h.fish->fishRenderer->CreateBlade("steel", level, false);
        ASSERT_TRUE(blade);
        int capacity = 2 * level + 1;
        EXPECT_EQ(blade->bladeMaxHead, capacity);
        for (int i = 0; i < capacity; ++i) h.fish->fishRenderer->AddHead("nemo");
        glm::vec2 from = blade->bladeSprite->Mount("headsFrom"), to = blade->bladeSprite->Mount("headsTo");
        engine::Object& first = *blade->headList.front();
        engine::Object& last = *blade->headList.back();
        EXPECT_NEAR(first.transform.localPosition.x, from.x, 1e-4) << level;
        EXPECT_NEAR(last.transform.localPosition.x, to.x, 1e-4) << level;
        // Later heads draw above earlier ones, all above the blade.
        auto order = [](engine::Object& head) { return head.GetComponent<engine::SpriteRenderer>()->orderInLayer; };
        EXPECT_GT(order(first), blade->bladeSprite->orderInLayer);
        EXPECT_EQ(order(last), order(first) + capacity - 1);
    }
}

TEST(FishBladeLevels, CombosRunToTheTableEndAndPointsFollowThem) {
    Hunter h;
    std::vector<int> combos;
    for (int i = 0; i < 7; ++i) {
        h.Kill();
        combos.push_back(h.fish->CurCombo);
        h.Seconds(1);
    }
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
    EXPECT_FLOAT_EQ(h.fish->Data.Point, 50 + 100 + 150 + 200 + 250 + 50 + 100);
    h.Seconds(3);
    h.Kill();
    EXPECT_EQ(h.fish->CurCombo, 1);
    // The point factor applies to every amount, and the last credit is kept whole.
    h.fish->precentPoint = 1.5f;
    h.fish->UpdatePoint(33);
    EXPECT_EQ(h.fish->lastPointFishKilled, 49);
}

TEST(FishBladeLevels, TheTopComboBuffLastsOneKill) {
    Hunter h;
    for (int i = 0; i < 5; ++i) h.Kill();
    // Added at combo 5 and taken off after that kill's skills ran.
    EXPECT_EQ(h.fish->CurCombo, 5);
    EXPECT_FALSE(h.fish->HasSkill(SkillEnum::DefaultMaxComboBuff));
}

TEST(FishBladeLevels, GeneratedHeadsRaiseOneLevelAndPayOnce) {
    Hunter h;
    h.fish->AddFishHeadByGenerate(10);
    EXPECT_EQ(h.fish->CurKill, 10);
    EXPECT_EQ(h.fish->CurBladeLevel, 2);
    EXPECT_EQ(h.fish->CurFishNeedForUpgrade, 2);
    EXPECT_FLOAT_EQ(h.fish->Data.Point, 50);
    EXPECT_EQ(h.TheBlade().bladeLevel, 2);
}

TEST(FishBladeLevels, ACachedBladeIsRebuiltWithItsLastHeads) {
    Hunter h;
    h.fish->AddFishHeadCache(9, {"nemo", "turtle", "orca", "sailfish", "nemo", "turtle"}, 4, 2);
    EXPECT_EQ(h.fish->CurKill, 9);
    EXPECT_EQ(h.fish->CurBladeLevel, 2);
    EXPECT_EQ(h.fish->listFishHead(), (std::vector<std::string>{"turtle", "orca", "sailfish", "nemo", "turtle"}));
}
