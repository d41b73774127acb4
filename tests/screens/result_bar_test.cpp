// The result screen's road bar over the shipped road (node 0: nemo, 3 heads, 10
// coins bonus; node 1: katana, 3 heads): it replays the match's payment without
// paying again, pays the step's coin bonus once at the target, drops the surplus,
// hands the reached item to its offer before the screen's own queue, and sells
// the double prize once whatever the video answers. Taps and the back key during
// the intro and the fill change nothing they should not.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "engine/render/sprites.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "fish/player_controller.h"
#include "progression/progression_map_manager.h"
#include "screens/end_game_v2.h"
#include "screens/gui_content_progression.h"
#include "screens/legend_model.h"
#include "screens/offer_progression_popup.h"

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

// The built game's atlases as every picture's source, for as long as it lives.
class BuiltAtlases final : public engine::SpriteSource {
public:
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};

// The ended match as the result screen sees it: its player's fish and place.
struct ResultMatch final : HudMatch {
    PlayerController* player = nullptr;
    bool IsRunning() const override { return true; }
    GameState State() const override { return GameState::End; }
    void SetState(GameState) override {}
    MapMode Mode() const override { return MapMode::Default; }
    void ClearAll() override {}
    int DiamondPriceForRevive() const override { return 1; }
    int PlayerRanking() const override { return 2; }
    void KillPlayer() override {}
    PlayerController* ResultPlayer() const override { return player; }
};

struct ResultBarTest : ::testing::Test {
    MatchWorld w;
    ResultMatch match;
    ProgressionMapManager* road = nullptr;
    PlayerController* player = nullptr;
    int homes = 0, retries = 0;

    ResultBarTest() {
        // Heads, the result fish and legend models are built from the built game's atlases.
        engine::Sprites::Get().LoadFolder(std::string(BLADEFIN_CONTENT_DIR) + "/art");
        engine::SpriteSource::Install(std::make_unique<BuiltAtlases>());
        HudMatch::Install(&match);
        road = w.t->CreateObject("ProgressionMapManager")->AddComponent<ProgressionMapManager>();
        road->Init();
        w.coordinator->IsFinishTutorial(true);
        w.SetTutorialSession(-1);
        w.coordinator->CurrentSession.MapId = "default";
        w.coordinator->CurrentSession.FishId = "shark";
        player = w.t->CreateObject("Player")->AddComponent<PlayerController>();
        match.player = player;
        w.t.Frames(1);
    }
    ~ResultBarTest() override {
        HudMatch::Install(&w.match);
        engine::SpriteSource::Install(nullptr);
    }

    UserData& Doc() { return w.Data(); }
    // What the match driver does before the screen opens: the heads go into the road.
    void MatchPays(int heads, const std::string& victim = "nemo") {
        for (int i = 0; i < heads; ++i) {
            player->listHeadInOrder.push_back(victim);
            player->listFishHeadCollected[victim] += 1;
        }
        w.service->AddFragmentToProgress(heads);
    }
    EndGameV2* Show() {
        EndGameV2::Data data;
        data.OnHome = {w.coordinator, [this] { ++homes; }};
        data.OnRetry = {w.coordinator, [this] { ++retries; }};
        w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {data});
        w.t.Frames(1);
        return w.gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    }
    GUI_ContentProgression& Bar(EndGameV2* s) { return *s->ContentProgression; }
    std::string Count(EndGameV2* s) { return Bar(s).txtProgress->Text(); }
    bool RewardShown(EndGameV2* s) { return Bar(s).rewardGo->ActiveSelf(); }
    bool RetryUnlocked(EndGameV2* s) { return Bar(s).retryGo->GetComponent<engine::Button>()->interactable; }
    void VideoAnswers(bool success) {
        w.ads->HideLoading();
        w.ads->FinishVideoAdsRewardCallback(success, success ? "" : "no fill");
        w.t.Frames(1);
    }
    OfferProgressionPopup* Offer() { return w.gui->GetGUI<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler); }
};

}  // namespace

