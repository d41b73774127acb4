// The shop opened in the menu scene: which items the grids list and where the ad
// cells stand, the lock state each cell shows and the setter of each state display
// (the fragment slider too), buying with coins (a double tap, too few coins, a cell
// re-bound from a paying player's price), a pack bought or declined and its
// reveal, the booster pack's day report, the lists rebuilt when no-ads is bought
// while the shop is shown, and the request the shop keeps.
#include "../home_world.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/recycling_grid_item.h"
#include "engine/ui/toggle.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/gui/gui_handler_base.h"
#include "offers/iap_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "save/date_text.h"
#include "save/player_prefs_helper.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_iap_item.h"
#include "screens/shop/shop_native_ad_cell.h"
#include "screens/shop/shop_screen.h"
#include "services/ads/google_ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

// Runs the shop inside a home world and checks what the player would see and what the player's
// data holds afterwards. A test sets the data or remote values, opens the shop, then clicks cells,
// calls their setters or rebuilds the lists, and runs frames where the outcome needs them. The
// shop's lists hold records, with null standing for an ad cell, while the grids build cells only
// near the view, so the helpers scroll to an index before they ask for its cell. The remote config
// is lent to RemoteValues by pointer and must be taken back before the world's members go.
struct ShopWorld : HomeWorld {
    FirebaseConfig remote;
    ShopWorld() {
        RemoteValues::Use(&remote);
        // The link is made only if nothing stands there yet, because create_directory_symlink
        // throws on an existing path.
        if (!std::filesystem::exists(dir / "anim"))
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/anim", dir / "anim");
        t->CreateObject("IAPManager")->AddComponent<IAPManager>();
    }
    // A destructor's body runs before the members are destroyed, so RemoteValues lets go of the
    // pointer while remote is still alive, and the base world's own teardown finds no dangling
    // config.
    ~ShopWorld() { RemoteValues::Use(nullptr); }
    // Swaps the platform services for ones whose store gives a fixed answer, here "accept" or
    // "decline". The old services are reset first because assigning alone would build the new ones
    // on the same profile folder while the old still lived. Init comes after the swap so that the
    // products go to the new store. It can be called again while the shop is open.
    void UseStore(const char* answer) {
        platform::Settings s;
        s.store = answer;
        services.reset();
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), s);
        IAPManager::Instance()->Init(remote);
        t.Frames(1);  // the store takes the products
    }
    // Empty params make a plain show, which falls back on the request the shop already keeps;
    // otherwise pass a ShopScreen::Data with the tab and the way home. Repeated calls in one test
    // go on using the screen pointer from the first.
    ShopScreen* Open(GFramework::GUI::GUIParams params = {}) {
        gui->ShowGUI(GUIName::GUI_ShopHandler, params);
        t.Frames(2);
        return gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    }
    // A null entry becomes an empty string instead of being dropped, so an index here is still the
    // grid's item index, and counting "" counts the ad cells.
    static std::vector<std::string> Ids(const std::vector<const FishData*>& list) {
        std::vector<std::string> out;
        for (auto* f : list) out.push_back(f ? f->Id : "");
        return out;
    }
    // Finds the record's index, scrolls there, and lets one frame build the cell. The result is
    // null when the id is not listed or the item shown there is not a fish cell. Finish with one
    // cell before asking for the next, since a later scroll may bind the same object to another
    // fish.
    GUI_FishItem* FishCell(ShopScreen& shop, const std::string& id) {
        auto& list = shop.listFishData;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (!list[i] || list[i]->Id != id) continue;
            shop.fishShop->MoveToIndex(i);
            t.Frames(1);
            return dynamic_cast<GUI_FishItem*>(shop.fishShop->ShownItem(i));
        }
        return nullptr;
    }
    // The same search for another grid and row type; Row is deduced from the list, so the caller
    // names only Cell. The grid's tab should be open first, as the blade test does.
    template <class Cell, class Row>
    Cell* CellIn(engine::RecyclingGrid& grid, const std::vector<const Row*>& list, const std::string& id) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (!list[i] || list[i]->Id != id) continue;
            grid.MoveToIndex(i);
            t.Frames(1);
            return dynamic_cast<Cell*>(grid.ShownItem(i));
        }
        return nullptr;
    }
    // The children of UnlockByStates stand in the order of ItemLockState, so the active child's
    // index is the state. None active gives -1 and more than one gives -2: with children 1 and 3
    // active, shown goes from -1 to 1 to -2. Neither matches a child, so a leftover display fails
    // the comparison.
    static int StateShown(const ShopItemCell& cell) {
        auto& states = cell.UnlockByStates->Children();
        int shown = -1;
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            if (states[i]->ActiveSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
};

}  // namespace

