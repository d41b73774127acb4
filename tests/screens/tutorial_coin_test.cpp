// The coin tutorial over the result screen: its gift at every showing, the shop key
// over the result screen's own, the step that follows the sailfish's coin purchase, and the close
// that frees the popup queue once that step is reached or the purchase is out of reach.
#include "../match/match_world.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "screens/end_game_v2.h"
#include "screens/item_unlock.h"
#include "save/player_prefs_helper.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/shop_screen.h"
#include "screens/tutorial_coin.h"

#include <string>

using GFramework::GUI::GUIName;
using testing_match::MatchWorld;

namespace {

EndGameV2* ShowResult(MatchWorld& w) {
    EndGameV2::Data data;
    w.gui->ShowGUI(GUIName::GUI_EndGameV2Handler, {data});
    w.t.Frames(1);
    return w.gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
}

}  // namespace

TEST(CoinTutorial, PaysAtEveryShowingAndClosesThroughTheQueueOnlyAfterThePurchase) {
    MatchWorld w;
    EndGameV2* result = ShowResult(w);
    ASSERT_NE(result, nullptr);
    int before = w.Data().CoinBalance;
    w.gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
    w.gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
    w.t.Frames(2);
    auto* tutorial = w.gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(w.Data().CoinBalance, before + 200);
    // The overlay's shop key stands on the result screen's, which is invisible meanwhile.
    EXPECT_FLOAT_EQ(result->shopGo->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    glm::vec3 key = tutorial->btnShop->WorldPosition(), real = result->shopGo->WorldPosition();
    EXPECT_NEAR(key.x, real.x, 1.0f);
    EXPECT_NEAR(key.y, real.y, 1.0f);

    ASSERT_TRUE(w.Tap("TutorialCoin", "OnClickBtnShop"));
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    EXPECT_FLOAT_EQ(result->shopGo->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(tutorial->step2->ActiveSelf());
    // Closing before the purchase does nothing; another fish bought with coins does
    // not count.
    tutorial->OnClickClose();
    w.Data().CoinBalance = 5000;
    EXPECT_EQ(ItemUnlock(ShopItemType::Fish, "tuna").OnClickCoinUnlock(), ItemUnlockResult::Unlocked);
    w.t.Frames(2);
    EXPECT_TRUE(w.Shown(GUIName::GUI_TutorialCoinHandler));
    EXPECT_FALSE(tutorial->isDoneStep3);

    // The player buys it with the copy's coin key.
    ASSERT_TRUE(tutorial->fishItem);
    int coins = w.Data().CoinBalance;
    tutorial->fishItem->OnClickCoinUnlock();
    w.t.Frames(2);
    EXPECT_LT(w.Data().CoinBalance, coins);
    EXPECT_TRUE(w.service->IsFishUnlocked(TutorialCoin::kFishId));
    EXPECT_TRUE(tutorial->isDoneStep3);
    EXPECT_TRUE(tutorial->textStep3->ActiveSelf());
    EXPECT_FALSE(tutorial->textStep2->ActiveSelf());
    tutorial->OnClickClose();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialCoinHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler)) << "the next queued popup follows";

    // A second showing over the result screen pays again.
    w.gui->CloseAll();
    w.t.Frames(30);
    ShowResult(w);
    int second = w.Data().CoinBalance;
    w.gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
    w.t.Frames(2);
    EXPECT_EQ(w.Data().CoinBalance, second + 200);
}

// Wherever the lesson comes up and whatever the player does with the gift, the
// player can always go on: the gift is paid, the shop key leads to the shop, and
// once the sailfish can no longer be bought there the close lets the queue go on.
TEST(CoinTutorial, AlwaysLeavesThePlayerAWayOn) {
    MatchWorld w;
    w.Data().CoinBalance = 0;
    // The result screen went before the queue came to the lesson.
    w.gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
    w.gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
    w.gui->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
    w.t.Frames(2);
    auto* tutorial = w.gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(w.Data().CoinBalance, TutorialCoin::kGift) << "paid without the result screen too";
    auto stored = UserData::FromJSonString(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CoinBalance, TutorialCoin::kGift) << "saved at once";
    w.Back();
    EXPECT_TRUE(w.Shown(GUIName::GUI_TutorialCoinHandler)) << "the shop key is the way on";
    ASSERT_TRUE(w.Tap("TutorialCoin", "OnClickBtnShop"));
    w.t.Frames(30);
    ASSERT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    tutorial->OnClickClose();
    w.t.Frames(2);
    EXPECT_TRUE(w.Shown(GUIName::GUI_TutorialCoinHandler)) << "the sailfish can be bought: the lesson holds";

    // The gift went on something else: the sailfish is out of reach, so it lets go.
    w.Data().CoinBalance = 100;
    w.Back();
    tutorial->OnClickClose();
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialCoinHandler));
    EXPECT_FALSE(w.service->IsFishUnlocked(TutorialCoin::kFishId));
    EXPECT_EQ(w.Data().CoinBalance, 100) << "nothing charged";
    EXPECT_TRUE(w.Shown(GUIName::GUI_MapRelicMessageHandler)) << "the next queued popup follows";
    ASSERT_EQ(w.gui->popupQueues.size(), 1u) << "a second close hands the queue on no further";
    EXPECT_EQ(w.gui->popupQueues.front().Index, GUIName::GUI_MegaPopupHandler);
}

// The lesson queued while the player is already in the shop starts at the sailfish.
TEST(CoinTutorial, ShownOverTheShopStartsAtTheSailfish) {
    MatchWorld w;
    w.gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{0, {}}});
    w.t.Frames(30);
    int before = w.Data().CoinBalance;
    w.gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
    w.t.Frames(30);
    auto* tutorial = w.gui->GetGUI<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(w.Data().CoinBalance, before + TutorialCoin::kGift);
    EXPECT_FALSE(tutorial->step1->ActiveSelf());
    EXPECT_TRUE(tutorial->step2->ActiveSelf());
    ASSERT_TRUE(tutorial->fishItem);
    tutorial->fishItem->OnClickCoinUnlock();
    w.t.Frames(2);
    EXPECT_TRUE(w.service->IsFishUnlocked(TutorialCoin::kFishId));
    EXPECT_TRUE(tutorial->isDoneStep3);
    ASSERT_TRUE(w.Tap("TutorialCoin", "OnClickClose"));
    w.t.Frames(30);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TutorialCoinHandler));
}