TEST_F(ResultBarTest, ReplaysThePaymentWithoutPayingAgain) {
    int coins = Doc().CoinBalance;
    MatchPays(2);
    EndGameV2* s = Show();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Bar(s).FishHeadContent->ActiveSelf());
    EXPECT_EQ(Bar(s).TitleProgress->Text(), "Unlock a new fish");
    EXPECT_EQ(Count(s), "0/3") << "the count starts at what was paid before the match";
    EXPECT_EQ(Bar(s).listHeadGo.size(), 2u) << "the heads wait on the blade for the intro";
    w.Seconds(0.5);
    EXPECT_EQ(Count(s), "0/3") << "nothing lands before the intro ends";
    EXPECT_FALSE(RetryUnlocked(s));
    w.Seconds(1.5);
    EXPECT_EQ(Count(s), "2/3");
    EXPECT_EQ(Bar(s).txtNumberHeadDouble->Text(), "+2");
    EXPECT_FLOAT_EQ(Bar(s).sliderProgress->Value(), 2.f / 3.f);
    EXPECT_TRUE(Bar(s).listHeadGo.empty());
    EXPECT_EQ(Doc().CurrentFragmentProgression, 2) << "the bar pays no head itself";
    EXPECT_EQ(Doc().CoinBalance, coins) << "no coin bonus short of the target";
    EXPECT_EQ(Doc().CurrentIndexProgression, 0);
    EXPECT_TRUE(RewardShown(s)) << "the double prize is offered once the count settles";
    EXPECT_TRUE(RetryUnlocked(s));
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler));
}

TEST_F(ResultBarTest, TheTargetPaysItsBonusOnceThenTheOfferAheadOfTheScreensQueue) {
    int coins = Doc().CoinBalance;
    MatchPays(5);  // two more than the step needs: dropped
    EXPECT_EQ(Doc().CurrentFragmentProgression, 3);
    EndGameV2* s = Show();
    EXPECT_FALSE(RewardShown(s)) << "no double prize on a full step";

    // The screen's continuation sees the end of the bar already done, in order.
    struct Seen {
        bool ran = false;
        int coins = 0;
        bool offerShown = false, retry = false;
        std::string count;
    } seen;
    Bar(s).OnFinishAnimCollectHead = engine::Callback<>(w.coordinator, [&] {
        seen.ran = true;
        seen.coins = Doc().CoinBalance;
        auto& showing = w.gui->popupQueueShowed;
        seen.offerShown = std::find(showing.begin(), showing.end(), GUIName::GUI_OfferProgressionHandler) != showing.end();
        seen.retry = RetryUnlocked(s);
        seen.count = Count(s);
    });
    w.Seconds(2.5);
    ASSERT_TRUE(seen.ran);
    EXPECT_EQ(seen.count, "3/3");
    EXPECT_EQ(seen.coins, coins + 10) << "the step's bonus comes before the callback";
    EXPECT_TRUE(seen.offerShown) << "the offer is queued ahead of the screen's own popups";
    EXPECT_TRUE(seen.retry);
    EXPECT_EQ(Doc().CoinBalance, coins + 10);
    EXPECT_EQ(Bar(s).txtNumberHeadDouble->Text(), "+5") << "all the match's heads";
    // The road moved on, the surplus not carried.
    EXPECT_EQ(Doc().CurrentIndexProgression, 1);
    EXPECT_EQ(Doc().CurrentFragmentProgression, 0);

    // Node 0 is free: the claim owns the fish once, however often it is tapped.
    OfferProgressionPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ButtonState(), OfferProgressionPopup::Claim);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClaimCoin"));
    offer->OnClickClaimCoin();
    EXPECT_TRUE(w.service->IsFishUnlocked("nemo"));
    EXPECT_EQ(std::count(Doc().listFishUnlocked.begin(), Doc().listFishUnlocked.end(), "nemo"), 1);
    EXPECT_EQ(Doc().FishIdSelected, "nemo");
    EXPECT_EQ(Bar(s).TitleProgress->Text(), "Fish unlocked!") << "the reached step, unlocked";
    w.Seconds(1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    EXPECT_EQ(Bar(s).TitleProgress->Text(), "Unlock a new blade") << "the next step once the slide ends";
    EXPECT_EQ(Count(s), "0/3") << "the next step, empty";
    EXPECT_EQ(Doc().CurrentIndexProgression, 1) << "the claim and the slide move the road once";
    EXPECT_EQ(Doc().CoinBalance, coins + 10);

    // The next result screen pays no bonus again.
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.t.Frames(2);
    player->listHeadInOrder.clear();
    player->listFishHeadCollected.clear();
    s = Show();
    w.Seconds(2.5);
    EXPECT_EQ(Doc().CoinBalance, coins + 10);
    EXPECT_EQ(Count(s), "0/3");
}