// Positions are indexes in the finished list, ads included, and one is used only if it falls
// inside the list built so far. Nine items and one ad make ten entries, indexes 0 to 9, so 10 is
// left out; a tenth item brings it in. With 18 items and two ads the list has 20 entries, which
// just reaches 19.
TEST(ShopLists, AdCellsStandAtOneThenEveryNinthAsFarAsTheListReaches) {
    struct Case {
        int n;
        std::vector<int> positions;
    } cases[] = {{0, {}}, {1, {}}, {2, {1}}, {9, {1}}, {10, {1, 10}}, {18, {1, 10, 19}}};
    for (const Case& c : cases) EXPECT_EQ(ShopScreen::NativeAdPositions(c.n), c.positions) << c.n;
    // The ad numbered k, counting from 0, stands at 1 + 9k and needs 1 + 9k < 100 + k. That holds
    // up to k = 12, where 109 < 112, which gives 13 ads.
    EXPECT_EQ(ShopScreen::NativeAdPositions(100).size(), 13u) << "100 items make a list of 113";
}

TEST(Shop, ListsTheGridsInSortOrderAndBuildsCellsOnlyForWhatIsInView) {
    ShopWorld w;
    ShopScreen* shop = w.Open({ShopScreen::Data{0, {}}});
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    auto ids = ShopWorld::Ids(shop->listFishData);
    // Fish of an event road that is not running stay out unless owned.
    for (const char* event : {"christmaself", "snowqueen", "snowglobe"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), event), 0) << event;
    EXPECT_EQ(ids.front(), "shark") << "the free starter first";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ""), 0) << "no ad cells while native ads are off";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "cat"), 1);
    // A grid of 40-odd fish keeps cells only for the rows in view.
    EXPECT_GT(ids.size(), 30u);
    EXPECT_LT(shop->fishShop->BuiltCount(), 20);
    // With native ads off each item in view has to be a fish cell, and its id must match the
    // record at its own index, which ties the recycled cells to the list order.
    for (auto* item : shop->fishShop->ShownItems()) {
        auto* cell = dynamic_cast<GUI_FishItem*>(item);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Id, ids[item->ItemIndex()]);
    }

    // While the store reviews the build, three fish leave the fish grid; blades stay.
    w.remote.IsReviewing = true;
    std::size_t blades = shop->listBladeData.size();
    // The lists are rebuilt in place without reopening the shop; ids is a copy and has to be taken
    // again.
    shop->GetTotalFishBladeData();
    ids = ShopWorld::Ids(shop->listFishData);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "cat"), 0);
    EXPECT_EQ(shop->listBladeData.size(), blades);
}

TEST(Shop, EachCellShowsTheLockStateOfItsItemAndARebindForgetsTheLast) {
    ShopWorld w;
    w.Data().listFishPassProgression = {"arowana"};
    ShopScreen* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* id;
        ItemLockState state;
    } cases[] = {
        {"shark", ItemLockState::Owned},    {"orca", ItemLockState::Video},   {"nemo", ItemLockState::Fragment},
        {"coelacanth", ItemLockState::Pack}, {"sailfish", ItemLockState::Coin}, {"arowana", ItemLockState::Video},
    };
    for (const Case& c : cases) {
        GUI_FishItem* cell = w.FishCell(*shop, c.id);
        ASSERT_NE(cell, nullptr) << c.id;
        EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(c.state)) << c.id;
    }
    EXPECT_EQ(w.FishCell(*shop, "sailfish")->CoinAmountUnlock->Text(), "150");

    // A paying player: "orca" at its cut price beside the old one, and the same cell
    // re-bound to another diamond fish shows its plain price again.
    w.Data().isPayUser = true;
    GUI_FishItem* cell = w.FishCell(*shop, "orca");
    // Binding the cell to its own record again works out the state with isPayUser now set: orca, a
    // video fish in the table above, becomes a diamond fish.
    cell->Init("orca", cell->mFishData, cell->Index, nullptr);
    EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(ItemLockState::Diamond));
    EXPECT_TRUE(cell->DiscountDiamondInclude->ActiveSelf());
    EXPECT_FALSE(cell->DiamondAmountUnlockText->GetObject().ActiveSelf());
    EXPECT_EQ(cell->DiamondUnlockDiscountText->Text(), "100");
    const FishData* arowana = nullptr;
    for (auto* f : shop->listFishData)
        if (f && f->Id == "arowana") arowana = f;
    ASSERT_NE(arowana, nullptr);
    // The orca bind showed the discount group and hid the plain label, so this bind has to turn
    // both back. If it set only the text, arowana's 500 would stay hidden behind orca's cut price.
    cell->Init("arowana", &arowana->ShopData, cell->Index, nullptr);
    EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(ItemLockState::Diamond));
    EXPECT_FALSE(cell->DiscountDiamondInclude->ActiveSelf());
    EXPECT_TRUE(cell->DiamondAmountUnlockText->GetObject().ActiveSelf());
    EXPECT_EQ(cell->DiamondAmountUnlockText->Text(), "500");
}

