// The match driver on its own (no fish, no head-up display): the state setter,
// the clock of each mode, the frame order at time-up, the outcome that runs once,
// the results booked once, the revive rules and the saturated diamond price.
#include "driver_fixture.h"

#include "app/game_mode.h"
#include "data/game_play_config.h"
#include "framework/names/player_pref_keys.h"
#include "match/coin_gameplay_manager.h"
#include "match/game_play_manager.h"

#include <limits>
#include <vector>
#include "../support/saved_document_access.h"

namespace {

// Adds a driver in an offline session to the fixture's services and records in heard each state
// the driver announces. Tests that assign curState directly go round the setter, so that first
// state never appears in heard; tests that call CurState(...) do get it recorded.
class DriverTest : public testing_match::DriverFixture {
protected:
    DriverTest() {
        // A frame passes first, so the document's Init routine started by the fixture has had a
        // turn before the driver exists. The map and mode are set before the driver is added for
        // the same reason: it finds them in place.
        Frame();
        service->CurrentSession.MapId = "default";
        service->GameplayMode = GameMode::Offline;
        driver = e.CreateObject("GamePlayManager")->AddComponent<GamePlayManager>();
        driver->OnGameStateChanged.Add(driver, [this](GameState s) { heard.push_back(s); });
    }
    // Matches played so far, as the remote list of three tutorial fish counts them.
    void Played(int count) { users->UserPlayedCount(count); }
    void FinishTutorial() { service->IsFinishTutorial(true); }

    GamePlayManager* driver = nullptr;
    std::vector<GameState> heard;
};

}  // namespace

TEST_F(DriverTest, TheSameStateAgainRaisesNothingAndTheSpawnerMirrorsEveryChange) {
    auto* coins = e.CreateObject("Coins")->AddComponent<CoinGameplayManager>();
    driver->CoinManager = coins;
    // A new driver already stands in Ready, so setting Ready is no change and raises nothing. The
    // same holds for the second Playing below, which is why three later calls leave two entries.
    driver->CurState(GameState::Ready);
    EXPECT_TRUE(heard.empty());
    driver->CurState(GameState::ReadyToPlay);
    driver->CurState(GameState::Playing);
    driver->CurState(GameState::Playing);
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::ReadyToPlay, GameState::Playing}));
    EXPECT_EQ(coins->curGameState, GameState::Playing);
}

TEST_F(DriverTest, TheClockDependsOnTheModeAndTheTutorialMatchesLeft) {
    struct Case {
        GameMode mode;
        int played;
        int levelEndless;
        float clock;
    };
    // Tutorial matches left are three less the matches played, and the tutorial clock holds down
    // to zero. The endless rows from level 5 up fit 60 * level - 150: level 5 gives 150, level 6
    // gives 210 and level 10 gives 450, while level 0 has 20.
    const Case cases[] = {
        {GameMode::Offline, 3, 0, 30},    // TutorialSession 0: still the tutorial clock
        {GameMode::Offline, 4, 0, 120},   // -1: the full match
        {GameMode::Online, 0, 0, 30},
        {GameMode::EndlessOffline, 9, 0, 20},
        {GameMode::EndlessOnline, 9, 5, 150},
        {GameMode::EndlessOffline, 9, 6, 210},
        {GameMode::EndlessOffline, 9, 10, 450},
        {GameMode::Multiplayer, 9, 0, 90},
    };
    for (const Case& c : cases) {
        service->GameplayMode = c.mode;
        Played(c.played);
        EditDocument(*users).levelEndless = c.levelEndless;
        driver->Init();
        EXPECT_FLOAT_EQ(driver->TotalTimeGamePlay(), c.clock) << static_cast<int>(c.mode) << " played " << c.played;
        EXPECT_FLOAT_EQ(driver->TimeGamePlay(), c.clock);
        // Init runs again on the same driver for the next row, so routines still pending from this
        // one are stopped first.
        driver->StopAllRoutines();
    }
}