TEST_F(ResultBarTest, TheDoublePrizePaysOnceWhateverTheVideoAnswers) {
    int coins = Doc().CoinBalance;
    MatchPays(1);
    EndGameV2* s = Show();
    // A tap while the heads still fly asks for nothing.
    Bar(s).OnClickDoubleReward();
    EXPECT_FALSE(w.ads->FinishVideoAdsRewardCallback);
    w.Seconds(2);
    ASSERT_TRUE(RewardShown(s));

    // Failure: the warning, nothing paid, the offer stays.
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickDoubleReward"));
    ASSERT_TRUE(w.ads->FinishVideoAdsRewardCallback) << "the tap asks for a video";
    VideoAnswers(false);
    w.Seconds(0.5);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler));
    EXPECT_EQ(Doc().CurrentFragmentProgression, 1);
    EXPECT_TRUE(RewardShown(s));
    w.gui->HideGUI(GUIName::GUI_MessagePopupHandler);
    w.t.Frames(30);

    // No answer at all: nothing changes and the button still works.
    Bar(s).OnClickDoubleReward();
    w.Seconds(1);
    EXPECT_EQ(Doc().CurrentFragmentProgression, 1);
    EXPECT_TRUE(RewardShown(s));

    // Success, answered twice: one payment of the match's heads.
    Bar(s).OnClickDoubleReward();
    VideoAnswers(true);
    VideoAnswers(true);
    EXPECT_EQ(Doc().CurrentFragmentProgression, 2);
    EXPECT_EQ(Count(s), "2/3");
    EXPECT_FALSE(RewardShown(s));
    EXPECT_EQ(Doc().CoinBalance, coins);
}

TEST_F(ResultBarTest, ADoublePrizeThatFillsTheStepOffersTheItemButPaysNoBonus) {
    int coins = Doc().CoinBalance;
    MatchPays(2);
    EndGameV2* s = Show();
    w.Seconds(2);
    Bar(s).OnClickDoubleReward();
    VideoAnswers(true);
    EXPECT_EQ(Doc().CurrentFragmentProgression, 0) << "the step filled and the road moved on";
    EXPECT_EQ(Doc().CurrentIndexProgression, 1);
    w.Seconds(0.5);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    EXPECT_EQ(Doc().CoinBalance, coins) << "the double prize never pays the step's bonus";
}

TEST_F(ResultBarTest, RetryAndBackDuringTheFill) {
    MatchPays(3);
    EndGameV2* s = Show();
    // The back key waits for the intro; Retry (the button outside the bar) works at once.
    w.Back();
    EXPECT_EQ(homes, 0);
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain"));
    ASSERT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain"));
    EXPECT_EQ(retries, 1);
    // The screen goes before the heads land: none lands later, the road is not moved.
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.Seconds(3);
    EXPECT_TRUE(Bar(s).listHeadAnim.empty());
    EXPECT_EQ(Doc().CurrentIndexProgression, 0) << "a full step waits for the next result screen";
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler));

    // The next showing starts full and handles the target at its fill.
    player->listHeadInOrder.clear();
    player->listFishHeadCollected.clear();
    w.service->AddFragmentToProgress(0);
    s = Show();
    EXPECT_EQ(Count(s), "3/3");
    w.Seconds(2);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    // The back key on the offer does nothing; on the screen beneath it goes home once.
    w.Back();
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
}

TEST_F(ResultBarTest, TutorialMatchesShowNoBarAndQueueAtOnce) {
    w.SetTutorialSession(1);
    MatchPays(2);
    EndGameV2* s = Show();
    EXPECT_FALSE(Bar(s).FishHeadContent->ActiveSelf());
    EXPECT_TRUE(w.Tap("EndGameV2", "OnClickPlayAgain")) << "the second Retry stands in for the bar's";
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.t.Frames(2);
    EXPECT_EQ(Doc().CurrentIndexProgression, 0) << "a tutorial showing, hidden, leaves the main road where it was";
}