TEST(Shop, ACoinPriceIsChargedOnceAndTooFewCoinsOpenTheCoinPackPopup) {
    ShopWorld w;
    // The balance equals the sailfish's price, so one charge leaves exactly 0.
    w.Data().CoinBalance = 150;
    ShopScreen* shop = w.Open();
    GUI_FishItem* cell = w.FishCell(*shop, "sailfish");
    ASSERT_NE(cell, nullptr);
    // A double tap on the price: the second finds the fish owned.
    cell->OnClickCoinUnlock();
    cell->OnClickCoinUnlock();
    w.t.Frames(2);
    EXPECT_EQ(w.Data().CoinBalance, 0) << "exactly the balance, once";
    EXPECT_TRUE(w.service->IsFishUnlocked("sailfish"));
    EXPECT_EQ(w.Data().FishIdSelected, "sailfish");
    EXPECT_EQ(shop->fishIdSelected, "sailfish") << "the preview follows the bought fish";
    EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(ItemLockState::Owned));

    GUI_FishItem* tuna = w.FishCell(*shop, "tuna");
    ASSERT_NE(tuna, nullptr);
    // Less than the tuna's price of 600, so the tap must leave the balance, the lock and the
    // cell's display as they were and only bring up the popup.
    w.Data().CoinBalance = 100;
    tuna->OnClickCoinUnlock();
    w.t.Frames(60);  // past the popup's opening motion
    EXPECT_TRUE(w.Shown(GUIName::GUI_CoinPackOfferHandler));
    EXPECT_EQ(w.Data().CoinBalance, 100);
    EXPECT_FALSE(w.service->IsFishUnlocked("tuna"));
    EXPECT_EQ(ShopWorld::StateShown(*tuna), static_cast<int>(ItemLockState::Coin));
}

