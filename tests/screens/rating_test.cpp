// The rating prompt's schedule and its stars, and the notification question.
#include "home_world.h"

#include "engine/ui/button.h"
#include "save/player_prefs_helper.h"
#include "screens/rating.h"
#include "screens/request_notification_popup.h"
#include "services/rating_service.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

// Rating keeps its state in a static cache that outlives a world, so it is emptied on both
// construction and destruction. Otherwise one case's step would leak into the next.
struct RatingWorld : HomeWorld {
    RatingService* review = nullptr;
    RatingWorld() {
        Rating::ForgetCache();
        review = t->CreateObject("RatingService")->AddComponent<RatingService>();
        t.Frames(1);
    }
    ~RatingWorld() { Rating::ForgetCache(); }
    Rating* Prompt() { return gui->GetGUI<Rating>(GUIName::GUI_RatingHandler); }
    // The 30 frames give the queued prompt time to open before a test taps it.
    void Queue() {
        gui->ShowGUIQueue(GUIName::GUI_RatingHandler);
        t.Frames(30);
    }
};

}  // namespace

TEST(RatingSchedule, ComesFirstAtOnceThenAtLevelsFourSixAndEightAndNeverAfter) {
    struct Case {
        int step;
        int level;
        bool answer;
        int stepAfter;
        bool ratedAfter;
    };
    // Step 1 at level 3 is too early and stays at 1, while at level 4 it asks and moves to 2. The
    // ask at level 8 moves to step 4 and also marks the player rated. The last row starts at step
    // 4 without that mark, so the step alone must stop the prompt.
    const Case cases[] = {{0, 0, true, 1, false},  {1, 3, false, 1, false}, {1, 4, true, 2, false},
                          {2, 5, false, 2, false}, {2, 6, true, 3, false},  {3, 7, false, 3, false},
                          {3, 8, true, 4, true},   {4, 20, false, 4, false}};
    for (const Case& c : cases) {
        RatingWorld w;
        // Stored before the first call on Rating, while the cache is still empty, so the schedule
        // starts from this step.
        PlayerPrefsHelper::SetInt("CUR_RATE_STEP", c.step);
        w.Data().Level = c.level;
        // Asking is not a pure query: a true answer also advances the step, so it is called once
        // per case.
        EXPECT_EQ(Rating::IsShowRate(), c.answer) << "step " << c.step << " level " << c.level;
        EXPECT_EQ(Rating::CurRateStep(), c.stepAfter);
        EXPECT_EQ(Rating::IsRated(), c.ratedAfter);
        // The schedule is kept in the store, not only in memory.
        EXPECT_EQ(PlayerPrefsHelper::GetInt("CUR_RATE_STEP"), c.stepAfter);
    }
    // A player who rated is never asked, whatever the step.
    RatingWorld w;
    // No step is stored here, and step 0 would ask at once as in the first case, so only the rated
    // mark can give the refusal.
    PlayerPrefsHelper::SetInt("IS_RATED", 1);
    EXPECT_FALSE(Rating::IsShowRate());
    EXPECT_EQ(Rating::CurRateStep(), 0);
}

TEST(RatingPrompt, RateWaitsForAStarAndOnlyFiveStarsOpenTheReview) {
    for (int stars : {4, 5}) {
        RatingWorld w;
        w.Queue();
        Rating* prompt = w.Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_FALSE(prompt->rateButton->interactable);
        EXPECT_FALSE(w.Tap("Rating", "rateButton"));
        // Three stars light indexes 0 to 2 and leave 3 and 4 unlit. The later tap on another star
        // shows that a choice can still be changed before rating.
        ASSERT_TRUE(w.Tap("Rating", "Star3"));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(prompt->StarGroup[i]->Find("active")->ActiveSelf(), i < 3) << i;
            EXPECT_EQ(prompt->StarGroup[i]->Find("inactive")->ActiveSelf(), i >= 3) << i;
        }
        ASSERT_TRUE(w.Tap("Rating", "Star" + std::to_string(stars)));
        EXPECT_EQ(prompt->curStar, stars);
        ASSERT_TRUE(w.Tap("Rating", "rateButton"));
        w.t.Frames(30);
        EXPECT_FALSE(w.Shown(GUIName::GUI_RatingHandler));
        EXPECT_TRUE(Rating::IsRated());
        EXPECT_EQ(w.review->requests, stars == 5 ? 1 : 0) << stars << " stars";
        // Shown again, the prompt starts with no star.
        w.gui->ShowGUIQueue(GUIName::GUI_RatingHandler);
        w.t.Frames(30);
        // The pointer from the first showing is used again, so this relies on the prompt object
        // being kept while hidden.
        EXPECT_EQ(prompt->curStar, 0);
        EXPECT_FALSE(prompt->StarGroup[0]->Find("active")->ActiveSelf());
    }
}

TEST(RatingPrompt, ClosingOrTheBackKeyChangesNothingAndLetsTheNextPopupFollow) {
    RatingWorld w;
    w.Queue();
    w.gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
    // A star is picked but never submitted, so closing has a pending choice to discard.
    ASSERT_TRUE(w.Tap("Rating", "Star2"));
    w.t->Input().KeyDown(engine::Key::Escape);
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Escape);
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_RatingHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler)) << "the queue moves on";
    EXPECT_FALSE(Rating::IsRated());
    // Tells a key that was never written from one stored as 0, which IsRated alone could not show.
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("IS_RATED"));
    EXPECT_EQ(w.review->requests, 0);
}

TEST(NotificationPrompt, LaterRemembersTheAnswerAndTellsTheOpener) {
    for (bool ok : {true, false}) {
        RatingWorld w;
        std::vector<bool> heard;
        RequestNotificationPopup::Data data;
        // Collecting the answers in a list lets one comparison check both the value and that the
        // callback ran once.
        data.OnClickCloseWithResult = engine::Callback<bool>(w.coordinator, [&](bool result) { heard.push_back(result); });
        w.gui->ShowGUI(GUIName::GUI_RequestNotificationHandler, {data});
        w.t.Frames(30);
        ASSERT_TRUE(w.Tap("RequestNotificationPopup", ok ? "OnClickOk" : "OnClickLater"));
        w.t.Frames(30);
        EXPECT_EQ(heard, std::vector<bool>{ok});
        EXPECT_FALSE(w.Shown(GUIName::GUI_RequestNotificationHandler));
        // Only the later answer stores a value; after OK the key still reads as 0.
        EXPECT_EQ(PlayerPrefsHelper::GetInt("IsAskLaterNotification", 0), ok ? 0 : 5);
    }
}