TEST_F(ResultBarTest, ALegendModelSlidesInAtItsOwnScaleAndGoesWithTheNextPicture) {
    MatchPays(1);
    EndGameV2* s = Show();
    w.Seconds(2);
    GUI_ContentProgression& bar = Bar(s);
    const FishData* legend = nullptr;
    for (const FishData& f : GameConfigManager::Instance()->FishDataConfig->FishDatas)
        if (f.ShopData.Rate == ItemRate::Legend) legend = &f;
    ASSERT_NE(legend, nullptr);
    ProgressionUserInfo next;
    next.CurrentIDProgression = legend->Id;
    next.CurrentTypeProgression = "fish";
    next.TargetFragmentProgression = 9;
    bar.AnimNextProgression(next);
    w.Seconds(1);
    ASSERT_TRUE(bar.fishGo);
    EXPECT_EQ(bar.fishGo->Parent(), &bar.imgNextProgress->GetObject());
    EXPECT_FLOAT_EQ(bar.imgNextProgress->GetObject().transform.localScale.x, LegendModels::Get().result.fishScale);
    EXPECT_EQ(Count(s), "0/9");

    ProgressionUserInfo plain;
    plain.CurrentIDProgression = "sparkle";
    plain.CurrentTypeProgression = "trail";
    plain.TargetFragmentProgression = 4;
    bar.AnimNextProgression(plain);
    EXPECT_FALSE(bar.fishGo) << "a plain picture takes the model away";
}

namespace {

// The reached-item offer opened as the bar opens it, for a step of the shipped road.
struct OfferTest : ResultBarTest {
    int closes = 0, accepts = 0;
    OfferProgressionPopup* OpenOffer(const std::string& id, const std::string& type, int index, int prize = 0) {
        OfferProgressionPopup::Data data;
        data.ProgressionInfo.CurrentIDProgression = id;
        data.ProgressionInfo.CurrentTypeProgression = type;
        data.ProgressionInfo.CurrentIndexProgression = index;
        data.ProgressionInfo.CurrentCoinProgression = prize;
        data.ActionClose = {w.coordinator, [this] { ++closes; }};
        data.ActionFinishWatchVideo = {w.coordinator, [this] { ++accepts; }};
        w.gui->ShowGUIQueue(GUIName::GUI_OfferProgressionHandler, {data});
        w.Seconds(0.6);
        return Offer();
    }
    int Owned(const std::vector<std::string>& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
};

}  // namespace

TEST_F(OfferTest, APayingPlayerPaysTheRoadPriceOnceAndTooFewCoinsChargeNothing) {
    Doc().isPayUser = true;
    OfferProgressionPopup* p = OpenOffer("katana", "blade", 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ButtonState(), OfferProgressionPopup::Coin);
    EXPECT_EQ(p->coinNeedToUnlock, 250) << "a plain blade's road price";
    EXPECT_EQ(p->txtPriceCoin->Text(), "250");

    Doc().CoinBalance = 249;
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickCoinUnlock"));
    EXPECT_EQ(Doc().CoinBalance, 249) << "too few coins: nothing charged";
    EXPECT_EQ(Owned(Doc().listBladeUnlocked, "katana"), 0);
    w.Seconds(0.6);
    EXPECT_TRUE(w.Shown(GUIName::GUI_CoinPackOfferHandler)) << "the coin packs open over the offer";
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler)) << "the offer stays";
    w.gui->HideGUI(GUIName::GUI_CoinPackOfferHandler);
    w.Seconds(0.6);

    Doc().CoinBalance = 600;
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickCoinUnlock"));
    p->OnClickCoinUnlock();
    EXPECT_EQ(Doc().CoinBalance, 350) << "charged once for a double tap";
    EXPECT_EQ(Owned(Doc().listBladeUnlocked, "katana"), 1);
    EXPECT_EQ(Doc().BladeIdSelected, "katana");
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(OfferTest, AVideoGrantsOnceAndAFailureGrantsNothing) {
    OfferProgressionPopup* p = OpenOffer("turtle", "fish", 2);
    EXPECT_EQ(p->ButtonState(), OfferProgressionPopup::Video);
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickAdsReward"));
    VideoAnswers(false);
    w.Seconds(0.5);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MessagePopupHandler));
    EXPECT_FALSE(w.service->IsFishUnlocked("turtle"));
    w.gui->HideGUI(GUIName::GUI_MessagePopupHandler);
    w.Seconds(0.5);

    p->OnClickAdsReward();
    VideoAnswers(true);
    VideoAnswers(true);
    EXPECT_EQ(Owned(Doc().listFishUnlocked, "turtle"), 1);
    EXPECT_TRUE(Doc().isWatchingAds);
    EXPECT_EQ(Doc().FishIdSelected, "turtle");
    EXPECT_EQ(accepts, 1);
}

