// The home screen's fish carousel, its try-skin play and its unlock hints: which
// fish it lists and in what order, the arrows, a try-out match that leaves the
// saved selection alone, the badges and the can-unlock card's choice.
#include "home_world.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fish/fish_render_texture.h"
#include "screens/can_unlock_card.h"
#include "screens/notification_icon.h"
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

// The meaning of value follows the kind: videos to watch for a VideoReward fish, coins for a Coin
// fish. The kinds that need no number leave it at 0.
FishData Fish(const std::string& id, FishUnlockType kind, MapEvent event = MapEvent::Default, int value = 0) {
    FishData f;
    f.Id = id;
    f.ShopData.UnlockType = kind;
    f.ShopData.MapEvent = event;
    f.ShopData.ValueRequireUnlock = value;
    return f;
}

// The blade twin of Fish, with the same reading of value but no map event, since no blade in these
// tests is tied to one.
BladeData Blade(const std::string& id, BladeUnlockType kind, int value = 0) {
    BladeData b;
    b.Id = id;
    b.ShopData.UnlockType = kind;
    b.ShopData.ValueRequireUnlock = value;
    return b;
}

// The carousel rebuilt from scratch over a small content list.
std::vector<std::string> Carousel(HomeWorld& w, std::vector<FishData> content) {
    // Home must have been opened before this is called, because the lists are set on the live
    // view.
    ChoseFish* home = w.Home();
    home->fishDataList = std::move(content);
    // A refresh keeps a list that is already there, so the old one is emptied first to force a
    // rebuild from the new content.
    home->listFishIdTrySkin.clear();
    home->fishIndex = 0;
    home->RefreshFishRender();
    return home->listFishIdTrySkin;
}

using P = FishUnlockType;

}  // namespace