TEST(Shop, ADeclinedPackGrantsNothingAndABoughtOneIsRevealedOutOfTheBox) {
    ShopWorld w;
    w.UseStore("decline");
    ShopScreen* shop = w.Open({ShopScreen::Data{ShopScreen::PackTab, {}}});
    ASSERT_NE(shop, nullptr);
    GUI_IAPItem* card = nullptr;
    for (auto& c : shop->listIAPItem)
        if (c && c->productId == "com.velmor.thefirstrare") card = c.Get();
    ASSERT_NE(card, nullptr);
    // The card is found through the shop's list, which holds it whichever tab is open; this makes
    // sure the pack tab is really the one showing before the card is tapped.
    ASSERT_TRUE(card->GetObject().ActiveInHierarchy());
    int coins = w.Data().CoinBalance;
    card->OnClickBuy();
    card->OnClickBuy();  // a second tap while the first is under way
    w.t.Frames(3);
    EXPECT_FALSE(card->Buying()) << "a declined sheet leaves the card ready again";
    EXPECT_FALSE(w.service->IsFishUnlocked("coelacanth"));
    EXPECT_EQ(w.Data().CoinBalance, coins);
    EXPECT_FALSE(shop->UnlockPackageScreen->ActiveSelf());

    // The store changes under the open shop and the same card is tapped again, so the declined try
    // must have left it able to buy. The coins are compared with the balance from before both
    // tries, so 500 more means that only the accepted one paid.
    w.UseStore("accept");
    card->OnClickBuy();
    w.t.Frames(4);
    EXPECT_TRUE(w.service->IsFishUnlocked("coelacanth"));
    EXPECT_EQ(w.Data().CoinBalance, coins + 500);
    ASSERT_TRUE(shop->UnlockPackageScreen->ActiveSelf()) << "the shop answers the pack's announcement";
    EXPECT_EQ(shop->ItemParentGrid->GetObject().ChildCount(), 2u) << "the fish and the coin bag";
    EXPECT_FALSE(shop->ItemParentGrid->GetObject().ActiveSelf()) << "kept in the box until it opens";
    // The two waits check two steps: by the end of the first the box has opened and the grid is
    // switched on, and the ten frames after it let the spacing reach its final 100.
    w.t.Frames(90);  // the box opens
    EXPECT_TRUE(shop->ItemParentGrid->GetObject().ActiveSelf());
    w.t.Frames(10);
    EXPECT_EQ(shop->ItemParentGrid->spacing.x, 100) << "the rows spread to their spacing";
    EXPECT_FALSE(card->GetObject().ActiveSelf()) << "a one-time pack's card goes once bought";

    // The back key closes the reveal and leaves the shop as the home button does.
    w.t->Input().KeyDown(engine::Key::Escape);
    // The key stays down for a whole frame so that the screen can see the press before the
    // release.
    w.t.Frames(1);
    w.t->Input().KeyUp(engine::Key::Escape);
    w.t.Frames(2);
    EXPECT_FALSE(w.Shown(GUIName::GUI_ShopHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler));
}

TEST(Shop, BuyingNoAdsWhileTheShopIsShownTakesTheAdCellsOut) {
    ShopWorld w;
    // Set before the shop opens, because the lists get their ad entries when they are built.
    GoogleAdsManager::Instance()->config.EnableNativeAds = true;
    ShopScreen* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    auto ids = ShopWorld::Ids(shop->listFishData);
    // Without ad cells at the start, the checks after the purchase would pass without proving
    // anything.
    ASSERT_GT(std::count(ids.begin(), ids.end(), ""), 0);
    EXPECT_NE(dynamic_cast<ShopNativeAdCell*>(shop->fishShop->ShownItem(ShopScreen::NativeAdShopIndex)), nullptr);

    // Only the stored flag changes and nothing is called on the shop, so it has to notice by
    // itself within the two frames. The ad indexes must go along with the null entries, or they
    // would point at places where fish now stand.
    w.Data().IsNoAds = true;
    w.t.Frames(2);
    ids = ShopWorld::Ids(shop->listFishData);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ""), 0);
    EXPECT_TRUE(shop->fishNativeAdIndexs.empty());
    for (auto* item : shop->fishShop->ShownItems()) {
        auto* cell = dynamic_cast<GUI_FishItem*>(item);
        ASSERT_NE(cell, nullptr) << "no ad cell and no empty record left in view";
        EXPECT_EQ(cell->Id, ids[item->ItemIndex()]);
    }
}

TEST(Shop, KeepsItsLastRequestAndItsWayHome) {
    ShopWorld w;
    int homes = 0;
    ShopScreen* shop = w.Open({ShopScreen::Data{1, engine::Callback<>(w.coordinator, [&] { ++homes; })}});
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->listToggle[1]->IsOn());
    EXPECT_TRUE(shop->listShop[1]->GetObject().ActiveSelf());
    shop->OnClickHome();
    w.t.Frames(2);
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_ChoseFishHandler)) << "the request's way home replaces the home screen";

    // Both halves of the earlier request stay in force: tab 1 is on again, and the home button
    // runs the same callback, taking homes from 1 to 2.
    w.Open();
    EXPECT_TRUE(shop->listToggle[1]->IsOn()) << "a plain show reopens the last request's tab";
    shop->OnClickHome();
    w.t.Frames(2);
    EXPECT_EQ(homes, 2);

    // A tap on the open tab keeps it open; another tab closes the first.
    w.Open();
    // Stands for a tap on the open tab. Toggle and list share an index, so switching on toggle 3
    // below must show list 3 and hide list 1.
    shop->listToggle[1]->SetIsOn(false);
    EXPECT_TRUE(shop->listToggle[1]->IsOn());
    shop->listToggle[3]->SetIsOn(true);
    EXPECT_FALSE(shop->listToggle[1]->IsOn());
    EXPECT_TRUE(shop->listShop[3]->GetObject().ActiveSelf());
    EXPECT_FALSE(shop->listShop[1]->GetObject().ActiveSelf());
}