TEST_F(OfferTest, ACoinPrizeIsPaidWhenClaimedAndLostWhenClosed) {
    int coins = Doc().CoinBalance;
    OfferProgressionPopup* p = OpenOffer("coins_small", "coin", 4, 200);
    EXPECT_EQ(p->ButtonState(), OfferProgressionPopup::Claim);
    EXPECT_EQ(p->txtDescription->Text(), "+200");
    // The back key does nothing on the offer; closing it pays nothing.
    w.Back();
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClose"));
    p->OnClickClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Doc().CoinBalance, coins) << "an unclaimed prize is lost";

    w.Seconds(0.6);
    p = OpenOffer("coins_small", "coin", 4, 200);
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClaimCoin"));
    p->OnClickClaimCoin();
    EXPECT_EQ(Doc().CoinBalance, coins + 200) << "paid once";
    EXPECT_EQ(accepts, 1);
}

TEST_F(ResultBarTest, AShowingWithoutTheBarKeepsNoMapOfTheShowingBefore) {
    // A showing after a match on an event map looks at that map's road...
    for (MapData& map : GameConfigManager::Instance()->FishDataConfig->MapDatas)
        if (map.Id == "xmas") map.ShopData.MapEvent = MapEvent::Christmax;
    w.coordinator->CurrentSession.MapId = "xmas";
    EndGameV2* s = Show();
    w.Seconds(1);
    EXPECT_FALSE(Bar(s).IsMainRoad());
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.Seconds(1);

    // ...the next, after a tutorial match, shows no bar and so has no map: its hide
    // refreshes the main road, which sets up its first step again.
    w.SetTutorialSession(1);
    Doc().CurrentIDProgression.clear();
    s = Show();
    EXPECT_FALSE(Bar(s).FishHeadContent->ActiveSelf());
    EXPECT_TRUE(Bar(s).IsMainRoad());
    w.gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    w.t.Frames(2);
    EXPECT_EQ(Doc().CurrentIDProgression, "nemo");
}

TEST_F(OfferTest, TheLastLegendModelGoesWhateverTheNextShowingDraws) {
    const FishData* legend = nullptr;
    for (const FishData& f : GameConfigManager::Instance()->FishDataConfig->FishDatas)
        if (f.ShopData.Rate == ItemRate::Legend) legend = &f;
    ASSERT_NE(legend, nullptr);
    struct Case {
        const char* what;
        const char* id;
        const char* type;
    };
    for (const Case& c : {Case{"a plain trail's picture", "sparkle", "trail"}, Case{"a coin prize", "coins_small", "coin"},
                          Case{"a fish the tables lack", "nosuchfish", "fish"}, Case{"an unknown step", "x", "boss"}}) {
        OfferProgressionPopup* p = OpenOffer(legend->Id, "fish", 2);
        ASSERT_TRUE(p->fishGo) << c.what;
        engine::Ref<engine::Object> model = p->fishGo;
        ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClose"));
        w.Seconds(0.6);
        p = OpenOffer(c.id, c.type, 3, 100);
        EXPECT_FALSE(p->fishGo) << c.what;
        EXPECT_FALSE(model) << c.what << ": the model is destroyed";
        ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClose"));
        w.Seconds(0.6);
    }
}

TEST_F(OfferTest, AnAcceptedOfferStartsNoQueuedPopupButLeavesTheQueueUsable) {
    OfferProgressionPopup* p = OpenOffer("coins_small", "coin", 4, 200);
    ASSERT_NE(p, nullptr);
    // The result screen queues its own popups behind the offer.
    w.gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
    w.gui->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClaimCoin"));
    p->OnClickClaimCoin();
    w.Seconds(0.6);
    EXPECT_EQ(accepts, 1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_MapRelicMessageHandler)) << "a plain hide starts no next popup";
    EXPECT_TRUE(w.gui->popupQueueShowed.empty()) << "the offer no longer holds the queue";
    ASSERT_EQ(w.gui->popupQueues.size(), 2u) << "both wait";
    // The next popup queued shows at once and, closed, lets the waiting ones follow.
    w.gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
    w.Seconds(0.6);
    ASSERT_TRUE(w.Shown(GUIName::GUI_XmasEventHandler));
    w.gui->HideGUIQueue(GUIName::GUI_XmasEventHandler);
    w.Seconds(0.6);
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler));
}