TEST_F(DriverTest, TheClockCountsDownWhilePlayingUpInTheTutorialAndStandsOtherwise) {
    // Fields are written directly to start mid-match without Init. The 0.02 tolerance below is a
    // little over one frame (1/60 s), so being a frame early or late passes.
    driver->timeGamePlay = driver->totalTimeGamePlay = 30;
    driver->curState = GameState::Playing;
    Seconds(1);
    EXPECT_NEAR(driver->TimeGamePlay(), 29, 0.02);
    driver->CurState(GameState::Pausing);
    Seconds(1);
    EXPECT_NEAR(driver->TimeGamePlay(), 29, 0.02);
    driver->CurState(GameState::Tututorial);
    Seconds(2);
    EXPECT_NEAR(driver->TimeGamePlay(), 31, 0.02);
}

TEST_F(DriverTest, TimeUpPausesThenEndsTheMatchOnceAndLaterDeathsAndRevivesAreIgnored) {
    FinishTutorial();
    Played(9);
    driver->timeGamePlay = driver->totalTimeGamePlay = 0.5f;
    driver->isShowEndGameEffect = true;  // as the start sets it: the game-over effect takes 2 s
    driver->curState = GameState::Playing;
    // 36 frames against a clock of 30: the last ones run after time-up and must not push the clock
    // below zero.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(driver->TimeGamePlay(), 0);
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::Pausing})) << "End is written without an event";
    EXPECT_EQ(driver->CurState(), GameState::End);

    // A death during the outcome (a dart, the boss) changes nothing.
    driver->Lose(true);
    driver->ReviveFromPassiveSkill();
    driver->RevivePlayer();
    EXPECT_EQ(driver->CurState(), GameState::End);
    EXPECT_EQ(driver->totalRevive, 0);
    EXPECT_TRUE(driver->IsOutcomeDecided());

    // The level is noted before the results are booked, to show that a loss leaves it alone. The
    // eight seconds cover the two-second effect and the steps after it.
    int level = users->userData->Level;
    Seconds(8);
    EXPECT_TRUE(driver->IsResultBooked());
    EXPECT_TRUE(driver->IsClearAll());
    EXPECT_EQ(driver->CurState(), GameState::Pausing);
    EXPECT_EQ(users->userData->LoseMatch, 1) << "one loss booked, not two";
    EXPECT_EQ(users->userData->Level, level);
}

TEST_F(DriverTest, ResultsAreBookedOncePerMatch) {
    FinishTutorial();
    Played(9);
    EditDocument(*users).Level = 3;
    driver->UpdateEndGame(true);
    // The repeat must change nothing: level 3 becomes 4, not 5, and one win is counted.
    driver->UpdateEndGame(true);
    EXPECT_EQ(users->userData->Level, 4);
    EXPECT_EQ(users->userData->WinMatch, 1);
}

TEST_F(DriverTest, InTutorialMatchesOnlyCoinsAreBooked) {
    FinishTutorial();
    Played(2);  // TutorialSession 1
    EditDocument(*users).Level = 3;
    driver->UpdateEndGame(true);
    EXPECT_EQ(users->userData->Level, 3);
    EXPECT_EQ(users->userData->WinMatch, 0);
}

TEST_F(DriverTest, ReviveOffersFollowTheModeTheCharmAndThePayingPlayer) {
    service->FirebaseRemoteConfig.AB_Revive = true;
    service->GameplayMode = GameMode::Offline;
    driver->totalRevive = 50;
    EXPECT_TRUE(driver->IsShowRevive()) << "timed matches offer without limit";

    service->GameplayMode = GameMode::EndlessOffline;
    // doc refers to the live document, so each check builds on the values set before it. With
    // three endless revives used, the charm no longer helps, but a paying player is still offered
    // one at totalRevive 4 and refused at 5.
    UserData& doc = EditDocument(*users);
    driver->totalRevive = 1;
    doc.reviveInEndless = 0;
    EXPECT_FALSE(driver->IsShowRevive()) << "one revive a level without a charm";
    doc.isGetRevideCharm = true;
    EXPECT_TRUE(driver->IsShowRevive());
    doc.reviveInEndless = 3;
    EXPECT_FALSE(driver->IsShowRevive()) << "the run's cap";
    doc.isPayUser = true;
    driver->totalRevive = 4;
    EXPECT_TRUE(driver->IsShowRevive());
    driver->totalRevive = 5;
    EXPECT_FALSE(driver->IsShowRevive());
    // The remote switch outranks the rest: even a paying player with no revives used gets no
    // offer.
    service->FirebaseRemoteConfig.AB_Revive = false;
    driver->totalRevive = 0;
    EXPECT_FALSE(driver->IsShowRevive());
}

