// The item unlock rules: the lock state and price of every kind of item for a
// paying and a non-paying player, ownership by counted entries, and what the coin,
// diamond and video unlocks charge and record.
#include "screen_fixture.h"
#include "../platform/service_rig.h"

#include "data/fish_data_config.h"
#include "data/firebase_config.h"
#include "data/game_config_manager.h"
#include "framework/bus/message_bus.h"
#include "screens/chose_fish.h"
#include "screens/item_unlock.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_max_helper.h"
#include "services/analytics/analytic_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One builder serves the fish, blade and trail rows, which share these ShopData fields. value is
// the number of videos or the coin price, depending on the kind; road, pack, event and free rows
// leave it at 0. pack is given only for an IAP row.
template <class Row, class Kind> Row Item(const std::string& id, Kind kind, ItemRate rate, int value, std::string pack = {}) {
    Row row;
    row.Id = id;
    row.ShopData.Name = id;
    row.ShopData.UnlockType = kind;
    row.ShopData.Rate = rate;
    row.ShopData.ValueRequireUnlock = value;
    row.ShopData.IAP_PackageContains = std::move(pack);
    return row;
}

// A screen fixture whose content, remote switches and message log belong to the test. The rules
// read their items from the config replaced here, so a price expected below depends on these rows
// and on the saved document alone.
struct UnlockWorld : testing_support::ScreenFixture {
    testing_support::LogLines log;
    GameConfigManager* config = nullptr;
    FirebaseConfig remote;
    std::vector<MessageBusType> announced;

    UnlockWorld() {
        // The holder the game code finds, whether the fixture's start made one or not.
        config = GameConfigManager::Instance().Get();
        // A reference to the config that the game code itself reads. It is emptied before being
        // filled, so that an id absent from the rows below is truly unknown.
        FishDataConfig& c = *config->FishDataConfig;
        c = FishDataConfig{};
        using F = FishUnlockType;
        using B = BladeUnlockType;
        using T = TrailUnlockType;
        // Kind 9 is outside the named kinds and tests the fallback. orca has the same shape as the
        // other video fish, but it is the one id that carries a discount.
        c.FishDatas = {
            Item<FishData>("free", F::Free, ItemRate::Normal, 0),
            Item<FishData>("road", F::Progression, ItemRate::Rare, 0),
            Item<FishData>("roadlegend", F::Progression, ItemRate::Legend, 0),
            Item<FishData>("video3", F::VideoReward, ItemRate::Normal, 3),
            Item<FishData>("videolegend", F::VideoReward, ItemRate::Legend, 3),
            Item<FishData>("orca", F::VideoReward, ItemRate::Rare, 3),
            Item<FishData>("pack", F::IAP, ItemRate::Rare, 0, "com.velmor.thefirstrare"),
            Item<FishData>("coin", F::Coin, ItemRate::Normal, 150),
            Item<FishData>("event", F::Event, ItemRate::Rare, 0),
            Item<FishData>("odd", static_cast<F>(9), ItemRate::Normal, 0),
        };
        // No legend blade is needed: the rows cover the normal and rare road prices and a video
        // blade that takes two videos.
        c.BladeDatas = {
            Item<BladeData>("roadnormal", B::Progression, ItemRate::Normal, 0),
            Item<BladeData>("roadrare", B::Progression, ItemRate::Rare, 0),
            Item<BladeData>("video2", B::VideoReward, ItemRate::Rare, 2),
            Item<BladeData>("odd", static_cast<B>(9), ItemRate::Normal, 0),
        };
        // The trails are all legend, to show that rarity alone does not decide between coins and
        // diamonds.
        c.TrailDatas = {
            Item<TrailData>("roadlegend", T::Progression, ItemRate::Legend, 0),
            Item<TrailData>("video1", T::VideoReward, ItemRate::Legend, 1),
            Item<TrailData>("coin", T::Coin, ItemRate::Legend, 3000),
        };
        // RemoteValues keeps a pointer to this member, so the destructor has to clear it before
        // the member goes away.
        RemoteValues::Use(&remote);
        auto* bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        bus->Initialize();
        // The types are recorded in the order of delivery, which lets a test check both what was
        // announced and that nothing was announced twice.
        for (auto type : {MessageBusType::UpdateCoinBalance, MessageBusType::UpdateDiamondBalance,
                          MessageBusType::RequestUpdateShopItem})
            bus->Subscribe(type, bus, [this](const Message& m) { announced.push_back(m.messageType); });
        // These last selections are static and outlive a world. They are cleared here and again in
        // the destructor, so that neither an earlier test nor a later one sees a leftover id.
        ChoseFish::LastSelectFishAssetID().clear();
        ChoseFish::LastSelectBladeAssetID().clear();
        ChoseFish::LastSelectTrailAssetID().clear();
        log.errors.clear();  // the fixture's own start-up
    }
    ~UnlockWorld() {
        RemoteValues::Use(nullptr);
        ChoseFish::LastSelectFishAssetID().clear();
        ChoseFish::LastSelectBladeAssetID().clear();
        ChoseFish::LastSelectTrailAssetID().clear();
    }