TEST(ShopCells, EachStateSetterShowsOnlyItsDisplayAndShadesThePicture) {
    ShopWorld w;
    ShopScreen* shop = w.Open();
    GUI_FishItem* cell = w.FishCell(*shop, "nemo");
    ASSERT_NE(cell, nullptr);
    struct Case {
        const char* what;
        std::function<void()> set;
        ItemLockState state;
    } cases[] = {
        {"owned", [&] { cell->SetSelectable(false); }, ItemLockState::Owned},
        {"video", [&] { cell->SetVideoAdsLock(); }, ItemLockState::Video},
        {"fragment", [&] { cell->SetFragmentLock(); }, ItemLockState::Fragment},
        {"pack", [&] { cell->SetIAPLock(); }, ItemLockState::Pack},
        {"coin", [&] { cell->SetCoinLock(800); }, ItemLockState::Coin},
        {"pay coin", [&] { cell->SetCoinPayUserLock(6000); }, ItemLockState::Coin},
        {"event", [&] { cell->SetLock(); }, ItemLockState::Event},
        {"diamond", [&] { cell->SetDimondLock(150, 0); }, ItemLockState::Diamond},
    };
    // The setters run one after another on the same cell, so each starts from the display the last
    // one left, and a setter that did not hide it would give -2.
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(c.state)) << c.what;
        const float shade = c.state == ItemLockState::Owned ? 1.0f : ShopItemCell::LockedShade;
        EXPECT_FLOAT_EQ(cell->FullImg->color.r, shade) << c.what;
        EXPECT_EQ(cell->ButtonTooltip->ActiveSelf(), c.state != ItemLockState::Owned) << c.what;
    }
    // This relies on the table's order: the paying player's price is set after the plain 800, so
    // the label ends at 6000. The event and diamond setters that follow leave both the label and
    // the kept value alone.
    EXPECT_EQ(cell->CoinAmountUnlock->Text(), "6000");
    EXPECT_EQ(cell->CoinValueForPayUser, 6000) << "a paying player's price is kept for the purchase";
    EXPECT_EQ(cell->DiamondAmountUnlockText->Text(), "150");

    // The selected mark follows the current choice, and its button goes dead.
    cell->SetSelectable(true);
    EXPECT_TRUE(cell->SelectedMark->ActiveSelf());
    EXPECT_FALSE(cell->btnSelect->interactable);
    cell->SetSelectable(false);
    EXPECT_FALSE(cell->SelectedMark->ActiveSelf());
    EXPECT_TRUE(cell->btnSelect->interactable);
}