TEST(HomeCarousel, ListsTheSelectedFishThenEachFishStillToWinOnce) {
    HomeWorld w;
    w.OpenHome();
    // Each kind that the listing treats differently is here. Both koi and eel are Hidden, but only
    // eel is a Progression fish, so only eel can come in through listFishPassProgression.
    // christmaself is unowned in the rows below and still stays out, being an Event fish.
    const std::vector<FishData> content = {
        Fish("shark", P::Free),         Fish("nemo", P::Progression), Fish("turtle", P::Progression),
        Fish("orca", P::VideoReward),   Fish("tuna", P::Coin),        Fish("christmaself", P::Event),
        Fish("koi", P::IAP, MapEvent::Hidden), Fish("eel", P::Progression, MapEvent::Hidden),
    };
    struct Case {
        const char* what;
        std::vector<std::string> owned, passed;
        std::string selected;
        std::vector<std::string> carousel;
    };
    // In the tuna row the selected fish moves to the front and is not listed again at its content
    // place, while shark, owned and no longer selected, drops out. In the last row one orca entry
    // is enough to remove it from the list, unlike the badges, which go on counting a video fish
    // until its last video.
    const Case cases[] = {
        {"a fresh player: locked fish in content order, event and hidden fish left out",
         {"shark"}, {}, "shark", {"shark", "nemo", "turtle", "orca", "tuna"}},
        {"a hidden road fish joins once the road passed it", {"shark"}, {"eel"}, "shark",
         {"shark", "nemo", "turtle", "orca", "tuna", "eel"}},
        {"a selected fish the player does not own goes first", {"shark"}, {}, "tuna",
         {"tuna", "nemo", "turtle", "orca"}},
        {"an owned fish is listed by its entries, even one video of three", {"shark", "orca"}, {}, "shark",
         {"shark", "nemo", "turtle", "tuna"}},
    };
    // The rows share one world, so each sets all three saved fields again and takes nothing over
    // from the row before.
    for (const Case& c : cases) {
        w.Data().listFishUnlocked = c.owned;
        w.Data().listFishPassProgression = c.passed;
        w.Data().FishIdSelected = c.selected;
        EXPECT_EQ(Carousel(w, content), c.carousel) << c.what;
    }

    // Nothing left to win: the owned fish, each once although a video fish has an
    // entry per video watched, and the saved list is left as it was.
    const std::vector<FishData> allOwned = {Fish("shark", P::Free), Fish("orca", P::VideoReward),
                                            Fish("christmaself", P::Event)};
    w.Data().listFishUnlocked = {"shark", "orca", "orca", "orca", "nemo"};
    w.Data().FishIdSelected = "orca";
    // The order is that of the saved list: orca is selected yet stays second, and nemo is listed
    // although this content has no such fish. christmaself is not owned, but an event fish does
    // not count as still to win, so it does not hold back this fallback.
    EXPECT_EQ(Carousel(w, allOwned), (std::vector<std::string>{"shark", "orca", "nemo"}));
    // The repeats are how watched videos are counted, so they may be dropped from the carousel's
    // copy only. Removing them from the saved list would take two of orca's three videos away.
    EXPECT_EQ(w.Data().listFishUnlocked.size(), 5u);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeCarousel, ArrowsWrapAndChoosePlayOrTheTryOut) {
    HomeWorld w;
    ChoseFish* home = w.OpenHome();
    w.Data().listFishUnlocked = {"shark"};
    w.Data().FishIdSelected = "shark";
    Carousel(w, {Fish("shark", P::Free), Fish("nemo", P::Progression), Fish("orca", P::VideoReward)});
    ASSERT_EQ(home->listFishIdTrySkin.size(), 3u);
    EXPECT_TRUE(home->btnPlay->ActiveSelf());
    EXPECT_FALSE(home->btnPlayTrySkin->ActiveSelf());

    struct Step {
        const char* arrow;
        int index;
        const char* fish;
    };
    // With three fish the index runs from 0 to 2. One step back from 0 wraps to 2, and one step
    // forward from 2 wraps to 0; the last two steps cross that end again after a full pass.
    const Step steps[] = {{"btnPreSkin", 2, "orca"}, {"btnNextSkin", 0, "shark"}, {"btnNextSkin", 1, "nemo"},
                          {"btnNextSkin", 2, "orca"}, {"btnNextSkin", 0, "shark"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(w.Tap("ChoseFish", s.arrow));
        EXPECT_EQ(home->fishIndex, s.index) << s.arrow;
        // The preview fish is made anew or swapped by the arrow, so both pointers are checked
        // before its name is read.
        ASSERT_TRUE(home->FishPreview && home->FishPreview->fishGo);
        EXPECT_EQ(home->FishPreview->fishGo->name, s.fish);
        // Only the selected fish may show Play. The two buttons are checked as opposites, so that
        // a step can never leave both or neither on screen.
        bool selected = std::string(s.fish) == "shark";
        EXPECT_EQ(home->btnPlay->ActiveSelf(), selected) << s.fish;
        EXPECT_EQ(home->btnPlayTrySkin->ActiveSelf(), !selected) << s.fish;
    }
    // The rarity tags follow the fish shown (orca is rare in the content).
    home->OnClickPreSkin();
    // The walk above ended at index 0, so this one step back wraps to index 2, which is orca.
    EXPECT_TRUE(home->tagRare->ActiveSelf());

    // One fish only: both arrows keep showing it.
    Carousel(w, {Fish("shark", P::Free)});
    // With a single entry, one step in either direction wraps back to index 0, the selected fish,
    // so Play has to stay.
    home->OnClickNextSkin();
    EXPECT_EQ(home->fishIndex, 0);
    home->OnClickPreSkin();
    EXPECT_EQ(home->fishIndex, 0);
    EXPECT_TRUE(home->btnPlay->ActiveSelf());
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeCarousel, AnUnlockWhileShownKeepsThePlaceAndAddsNoFishTwice) {
    HomeWorld w;
    w.Data().listFishUnlocked = {"shark"};
    w.Data().FishIdSelected = "shark";
    ChoseFish* home = w.OpenHome();
    std::vector<std::string> before = home->listFishIdTrySkin;
    // With at least three fish, the next one and the previous one differ, so a place lost in the
    // refresh would show up.
    ASSERT_GT(before.size(), 2u);
    home->OnClickNextSkin();
    std::string shown = home->CurrentCarouselFish();

    // The shown fish is unlocked and selected elsewhere (the card, the shop).
    w.Data().listFishUnlocked.push_back(shown);
    w.Data().FishIdSelected = shown;
    // The unlock reaches the home screen only through this message; the saved data was changed
    // directly, and the view is told on a later frame.
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    w.t.Frames(2);
    // A rebuild by the usual listing rules would put the newly selected fish first and drop the
    // old one as owned and unselected. The index, still 1, would then point at a different fish
    // from the one the player is looking at.
    EXPECT_EQ(home->listFishIdTrySkin, before) << "same list, same place, nothing twice";
    EXPECT_EQ(home->CurrentCarouselFish(), shown);
    EXPECT_TRUE(home->btnPlay->ActiveSelf()) << "the newly selected fish plays";
    // From index 1 back to 0, where the earlier selection still stands. The buttons compare with
    // the saved selection and not with the place in the list, so it now shows the try-out.
    home->OnClickPreSkin();
    EXPECT_TRUE(home->btnPlayTrySkin->ActiveSelf()) << "the old selection, still first, is a try-out now";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeTrySkin, AVideoLendsTheShownFishForOneMatchAndAFailedOneChangesNothing) {
    HomeWorld w;
    w.Data().listFishUnlocked = {"shark"};
    w.Data().FishIdSelected = "shark";
    w.Data().BladeIdSelected = "katana";
    w.Data().MapIdSelected = "atlantic";
    ChoseFish* home = w.OpenHome();
    w.Tap("ChoseFish", "btnNextSkin");
    std::string lent = home->CurrentCarouselFish();
    // The loan can be told from the saved choice only if the two fish differ, so the rest of the
    // test depends on this.
    ASSERT_NE(lent, "shark");

    // No video can come (the network is gone): the warning, no match, no try-out.
    w.services->SetReachable(false);
    // The tap itself succeeds even with the network gone; the failure comes later as a popup,
    // which is why frames run before the checks.
    ASSERT_TRUE(w.Tap("ChoseFish", "btnPlayTrySkin"));
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler));
    // The flag and the session's fish are set only after a watched video. Setting them on the tap
    // would leave a failed try-out lending a fish to the next ordinary match.
    EXPECT_FALSE(w.service->isUseTrySkin);
    EXPECT_EQ(w.coordinator->CurrentSession.FishId, "");
    w.Back();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_MessagePopupHandler)) << "the back key closes the warning";
    // A failed request must not leave the button waiting for an answer that will not come. This
    // second tap fails in the same way, and its warning is closed before the network returns.
    EXPECT_TRUE(w.Tap("ChoseFish", "btnPlayTrySkin")) << "and the try-out can be asked again";
    w.t.Frames(30);
    w.Back();
    w.t.Frames(30);
    w.services->SetReachable(true);

    // The video is watched: the shown fish for this match, the saved choice untouched.
    home->OnSuccessVideoAdsTrySkin(true, "");
    // The ad's result handler was called directly, so no real video has to play; the frames let
    // the match start.
    w.t.Frames(2);
    const SessionData& s = w.coordinator->CurrentSession;
    EXPECT_EQ(s.FishId, lent);
    // Only the fish is lent. The blade comes from the saved choice, as in a normal match.
    EXPECT_EQ(s.BladeId, "katana");
    EXPECT_EQ(w.Data().FishIdSelected, "shark");
    // One entry in listFishUnlocked would already count as a watched video, or as ownership for a
    // road fish, so the loan must leave none.
    EXPECT_EQ(std::count(w.Data().listFishUnlocked.begin(), w.Data().listFishUnlocked.end(), lent), 0)
        << "lent, not given";
    EXPECT_TRUE(w.service->isUseTrySkin);

    // The next showing forgets the try-out.
    w.gui->CloseAll();
    w.t.Frames(30);
    w.OpenHome();
    // If the flag outlived the match, the next one would still be treated as a try-out. The
    // carousel also goes back to the selected fish at index 0.
    EXPECT_FALSE(w.service->isUseTrySkin);
    EXPECT_EQ(home->fishIndex, 0);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeTrySkin, OnTheRelicMapATryOutTakesALegendBlade) {
    HomeWorld w;
    w.Data().listFishUnlocked = {"shark"};
    w.Data().FishIdSelected = "shark";
    w.Data().BladeIdSelected = "katana";
    w.Data().MapIdSelected = "relic";
    w.Data().listMapUnlocked = {"relic"};
    w.Data().Relic.isFinishTutorial = true;
    ChoseFish* home = w.OpenHome();
    home->OnClickNextSkin();

    // An owned legend blade: the first one in the saved order.
    w.Data().listBladeUnlocked = {"katana", "plasma", "cinder"};
    home->OnSuccessVideoAdsTrySkin(true, "");
    // katana stands earlier in the list but is no legend blade, so it is passed over. plasma and
    // cinder both are, and plasma comes first.
    EXPECT_EQ(home->bladeId, "plasma");

    // None owned: one of the content's legend blades.
    w.Data().listBladeUnlocked = {"katana"};
    // The screen is refreshed so that the second try-out starts from the changed blade list and
    // not from the state the first one left.
    home->RefreshScreen();
    home->OnClickNextSkin();
    home->OnSuccessVideoAdsTrySkin(true, "");
    std::string blade = home->bladeId;
    // Any legend blade of the content will do here, so the test looks up the record of the one
    // chosen and checks its rarity instead of naming it.
    const BladeData* record = GameConfigManager::instance()->FishDataConfig->GetBladeShopById(blade);
    ASSERT_TRUE(record) << blade;
    EXPECT_EQ(record->ShopData.Rate, ItemRate::Legend);
    // The lent blade is kept in bladeId alone. The saved blade is still katana after two try-outs.
    EXPECT_EQ(w.Data().BladeIdSelected, "katana");
    // A legend blade selected stays.
    w.Data().BladeIdSelected = "cinder";
    home->RefreshScreen();
    // No arrow is pressed this time, since only the blade is of interest: a selected legend blade
    // is taken as it is, without searching the owned ones.
    home->OnSuccessVideoAdsTrySkin(true, "");
    EXPECT_EQ(home->bladeId, "cinder");
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeHints, BadgesCountWhatCanBeTakenNow) {
    HomeWorld w;
    ChoseFish* home = w.OpenHome();
    w.Data().listFishUnlocked = {"shark"};
    w.Data().listBladeUnlocked = {"steel"};
    w.Data().listFishPassProgression = {"nemo"};
    w.Data().listBladePassProgression = {"katana"};
    // 500 coins put sailfish at 150 within reach and tuna at 600 out of it, and match the price of
    // anchor exactly.
    w.Data().CoinBalance = 500;
    // turtle is a road fish that the road has not passed and arowana is sold for money, so neither
    // can be taken now and neither is counted.
    home->fishDataList = {Fish("shark", P::Free), Fish("nemo", P::Progression), Fish("turtle", P::Progression),
                          Fish("orca", P::VideoReward, MapEvent::Default, 3), Fish("sailfish", P::Coin, MapEvent::Default, 150),
                          Fish("tuna", P::Coin, MapEvent::Default, 600), Fish("arowana", P::IAP)};
    // trident and starlantern are the blades that must stay out: a road blade not yet passed, and
    // an event blade.
    home->bladeDataList = {Blade("steel", BladeUnlockType::Free), Blade("katana", BladeUnlockType::Progression),
                           Blade("trident", BladeUnlockType::Progression), Blade("rapier", BladeUnlockType::VideoReward, 1),
                           Blade("anchor", BladeUnlockType::Coin, 500), Blade("starlantern", BladeUnlockType::Event)};
    // The counts are not kept up to date with the saved data, so they have to be worked out again
    // after each change made here.
    home->RefreshListNotifyUnlocked();
    // Fish: nemo (passed), orca (video), sailfish (affordable); tuna is too dear.
    EXPECT_EQ(home->countListFishUnlockByVideoAds, 2);
    EXPECT_EQ(home->countListFishUnlockByCoin, 1);
    // The badge shows the sum of both counts: 2 by video and 1 by coins.
    EXPECT_EQ(home->fishNoti->txtNumberNotify->Text(), "3");
    // Blades: katana (passed), rapier (video), anchor (exactly affordable).
    EXPECT_EQ(home->countListBladeUnlockByVideoAds, 2);
    EXPECT_EQ(home->countListBladeUnlockByCoin, 1);
    EXPECT_EQ(home->bladeNoti->txtNumberNotify->Text(), "3");

    // A video fish counts until its last video is in.
    w.Data().listFishUnlocked = {"shark", "orca", "orca"};
    home->RefreshListNotifyUnlocked();
    // Two of orca's three entries are in, so it still counts beside nemo.
    EXPECT_EQ(home->countListFishUnlockByVideoAds, 2);
    w.Data().listFishUnlocked.push_back("orca");
    home->RefreshListNotifyUnlocked();
    // The third entry makes orca owned and leaves only nemo in this count.
    EXPECT_EQ(home->countListFishUnlockByVideoAds, 1);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HomeHints, ABadgeAtItsMinimumIsEmptyAndClear) {
    HomeWorld w;
    ChoseFish* home = w.OpenHome();
    NotificationIcon& badge = *home->fishNoti;
    struct Case {
        int minimum, number;
        std::string text;
        float alpha;
    };
    // The minimum is a threshold and is not subtracted: with 2, the number 2 shows nothing and 3
    // shows "3", not "1". A number below the minimum, such as -1 against 0, is treated like one
    // equal to it.
    for (const Case& c : {Case{0, 0, "", 0}, Case{0, 1, "1", 1}, Case{0, 12, "12", 1}, Case{2, 2, "", 0},
                          Case{2, 3, "3", 1}, Case{0, -1, "", 0}}) {
        badge.minimum = c.minimum;
        badge.Init(c.number);
        EXPECT_EQ(badge.txtNumberNotify->Text(), c.text) << c.minimum << " " << c.number;
        // The four channels move together, so the background is either full white or fully clear.
        // Both values are exact floats and can be compared directly.
        EXPECT_EQ(badge.imgBg->color, glm::vec4(c.alpha, c.alpha, c.alpha, c.alpha)) << c.minimum << " " << c.number;
    }
}

