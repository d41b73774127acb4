// Content records: the copies the tables hand out and the small operations.
#include "data/asset_records.h"
#include "data/blade_data.h"
#include "data/fish_base.h"
#include "data/fish_data.h"
#include "data/shop_item.h"
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

// Checks the content records by themselves, without an engine or loaded tables. Clone is the
// subtle part: plain values and skill lists are copied, a blade's skill record is shared, and shop
// data falls back to its defaults. The other tests cover how records list their fields and pass
// through JSON, and how a FishBase turns into its score and room records.
TEST(Records, FishCopyHasItsOwnSkillListAndNoShopData) {
    FishData table;
    table.Id = table.AssetId = "orca";
    table.MoveSpeed = 14;
    table.RushSpeed = 28;
    table.MaxEnergy = 46;
    table.UnlockBy = UnlockType::VideoReward;
    table.NumberFragment = 7;
    table.ShopData.Name = "orca";
    table.ShopData.ValueRequireUnlock = 3;

    FishData copy = table.Clone();
    EXPECT_EQ(copy.Id, "orca");
    EXPECT_EQ(copy.MoveSpeed, 14);
    EXPECT_EQ(copy.MaxEnergy, 46);
    // The unlock rule and fragment count are reset along with the shop data, so unlock checks have
    // to read the table's record, not a copy.
    EXPECT_EQ(copy.UnlockBy, UnlockType::None);
    EXPECT_EQ(copy.NumberFragment, 0);
    EXPECT_TRUE(copy.ShopData.Name.empty());
    EXPECT_EQ(copy.ShopData.ValueRequireUnlock, 0);

    // An empty list stays the copy's own: adding to it leaves the table alone.
    copy.Skills.push_back(SkillEnum::FirstPlayImmortal5s);
    EXPECT_TRUE(table.Skills.empty());
    table.Skills = {SkillEnum::Immortal10s};
    FishData second = table.Clone();
    second.Skills.push_back(SkillEnum::RushSpawnDart);
    EXPECT_EQ(table.Skills, std::vector<SkillEnum>{SkillEnum::Immortal10s});
    EXPECT_TRUE(second.HasSkill(SkillEnum::Immortal10s));
}

TEST(Records, BladeCopySharesItsSkillRecord) {
    BladeData table;
    table.Id = table.AssetId = "demon";
    table.skillInfo->skill = SkillsBladeEnum::DemonBlood;
    table.ShopData.Rate = ItemRate::Legend;
    BladeData copy = table.Clone();
    // Both records hold the same pointer, so changing a skill value through a copy also changes
    // the table and its other copies.
    EXPECT_EQ(copy.skillInfo.get(), table.skillInfo.get());
    EXPECT_EQ(copy.ShopData.Rate, ItemRate::Normal);

    TrailData trail;
    trail.Id = trail.AssetId = "skull";
    trail.ShopData.Name = "skull";
    EXPECT_TRUE(trail.Clone().ShopData.Name.empty());
}

TEST(Records, ShopRecordsKnowTheirKind) {
    EXPECT_EQ(FishShopItem().Type, ShopItemType::Fish);
    EXPECT_EQ(FishShopItem().FishScaleChoseFish, 100);
    EXPECT_EQ(BladeShopItem().Type, ShopItemType::Blade);
    EXPECT_EQ(TrailShopItem().Type, ShopItemType::Trail);
    EXPECT_EQ(MapShopItem().Type, ShopItemType::Map);
    // This kind has no value of its own in the check: it keeps the enum's zero value.
    EXPECT_EQ(MiniGameShopItem().Type, static_cast<ShopItemType>(0));
    // A derived shop record walks its base's fields first.
    std::vector<std::string> names;
    FishShopItem item;
    FishShopItem::VisitFields(item, [&](const char* n, const auto&) { names.push_back(n); });
    // FieldCount includes the inherited fields, so a field added to the base must be counted here
    // too.
    ASSERT_EQ(names.size(), FishShopItem::FieldCount);
    EXPECT_EQ(names.front(), "Name");
    EXPECT_EQ(names[2], "Type");
    EXPECT_EQ(names.back(), "FishScaleChoseFish");
}