    std::vector<std::string>& Unlocked(ShopItemType type) {
        // A reference into the saved document, so that a test can add entries through it as well
        // as read them.
        return type == ShopItemType::Fish ? Doc().listFishUnlocked : type == ShopItemType::Blade ? Doc().listBladeUnlocked : Doc().listTrailUnlocked;
    }
    // The items the road has passed, kept apart from the owned ones: a passed item may be unlocked
    // but is not yet the player's.
    std::vector<std::string>& Passed(ShopItemType type) {
        return type == ShopItemType::Fish    ? Doc().listFishPassProgression
               : type == ShopItemType::Blade ? Doc().listBladePassProgression
                                             : Doc().listTrailPassProgression;
    }
    // The number of entries matters and not just their presence, because each watched video adds
    // the same id once more.
    int Entries(ShopItemType type, const std::string& id) {
        auto& list = Unlocked(type);
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // Matches part of a line, so a test can name an event without knowing the rest of what is
    // logged with it.
    bool Logged(const std::string& text) const {
        return std::any_of(log.infos.begin(), log.infos.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

constexpr auto Fish = ShopItemType::Fish;
constexpr auto Blade = ShopItemType::Blade;
constexpr auto Trail = ShopItemType::Trail;

}  // namespace

TEST(ItemUnlock, EachKindShowsItsStateAndPriceForPayingAndOtherPlayers) {
    struct Case {
        ShopItemType type;
        const char* id;
        bool payer, passed;
        int entries;
        ItemLockState state;
        int coins, diamonds, required;
    };
    using S = ItemLockState;
    // Videos and prices are tied together: a payer is asked 6000 coins for three videos and 4000
    // for two, so 2000 a video, and for legend items 150 diamonds for three and 50 for one, so 50
    // a video. Watched videos take nothing off: video3 with two entries still costs 6000. A passed
    // road item goes by type and rarity instead: 1500 for a rare fish, 1000 for a rare blade, 250
    // for a normal one.
    const Case cases[] = {
        {Fish, "free", false, false, 0, S::Owned, 0, 0, 0},  // owned with no entry at all
        {Fish, "road", false, false, 0, S::Fragment, 0, 0, 1},
        {Fish, "road", true, false, 0, S::Fragment, 0, 0, 1},  // the road first, even for a payer
        {Fish, "road", false, true, 0, S::Video, 0, 0, 1},
        {Fish, "road", true, true, 0, S::Coin, 1500, 0, 1},
        {Fish, "roadlegend", true, true, 0, S::Diamond, 0, 500, 1},
        {Fish, "road", false, true, 1, S::Owned, 0, 0, 1},
        {Fish, "video3", false, false, 2, S::Video, 0, 0, 3},  // two of three videos watched
        {Fish, "video3", false, false, 3, S::Owned, 0, 0, 3},
        {Fish, "video3", true, false, 2, S::Coin, 6000, 0, 3},  // payers pay the whole price
        {Fish, "videolegend", true, false, 0, S::Diamond, 0, 150, 3},
        {Fish, "orca", true, false, 0, S::Diamond, 0, 100, 3},
        {Fish, "pack", true, false, 0, S::Pack, 0, 0, 0},
        {Fish, "pack", false, false, 1, S::Owned, 0, 0, 0},
        {Fish, "coin", true, false, 0, S::Coin, 150, 0, 150},
        {Fish, "event", false, false, 0, S::Event, 0, 0, 0},
        {Blade, "roadrare", false, true, 0, S::Video, 0, 0, 1},
        {Blade, "roadrare", true, true, 0, S::Coin, 1000, 0, 1},
        {Blade, "roadnormal", true, true, 0, S::Coin, 250, 0, 1},
        {Blade, "video2", true, false, 1, S::Coin, 4000, 0, 2},
        {Trail, "roadlegend", true, true, 0, S::Coin, 1000, 0, 1},  // a legend trail still costs coins
        {Trail, "video1", true, false, 0, S::Diamond, 0, 50, 1},
        {Trail, "coin", false, false, 0, S::Coin, 3000, 0, 3000},
    };
    for (const Case& c : cases) {
        // A new world for each row, so that entries, passed items and the payer flag do not carry
        // over.
        UnlockWorld w;
        w.Doc().isPayUser = c.payer;
        if (c.passed) w.Passed(c.type).push_back(c.id);
        for (int i = 0; i < c.entries; ++i) w.Unlocked(c.type).push_back(c.id);
        auto status = ItemUnlock(c.type, c.id).CheckUnlockStatus();
        std::string name = std::string(ItemUnlock(c.type, c.id).KindWord()) + " " + c.id + (c.payer ? " payer" : "") +
                           (c.passed ? " passed" : "") + " entries " + std::to_string(c.entries);
        // The status is empty for an item that cannot be drawn, so the row stops here before its
        // fields are read.
        ASSERT_TRUE(status) << name;
        EXPECT_EQ(status->state, c.state) << name;
        EXPECT_EQ(status->coinPrice, c.coins) << name;
        EXPECT_EQ(status->diamondPrice, c.diamonds) << name;
        // The required number is the record's own value for video and coin items, which is why a
        // coin fish reports 150 here. A road item reports 1, although its record holds 0.
        EXPECT_EQ(status->requiredVideos, c.required) << name;
        // This is the plain count of entries, whatever the kind: an owned road fish reports 1.
        EXPECT_EQ(status->videosWatched, c.entries) << name;
        EXPECT_EQ(status->progressLocked, c.state == S::Fragment) << name;
        // orca's diamond price is 100 while the price shown as the original is 200. The flag goes
        // with the id and not with the kind or the rarity.
        EXPECT_EQ(status->discount, std::string(c.id) == "orca") << name;
        if (status->discount) EXPECT_EQ(status->discountOriginalPrice, 200);
        if (c.state == S::Pack) EXPECT_EQ(status->packageId, "com.velmor.thefirstrare");
    }
}

TEST(ItemUnlock, OwnershipCountsEntriesOnlyForVideoItemsWhileTheSwitchIsOn) {
    UnlockWorld w;
    // Two entries of the three that video3 needs, against a single one for road, which needs no
    // more.
    w.Doc().listFishUnlocked = {"video3", "video3", "road", "unknown"};
    EXPECT_FALSE(w.service->IsFishUnlocked("video3"));
    EXPECT_TRUE(w.service->IsFishUnlocked("road"));
    EXPECT_TRUE(w.service->IsFishUnlocked("unknown")) << "no record: listed is owned";
    // With the switch off, being listed at all is ownership, so the same two entries now pass.
    w.remote.AB_MultibleVideoUnlockAD = false;
    EXPECT_TRUE(w.service->IsFishUnlocked("video3"));
    // The shop state has to follow the same rule as the ownership check, or an owned fish would
    // still be offered for sale.
    EXPECT_EQ(ItemUnlock(Fish, "video3").CheckUnlockStatus()->state, ItemLockState::Owned);
}

TEST(ItemUnlock, MissingRecordsAndUnknownKindsDrawNothing) {
    UnlockWorld w;
    // A missing record gives an empty status and logs nothing; the list of errors is still empty
    // two lines further on.
    EXPECT_FALSE(ItemUnlock(Fish, "nosuchfish").CheckUnlockStatus());
    EXPECT_FALSE(ItemUnlock(Blade, "odd").CheckUnlockStatus());
    EXPECT_TRUE(w.log.errors.empty()) << "a blade says nothing";
    EXPECT_FALSE(ItemUnlock(Fish, "odd").CheckUnlockStatus());
    ASSERT_EQ(w.log.errors.size(), 1u);
    // The message carries the raw number of the kind, here the 9 given to the "odd" rows.
    EXPECT_EQ(w.log.errors[0], "Undefine Type 9");
}

TEST(ItemUnlock, CoinUnlockChargesOnceRecordsInFullAndSelects) {
    UnlockWorld w;
    w.Doc().isPayUser = true;
    w.Doc().CoinBalance = 6000;  // exactly the price
    // One video is already in. It does not lower the price, which stays at 3 x 2000 = 6000, but it
    // does lower the number of entries still to add to two.
    w.Unlocked(Fish).push_back("video3");
    ItemUnlock item(Fish, "video3");
    EXPECT_EQ(item.OnClickCoinUnlock(), ItemUnlockResult::Unlocked);
    EXPECT_EQ(w.Doc().CoinBalance, 0);
    // All three entries must be there after paying. With only one added, the count would be 2 of 3
    // and the fish would remain locked after the charge.
    EXPECT_EQ(w.Entries(Fish, "video3"), 3) << "the missing entries in one step";
    EXPECT_EQ(w.Doc().FishIdSelected, "video3");
    EXPECT_EQ(ChoseFish::LastSelectFishAssetID(), "video3");
    auto stored = w.Stored();
    // Read back from the saved copy, so a charge or an unlock that was changed only in memory
    // would fail here.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CoinBalance, 0) << "the charge is saved with the unlock";
    EXPECT_EQ(std::count(stored->listFishUnlocked.begin(), stored->listFishUnlocked.end(), "video3"), 3);

    // The double tap's second press finds the fish owned.
    EXPECT_EQ(item.OnClickCoinUnlock(), ItemUnlockResult::NotOffered);
    // Ownership is looked at before the balance. With 0 coins left, the other order would answer
    // TooPoor and open the coin pack popup over an item the player has just bought.
    EXPECT_EQ(w.Entries(Fish, "video3"), 3);
    w.t.Frames(1);
    // The list holds one pair only, so the refused second press announced nothing. The balance is
    // announced before the shop is asked to redraw.
    EXPECT_EQ(w.announced, (std::vector<MessageBusType>{MessageBusType::UpdateCoinBalance, MessageBusType::RequestUpdateShopItem}));
    EXPECT_TRUE(w.Logged("unlock_fish_video3"));
}

TEST(ItemUnlock, TooFewCoinsOrDiamondsOpenThePackPopupAndChangeNothing) {
    UnlockWorld w;
    // Both balances are one short of the price, 149 of 150 coins and 499 of 500 diamonds, the
    // counterpart of the exact amount in the test above.
    w.Doc().CoinBalance = 149;
    w.Doc().isPayUser = true;
    w.Doc().DiamondBalance = 499;
    // Without this the road fish would still be locked behind its progress, and no price would be
    // offered at all.
    w.Passed(Fish).push_back("roadlegend");
    EXPECT_EQ(ItemUnlock(Fish, "coin").OnClickCoinUnlock(), ItemUnlockResult::TooPoor);
    EXPECT_EQ(ItemUnlock(Fish, "roadlegend").OnClickDiamondUnlock(), ItemUnlockResult::TooPoor);
    // The wrong currency is refused as not offered and not as too poor, so this press opens no
    // pack popup of its own.
    EXPECT_EQ(ItemUnlock(Fish, "roadlegend").OnClickCoinUnlock(), ItemUnlockResult::NotOffered) << "a diamond item";
    w.t.Frames(30);
    EXPECT_EQ(w.Doc().CoinBalance, 149);
    EXPECT_EQ(w.Doc().DiamondBalance, 499);
    EXPECT_TRUE(w.Doc().listFishUnlocked.empty());
    EXPECT_TRUE(w.gui->IsShowed(GFramework::GUI::GUIName::GUI_CoinPackOfferHandler));
    EXPECT_TRUE(w.gui->IsShowed(GFramework::GUI::GUIName::GUI_DiamondPackOfferHandler));
    // Neither balance nor ownership moved, so no other screen has anything to redraw.
    EXPECT_TRUE(w.announced.empty());
}

TEST(ItemUnlock, DiamondUnlockOfALegendRoadItem) {
    UnlockWorld w;
    w.Doc().isPayUser = true;
    w.Doc().DiamondBalance = 520;
    // A road item gets its diamond price only after the road has passed it, and only for a paying
    // player.
    w.Passed(Fish).push_back("roadlegend");
    EXPECT_EQ(ItemUnlock(Fish, "roadlegend").OnClickDiamondUnlock(), ItemUnlockResult::Unlocked);
    // 520 - 500 = 20: the legend road price is a fixed sum.
    EXPECT_EQ(w.Doc().DiamondBalance, 20);
    // A road item needs a single entry, so one purchase is full ownership even while the switch
    // for several videos is on.
    EXPECT_TRUE(w.service->IsFishUnlocked("roadlegend"));
    EXPECT_TRUE(w.Logged("unlock_items_by_diamond"));
}

TEST(ItemUnlock, VideosCountOneEntryEachUntilTheItemIsOwned) {
    UnlockWorld w;
    ItemUnlock item(Fish, "video3");
    EXPECT_EQ(item.OnFinishWatchedVideo(true, ""), ItemUnlockResult::Counted);
    EXPECT_EQ(item.OnFinishWatchedVideo(true, ""), ItemUnlockResult::Counted);
    // Between videos the state remains Video, so the player can go on watching from the same
    // button.
    EXPECT_EQ(item.CheckUnlockStatus()->state, ItemLockState::Video);
    EXPECT_EQ(item.CountValue(), 2);
    // A fish that is only partly unlocked must not be selected; the selection is written together
    // with the entry that completes it.
    EXPECT_TRUE(w.Doc().FishIdSelected.empty());
    EXPECT_EQ(item.OnFinishWatchedVideo(true, ""), ItemUnlockResult::Unlocked);
    EXPECT_EQ(w.Doc().FishIdSelected, "video3");
    EXPECT_TRUE(w.Doc().isWatchingAds);
    // The log line counts from one and includes the video just watched, so the first reads 1/3 and
    // the one that unlocks reads 3/3.
    EXPECT_TRUE(w.Logged("Unlock_Ads(1/3)fish_video3"));
    EXPECT_TRUE(w.Logged("Unlock_Ads(2/3)fish_video3"));
    EXPECT_TRUE(w.Logged("Unlock_Ads(3/3)fish_video3"));

    // A failed video records nothing and warns.
    EXPECT_EQ(ItemUnlock(Blade, "video2").OnFinishWatchedVideo(false, "NoFill"), ItemUnlockResult::VideoFailed);
    // A failed video must not add an entry, since an entry is the only record of progress there
    // is.
    EXPECT_EQ(w.Entries(Blade, "video2"), 0);
    w.t.Frames(30);
    EXPECT_TRUE(w.gui->IsShowed(GFramework::GUI::GUIName::GUI_MessagePopupHandler));
}

TEST(ItemUnlock, WithTheSwitchOffOneVideoTakesTheItemAndAPassedRoadItemTakesOne) {
    UnlockWorld w;
    w.remote.AB_MultibleVideoUnlockAD = false;
    EXPECT_EQ(ItemUnlock(Fish, "video3").OnFinishWatchedVideo(true, ""), ItemUnlockResult::Unlocked);
    // The switch changes what counts as owned, not the number in the record, so the line still
    // says 1/3 although this one video took the fish.
    EXPECT_TRUE(w.Logged("Unlock_Ads(1/3)fish_video3"));
    w.remote.AB_MultibleVideoUnlockAD = true;
    // The fish video above may have set the flag, so it is cleared to make the check on the trail
    // meaningful.
    w.Doc().isWatchingAds = false;
    w.Passed(Trail).push_back("roadlegend");
    // The legend trail's record holds 0, but a passed road item takes one video, so a single
    // result moves it straight to Unlocked without a Counted step.
    EXPECT_EQ(ItemUnlock(Trail, "roadlegend").OnFinishWatchedVideo(true, ""), ItemUnlockResult::Unlocked);
    EXPECT_EQ(w.Doc().TrailIdSelected, "roadlegend");
    EXPECT_FALSE(w.Doc().isWatchingAds) << "a trail does not mark the watching flag";
}

// The ad layer may report one video's end more than once; the item counts it once.
TEST(ItemUnlock, AVideoReportedTwiceCountsOnce) {
    UnlockWorld w;
    // Ads that never answer by themselves: the test answers for them.
    const std::filesystem::path profile = testing_platform::FreshProfile();
    platform::Settings settings;
    // The rewarded video would otherwise be answered by the ad layer itself, and the test could
    // not control how often its end is reported.
    settings.ads = "none";
    platform::Services services(*w.t.engine, profile.string(), settings);
    w.t->CreateObject("AnalyticService")->AddComponent<AnalyticService>();
    auto* ads = w.t->CreateObject("AdsManager")->AddComponent<AdsManager>();
    // The ad objects get two frames to start before the first video is asked for.
    w.t.Frames(2);
    ItemUnlock item(Fish, "video3");
    std::vector<ItemUnlockResult> answers;
    // The answer goes to the caller through this callback, so the list shows how often the caller
    // is told as well as how often the item counts.
    item.OnClickWatchVideo(nullptr, [&](ItemUnlockResult r) { answers.push_back(r); });
    ASSERT_TRUE(ads->FinishVideoAdsRewardCallback);
    // The ad wrapper reports the same video's end twice.
    auto reported = AdsMAXHelper::Instance()->OnFinishRewardedAds;
    // The callback is copied out of the helper, so it can be called a second time whatever the
    // first call does to the helper's own member.
    ASSERT_TRUE(reported);
    reported(true, "");
    reported(true, "");
    EXPECT_EQ(item.CountValue(), 1);
    // One entry and one answer. Counting the second report would turn two watched videos into an
    // owned fish that needs three.
    EXPECT_EQ(answers, std::vector<ItemUnlockResult>{ItemUnlockResult::Counted});
    std::filesystem::remove_all(profile);
}