TEST(ShopCells, TheFragmentSliderShowsTheTemplatesCountAndBladesFillItOnTheirPackStateToo) {
    ShopWorld w;
    ShopScreen* shop = w.Open();
    GUI_FishItem* nemo = w.FishCell(*shop, "nemo");
    ASSERT_NE(nemo, nullptr);
    ASSERT_EQ(ShopWorld::StateShown(*nemo), static_cast<int>(ItemLockState::Fragment)) << "a road fish not reached";
    ASSERT_TRUE(nemo->NumberFishFragment && nemo->TxtFishFragment && nemo->IconFishFragment);
    EXPECT_TRUE(nemo->progressLocked->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(nemo->NumberFishFragment->Value(), 0.0f);
    EXPECT_EQ(nemo->TxtFishFragment->Text(), "0 / 1");
    EXPECT_EQ(nemo->IconFishFragment->SpriteName(), "fish_nemo/icon");

    // The counts are set by hand and the setter derives the rest: 3 of 4 puts the slider at 0.75.
    nemo->FishFragmentCollected = 3;
    nemo->FishFragmentRequire = 4;
    nemo->SetFragmentLock();
    EXPECT_FLOAT_EQ(nemo->NumberFishFragment->Value(), 0.75f);
    EXPECT_EQ(nemo->TxtFishFragment->Text(), "3 / 4");
    // A fish's pack display leaves the slider alone; a blade's fills it.
    nemo->FishFragmentCollected = 1;
    nemo->SetIAPLock();
    EXPECT_EQ(nemo->TxtFishFragment->Text(), "3 / 4");

    // The blade grid's tab is opened and given a frame before a cell is asked of it.
    shop->listToggle[1]->SetIsOn(true);
    w.t.Frames(1);
    auto* blade = w.CellIn<GUI_BladeItem>(*shop->bladeShop, shop->listBladeData, "frostbite");
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(ShopWorld::StateShown(*blade), static_cast<int>(ItemLockState::Pack));
    blade->FishFragmentCollected = 1;
    blade->FishFragmentRequire = 2;
    blade->SetIAPLock();
    EXPECT_FLOAT_EQ(blade->NumberFishFragment->Value(), 0.5f);
    EXPECT_EQ(blade->TxtFishFragment->Text(), "1 / 2");
}

TEST(ShopCells, ACellReboundFromAPayingPlayersVideoFishToACoinFishChargesTheCoinFishsPrice) {
    ShopWorld w;
    w.Data().isPayUser = true;
    w.Data().CoinBalance = 5000;
    ShopScreen* shop = w.Open();
    GUI_FishItem* cell = w.FishCell(*shop, "axolotl");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(ShopWorld::StateShown(*cell), static_cast<int>(ItemLockState::Coin));
    EXPECT_EQ(cell->CoinAmountUnlock->Text(), "4000") << "two videos at 2000 coins each";
    EXPECT_EQ(cell->CoinValueForPayUser, 4000);

    const FishData* tuna = nullptr;
    for (auto* f : shop->listFishData)
        if (f && f->Id == "tuna") tuna = f;
    ASSERT_NE(tuna, nullptr);
    // The axolotl bind left 4000 as the price to charge. Binding the tuna has to clear it to 0, or
    // the purchase would take the old fish's price instead of 600.
    cell->Init("tuna", &tuna->ShopData, cell->Index, nullptr);
    EXPECT_EQ(cell->CoinAmountUnlock->Text(), "600");
    EXPECT_EQ(cell->CoinValueForPayUser, 0) << "the record's own price, not a paying player's";
    // Unlike the sailfish case, the balance could pay more than once: one charge of 600 leaves
    // 4400, a second would leave 3800, and the stale 4000 would leave 1000.
    cell->OnClickCoinUnlock();
    cell->OnClickCoinUnlock();
    EXPECT_EQ(w.Data().CoinBalance, 4400);
    EXPECT_TRUE(w.service->IsFishUnlocked("tuna"));
    EXPECT_FALSE(w.service->IsFishUnlocked("axolotl"));
}

TEST(ShopPacks, TheBoosterPackReportsTheWholeDaysSinceThePlayerMetTheChristmasEvent) {
    ShopWorld w;
    testing_support::LogLines log;
    // The service has to exist before the purchase is reported, since the event is looked for in
    // its file at the end.
    w.t->CreateObject("AnalyticService")->AddComponent<AnalyticService>();
    const auto now = w.t->Date().UtcNow();
    // Counting from midnight two days back makes the elapsed time two days plus the time of day.
    // At 18:00 UTC that is 2.75, so the logged number starts with "2." and its floor is 2 at
    // whatever hour the test runs.
    PlayerPrefsHelper::SetString("DAY_USER_PLAYED_CHRISTMAS_EVENT",
                                 DateText::FormatDate(DateText::Midnight(now) - std::chrono::hours(48)));
    auto* cell = w.t->CreateObject("Booster")->AddComponent<GUI_IAPItem>();
    cell->productId = "com.velmor.offerboosterpack";
    // The success handler is called directly on a card that stands alone, so neither a store nor
    // an open shop takes part.
    cell->OnPurchasedSuccess("com.velmor.offerboosterpack");
    w.t.Frames(2);
    auto line = std::find_if(log.errors.begin(), log.errors.end(),
                             [](const std::string& e) { return e.rfind("day buy booster: ", 0) == 0; });
    ASSERT_NE(line, log.errors.end());
    // Only the start of the line is compared, because the digits after the point change with the
    // time of day.
    EXPECT_EQ(line->rfind("day buy booster: 2.", 0), 0u) << *line;
    EXPECT_NE(line->find("  Floor: 2"), std::string::npos) << *line;
    std::ifstream in(w.dir / "profile" / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("Buy_boosterpack_day_2"), std::string::npos) << all;
}