TEST(Records, BladeModelByLevel) {
    BladeAsset blade{"katana", "k1", "k2", "k3", "img", "img2"};
    EXPECT_EQ(blade.GetSpriteByLevel(1), "k1");
    EXPECT_EQ(blade.GetSpriteByLevel(3), "k3");
    // Levels outside 1 to 3 give an empty id instead of the nearest model. Using the level-3 model
    // for level 4 is left to the pool manager.
    EXPECT_EQ(blade.GetSpriteByLevel(0), "");
    EXPECT_EQ(blade.GetSpriteByLevel(4), "");
}

TEST(Records, FishPointRoundsHalvesToEven) {
    struct Case {
        float point;
        int rounded;
    } cases[] = {{10.5f, 10}, {11.5f, 12}, {-0.5f, 0}, {2.5f, 2}, {3.4f, 3}, {3.6f, 4}};
    // A half goes to the even neighbour, so 10.5 drops to 10 while 11.5 rises to 12. Rounding
    // halves away from zero would give 11 for the first and -1 for -0.5.
    for (const Case& c : cases) {
        FishBase fish;
        fish.Id = "100";
        fish.Name = "Jake";
        fish.AddPoint(c.point);
        FishPoint p = fish.GetFishPoint();
        EXPECT_EQ(p.fPoint, c.rounded) << c.point;
        EXPECT_EQ(p.fID, "100");
        EXPECT_EQ(p.FishName, "Jake");
    }
}

TEST(Records, RoomPayloadCarriesIdentityAndIds) {
    FishBase fish;
    fish.Id = "u7";
    fish.Name = "Mia";
    fish.Point = 150;
    fish.IsBoss = true;
    fish.CountryCode = "DE";
    fish.FishData.Id = "koi";
    fish.BladeData.Id = "katana";
    FishBaseMultiplayer payload = fish.GetFishBaseForMultiplayer();
    EXPECT_EQ(payload.PlayerID, "u7");
    EXPECT_EQ(payload.PlayerName, "Mia");
    EXPECT_EQ(payload.FishID, "koi");
    EXPECT_EQ(payload.BladeID, "katana");
    EXPECT_EQ(payload.CountryCode, "DE");
    EXPECT_TRUE(payload.IsBoss);
    EXPECT_EQ(payload.Point, 150);
    // The ping is not taken from the fish and starts at zero.
    EXPECT_EQ(payload.pingValue, 0);
}

TEST(Records, ABladeSkillRecordReadsWritesAndMayBeNull) {
    BladeData blade;
    ASSERT_TRUE(engine::serial::ReadOver(R"({"Id":"plasma","skillInfo":{"skill":10,"activeTime":2.0}})", blade));
    ASSERT_TRUE(blade.skillInfo);
    EXPECT_EQ(blade.skillInfo->skill, SkillsBladeEnum::PlasmaStrike);
    EXPECT_EQ(blade.skillInfo->cooldownTime, 0);
    std::string text = engine::serial::ToJson(blade);
    // Enums are written as numbers and whole floats keep their ".0"; the omitted cooldown is
    // written out as well.
    EXPECT_NE(text.find(R"("skillInfo":{"skill":10,"activeTime":2.0,"cooldownTime":0.0})"), std::string::npos) << text;
    // A null in the text drops the record that was there, and writing gives null again, so the
    // state survives a round trip.
    ASSERT_TRUE(engine::serial::ReadOver(R"({"skillInfo":null})", blade));
    EXPECT_FALSE(blade.skillInfo);
    EXPECT_NE(engine::serial::ToJson(blade).find(R"("skillInfo":null)"), std::string::npos);
    // Since enums travel as numbers, a skill given by its name makes the whole read fail.
    EXPECT_FALSE(engine::serial::ReadOver(R"({"skillInfo":{"skill":"DemonBlood"}})", blade));
}