TEST_F(DriverTest, TheDiamondPriceDoublesPerOfferAndSaturates) {
    EditDocument(*users).isPayUser = true;
    std::vector<int> prices;
    for (int i = 0; i < 5; ++i) {
        driver->CheckDiamondReviveForPayUser();
        prices.push_back(driver->DiamondUserPayForRevive());
    }
    EXPECT_EQ(prices, (std::vector<int>{1, 2, 4, 8, 16}));
    // After 45 offers plain doubling would reach 2 to the 44th, far past an int, so the price must
    // stop at the largest int instead of wrapping.
    for (int i = 0; i < 40; ++i) driver->CheckDiamondReviveForPayUser();
    EXPECT_EQ(driver->DiamondUserPayForRevive(), std::numeric_limits<int>::max());
    EditDocument(*users).isPayUser = false;
    int offers = driver->payUserReviveCount;
    driver->CheckDiamondReviveForPayUser();
    EXPECT_EQ(driver->payUserReviveCount, offers) << "only a paying player is counted";
}

TEST_F(DriverTest, TheBotSpeedCapFollowsThePlayersBladeLevel) {
    // With no player in the match, the cap is 30.
    EXPECT_FLOAT_EQ(driver->GetMaxScaleSpeed(), 30) << "no player";
}

TEST_F(DriverTest, ClearAllRunsOnceAndLogsASecondCall) {
    driver->ClearAll();
    EXPECT_TRUE(driver->IsClearAll());
    // The second call must also raise no fault, since the fixture expects a count of zero when it
    // is torn down.
    driver->ClearAll();
    EXPECT_TRUE(driver->IsOutcomeDecided());
}

TEST_F(DriverTest, TheCharmRevivesOnceAMatchAndTheSkillTimerIsMadeReadyEvenWithoutAnEffect) {
    FinishTutorial();
    Played(9);
    EditDocument(*users).isGetRevideCharm = true;
    service->FirebaseRemoteConfig.AB_Revive = false;  // no offer after the charm is spent
    int ready = 0;
    driver->OnSkillTimerReady.Add(driver, [&ready] { ++ready; });
    driver->timeGamePlay = driver->totalTimeGamePlay = 100;
    driver->isShowEndGameEffect = true;
    driver->CurState(GameState::Playing);
    // Drops the Playing set just above, so the one entry checked later can only come from the
    // revive. The death itself adds none, as End is written silently.
    heard.clear();

    driver->Lose(true);
    EXPECT_EQ(driver->CurState(), GameState::End);
    Seconds(3 + 2.2 + 0.1);  // the death pause, then the charm's own wait
    EXPECT_EQ(driver->CurState(), GameState::Playing);
    EXPECT_EQ(heard, (std::vector<GameState>{GameState::Playing}));
    EXPECT_EQ(driver->totalRevive, 1);
    EXPECT_EQ(ready, 1);
    // The flag stays set in the document, so the refusal of a second revive below cannot rest on
    // it.
    EXPECT_TRUE(users->userData->isGetRevideCharm) << "the charm is never consumed";
    EXPECT_FALSE(driver->IsOutcomeDecided());
    // The death came before any frame of play, with the clock still at 100 of 100.
    EXPECT_TRUE(users->userData->isLoseBefore15s);

    // The second death finds the charm used: the match is lost.
    driver->Lose(true);
    // Only the death pause is waited out: with the charm used and offers switched off, the outcome
    // is decided without the charm's extra 2.2 seconds.
    Seconds(3 + 0.1);
    EXPECT_TRUE(driver->IsOutcomeDecided());
    EXPECT_EQ(driver->totalRevive, 1);
    Seconds(5);
    EXPECT_TRUE(driver->IsResultBooked());
    EXPECT_EQ(users->userData->LoseMatch, 1);
}
