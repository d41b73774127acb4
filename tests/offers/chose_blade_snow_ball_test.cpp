// The snowball blade chooser: each option's price, its faces, and what Play hands to
// the match start. A short balance is refused (the balance floors at 0, so a charge
// there would give the buff for nothing), and an option is paid once a showing
// however often it is tapped.
#include "offer_world.h"

#include "framework/gui/gui_name.h"
#include "offers/chose_blade_snow_ball.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;

namespace {

struct Chooser : OfferWorld {
    ChoseBladeSnowBall* view = nullptr;
    int started = -1;

    explicit Chooser(int coins, int diamonds = 0, bool payUser = false) : OfferWorld("accept") {
        Doc().CoinBalance = coins;
        Doc().DiamondBalance = diamonds;
        Doc().isPayUser = payUser;
        Show();
    }
    void Show() {
        ChoseBladeSnowBall::Data data;
        data.OnClickChoseBladeLv1 = engine::Callback<>(service, [this] { started = 1; });
        data.OnClickChoseBladeLv2 = engine::Callback<>(service, [this] { started = 2; });
        data.OnClickChoseBladeLv3 = engine::Callback<>(service, [this] { started = 3; });
        data.OnClickNormal = engine::Callback<>(service, [this] { started = 0; });
        gui->ShowGUI(GUIName::GUI_ChoseBladeSnowBallHandler, {data});
        t.Frames(30);
        view = gui->GetGUI<ChoseBladeSnowBall>(GUIName::GUI_ChoseBladeSnowBallHandler);
        ASSERT_NE(view, nullptr);
    }
    bool On(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }
    SnowBallButtonControl& Option(int i) const {
        return *(i == 1 ? view->option1 : i == 2 ? view->option2 : view->option3).Get();
    }
};

}  // namespace

TEST(SnowBallChooser, ShortOfCoinsTheCoinOptionIsRefusedAndNothingIsTaken) {
    struct Case {
        int coins;
        bool cantBuy;
        int after;
        bool chosen;
    };
    for (Case c : {Case{499, true, 499, false}, Case{0, true, 0, false}, Case{500, false, 0, true},
                   Case{1200, false, 700, true}}) {
        SCOPED_TRACE(c.coins);
        Chooser w(c.coins);
        EXPECT_EQ(w.On(w.view->cantBuy), c.cantBuy);
        w.view->OnClickBuyCoinLv1();
        EXPECT_EQ(w.Doc().CoinBalance, c.after);
        EXPECT_EQ(w.view->isClickBuyCoin, c.chosen);
        EXPECT_EQ(w.view->isChoosenLv1, c.chosen);
        if (c.chosen) {
            ASSERT_TRUE(w.Stored());
            EXPECT_EQ(w.Stored()->CoinBalance, c.after) << "the charge is on disk before the buff shows";
        }
    }
}

TEST(SnowBallChooser, APaidOptionIsNeverChargedTwiceInAShowing) {
    Chooser w(1200, 20, true);
    w.view->OnClickBuyCoinLv1();
    EXPECT_FALSE(w.On(w.Option(1).btnOffer)) << "the price gives way once paid";
    w.view->OnClickBuyCoinLv1();
    w.view->OnClickBuyCoinLv1();
    EXPECT_EQ(w.Doc().CoinBalance, 700);

    // Diamonds for level 2, tapped again and again: five taken once.
    w.view->OnClickBuyDiamond();
    w.view->OnClickBuyDiamond();
    EXPECT_EQ(w.Doc().DiamondBalance, 15);
    EXPECT_TRUE(w.view->isChoosenLv2);
    EXPECT_FALSE(w.On(w.view->buyDiamond));
    // Level 1 now offers Equip, level 2 wears the check; Equip 1 is free.
    EXPECT_TRUE(w.On(w.Option(1).btnEquip));
    EXPECT_TRUE(w.On(w.Option(2).btnChoose));
    w.view->OnClickEquip1();
    EXPECT_TRUE(w.view->isChoosenLv1);
    EXPECT_EQ(w.Doc().CoinBalance, 700);
    EXPECT_EQ(w.Doc().DiamondBalance, 15);

    // Play hands level 1 to the match start and closes the chooser.
    w.view->OnClickPlay();
    w.t.Frames(30);
    EXPECT_EQ(w.started, 1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_ChoseBladeSnowBallHandler));

    // The next showing asks again: every option unpaid.
    w.Show();
    EXPECT_FALSE(w.view->isClickBuyCoin);
    EXPECT_TRUE(w.On(w.Option(1).btnOffer));
    EXPECT_FALSE(w.On(w.Option(1).btnEquip));
    w.view->OnClickPlay();
    EXPECT_EQ(w.started, 0) << "nothing chosen: the plain start";
}

TEST(SnowBallChooser, ShortOfDiamondsThePayingUserSeesTheNoteAndPaysNothing) {
    Chooser w(0, 4, true);
    EXPECT_FALSE(w.On(w.Option(2).btnOffer));
    EXPECT_TRUE(w.On(w.view->cantBuyDiamond));
    EXPECT_FALSE(w.On(w.view->buyDiamond));
    w.view->OnClickBuyDiamond();
    EXPECT_EQ(w.Doc().DiamondBalance, 4);
    EXPECT_FALSE(w.view->isChoosenLv2);
}

TEST(SnowBallChooser, TheTicketIsBoughtOnceThroughTheStoreAndOwnedPacksMakeLevelThreeFree) {
    Chooser w(0);
    EXPECT_TRUE(w.On(w.Option(3).btnOffer));
    w.view->OnClickBuyTicketLv3();
    w.view->OnClickBuyTicketLv3();  // a second tap while the store answers
    w.t.Frames(20);
    EXPECT_TRUE(w.view->isClickBuyTicket);
    EXPECT_TRUE(w.view->isChoosenLv3);
    EXPECT_TRUE(w.service->CheckPackagePurchared("com.velmor.christmasticket"));
    EXPECT_FALSE(w.On(w.Option(3).btnOffer)) << "the paid option's price is gone";
    int bought = 0;
    for (const std::string& id : w.Doc().listIAPPurchared) bought += id == "com.velmor.christmasticket";
    EXPECT_EQ(bought, 1);

    // Next time the owned pack makes level 3 free: Equip from the start.
    w.view->OnClickPlay();
    w.t.Frames(30);
    EXPECT_EQ(w.started, 3);
    w.Show();
    EXPECT_TRUE(w.On(w.Option(3).btnEquip));
    EXPECT_FALSE(w.On(w.Option(3).btnOffer));
    w.view->OnClickEquip3();
    w.view->OnClickPlay();
    EXPECT_EQ(w.started, 3);
}

TEST(SnowBallChooser, WithoutItsRecordPlayDoesNothingAndTheViewStays) {
    Chooser w(0);
    w.gui->HideGUI(GUIName::GUI_ChoseBladeSnowBallHandler);
    w.t.Frames(30);
    w.gui->ShowGUI(GUIName::GUI_ChoseBladeSnowBallHandler);
    w.t.Frames(30);
    w.view->OnClickPlay();
    w.t.Frames(30);
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseBladeSnowBallHandler));
    EXPECT_EQ(w.started, -1);
}

TEST(SnowBallChooser, TheBackKeyPlaysOnWithWhatIsChosen) {
    Chooser w(600);
    w.view->OnClickBuyCoinLv1();
    w.Back();
    w.t.Frames(30);
    EXPECT_EQ(w.started, 1) << "the match start waits for an answer: the back key gives it";
    EXPECT_FALSE(w.Shown(GUIName::GUI_ChoseBladeSnowBallHandler));
}