TEST(HomeHints, TheCardShowsTheFirstItemOfTheFirstRuleThatFindsOne) {
    HomeWorld w;
    // shark and steel are free and must never be offered, though they stand first in their lists
    // and none of the rows owns them.
    const std::vector<FishData> fish = {Fish("shark", P::Free), Fish("orca", P::VideoReward, MapEvent::Default, 3),
                                        Fish("manta", P::VideoReward, MapEvent::Default, 1),
                                        Fish("tuna", P::Coin, MapEvent::Default, 600)};
    const std::vector<BladeData> blades = {Blade("steel", BladeUnlockType::Free),
                                           Blade("rapier", BladeUnlockType::VideoReward, 1),
                                           Blade("anchor", BladeUnlockType::Coin, 500)};
    struct Case {
        const char* what;
        std::vector<std::string> fishOwned, fishPassed, bladeOwned, bladePassed;
        std::optional<CanUnlockPick> pick;
    };
    // The rows walk down the order of the rules, each owning just enough to make the earlier ones
    // find nothing. nemo, turtle and katana are not in the two content lists, so the road rules
    // must take their ids from the saved progression. orca needs three entries and manta one, so
    // "orca" twice still leaves orca as the pick, and a third entry with "manta" ends the video
    // fish.
    const Case cases[] = {
        {"a road fish comes first, in the road's order", {}, {"nemo", "turtle"}, {}, {"katana"}, CanUnlockPick{true, "nemo"}},
        {"owned road fish are passed over", {"nemo"}, {"nemo", "turtle"}, {}, {}, CanUnlockPick{true, "turtle"}},
        {"then the first video fish not owned, however many videos are in", {"orca", "orca"}, {}, {}, {"katana"},
         CanUnlockPick{true, "orca"}},
        {"then a road blade", {"orca", "orca", "orca", "manta"}, {}, {}, {"katana"}, CanUnlockPick{false, "katana"}},
        {"then a video blade", {"orca", "orca", "orca", "manta"}, {}, {"katana"}, {"katana"},
         CanUnlockPick{false, "rapier"}},
        {"then a coin fish, whatever the balance", {"orca", "orca", "orca", "manta"}, {}, {"rapier"}, {},
         CanUnlockPick{true, "tuna"}},
        {"then a coin blade", {"orca", "orca", "orca", "manta", "tuna"}, {}, {"rapier"}, {},
         CanUnlockPick{false, "anchor"}},
        {"nothing left: no card", {"orca", "orca", "orca", "manta", "tuna"}, {}, {"rapier", "anchor"}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        w.Data().listFishUnlocked = c.fishOwned;
        w.Data().listFishPassProgression = c.fishPassed;
        w.Data().listBladeUnlocked = c.bladeOwned;
        w.Data().listBladePassProgression = c.bladePassed;
        // With no coins at all, the coin rows show that the card offers an item the player cannot
        // pay for yet. The badges, in contrast, count only what is affordable.
        w.Data().CoinBalance = 0;
        auto pick = CanUnlockCard::Choose(*w.service, fish, blades);
        // Once both sides agree on having a value, a pick that is set means the expected one can
        // be read too.
        ASSERT_EQ(pick.has_value(), c.pick.has_value()) << c.what;
        if (pick) {
            // A fish and a blade may share an id, so the flag is checked along with it.
            EXPECT_EQ(pick->fish, c.pick->fish) << c.what;
            EXPECT_EQ(pick->id, c.pick->id) << c.what;
        }
    }
}
