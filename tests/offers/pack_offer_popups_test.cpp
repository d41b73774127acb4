// Every pack popup bought as a player buys it: the shop-first popups close, open
// the shop's packs and buy there; the single-pack popups buy under the spinner over
// themselves and open the shop only once the purchase went through. In each, a
// double-tapped Buy asks the store once, a declined purchase grants nothing, takes
// the spinner down and leaves Buy usable, and a purchase that went through grants
// the pack once and is announced once.
#include "../screens/home_world.h"

#include "data/firebase_config.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/packs/the_first_rare_popup.h"
#include "offers/popup_manager.h"
#include "offers/store_sheet.h"
#include "offers/wellcome_newbie_popup.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "save/user_data_service.h"
#include "screens/shop/shop_screen.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

using GFramework::GUI::GUIName;

namespace {

// The menus with the purchase layer; the store's sheet waits for the player.
struct PackWorld : testing_home::HomeWorld {
    FirebaseConfig remote;
    std::vector<std::string> unlockedPacks;

    PackWorld() {
        RemoteValues::Use(&remote);
        t->CreateObject("IAPManager")->AddComponent<IAPManager>();
        t->CreateObject("StoreSheetOverlay")->AddComponent<StoreSheetOverlay>();
        IAPManager::Instance()->Init(remote);
        MessageBus* bus = MessageBus::Instance().Get();
        bus->Subscribe(MessageBusType::UnlockPackageID, bus, [this](const Message& m) {
            if (auto* id = std::any_cast<std::string>(&m.data)) unlockedPacks.push_back(*id);
        });
        t.Frames(2);
    }
    ~PackWorld() { RemoteValues::Use(nullptr); }
    platform::Store& Store() { return services->Store(); }
    // The document as the store holds it, or null when it was never written.
    std::unique_ptr<UserData> Stored() {
        if (!store.HasKey(UserDataService::USER_DATA_PREF)) return nullptr;
        return UserData::FromJSonString(store.GetString(UserDataService::USER_DATA_PREF));
    }
    int Bought(const std::string& id) {
        const auto& list = Data().listIAPPurchared;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    // Buy pressed twice in one frame (a touch and the click of the frame it lands
    // in); the store's sheet must be up for that pack, once.
    void BuyTwice(const char* cls, const char* action, const std::string& pack) {
        auto c = engine::UiSystem::Get(*t.engine).FindTappable(cls, action);
        ASSERT_TRUE(c) << cls;
        t->Input().Press(0, c->center);
        t->Input().Press(1, c->center);
        t.Frames(1);
        t->Input().Release(0);
        t->Input().Release(1);
        t.Frames(2);
        auto sheet = Store().Sheet();
        ASSERT_TRUE(sheet) << cls;
        EXPECT_EQ(sheet->product.id, pack);
    }
    void Answer(bool buy) {
        ASSERT_TRUE(Tap("StoreSheet", buy ? "OnBuyClicked" : "OnCancelClicked"));
        Seconds(1);
    }
};

struct PackCase {
    int view;
    const char* cls;
    const char* pack;
    const char* fish = "";  // a fish the pack holds, when it holds one
    int coins = 0;
};

std::string Name(int view) { return std::string(GUIName::NameOf(view)); }

}  // namespace

// Buy closes the popup and opens the shop's packs at once; the purchase runs under
// the spinner over the shop. Declined: nothing granted, the player stays in the
// shop; the popup, shown again, buys (its Buy is not left disabled).
TEST(PackOfferPopups, TheShopFirstPopupsBuyInTheShopAndStayUsableAfterADeclinedPurchase) {
    for (const PackCase& c : std::vector<PackCase>{
             {GUIName::GUI_OfferLengendPackHandler, "OfferLengendPack", IAPManager::newlegendary, "dragonfish", 3000},
             {GUIName::GUI_RareElementalPopupHandler, "RareElementalPopup", IAPManager::elementalrare, "frostfin", 0},
             {GUIName::GUI_LegendElementalPopupHandler, "LegendElementalPopup", IAPManager::elementalPack, "flarefish", 0},
             {GUIName::GUI_MegaPopupHandler, "MegaPopup", IAPManager::megaPack, "", 0},
             {GUIName::GUI_WellcomeNewbiePopupHandler, "WellcomeNewbiePopup", IAPManager::wellcomnewbiediscount, "lanternfish", 2000}}) {
        SCOPED_TRACE(Name(c.view));
        PackWorld w;
        const bool welcome = c.view == GUIName::GUI_WellcomeNewbiePopupHandler;
        auto show = [&] {
            if (welcome) w.gui->ShowGUI(c.view, {WellcomeNewbiePopup::Data{true, {}, {}, {}}});
            else w.gui->ShowGUI(c.view);
            w.Seconds(0.6);
            ASSERT_TRUE(w.Shown(c.view));
        };
        show();
        w.BuyTwice(c.cls, "OnClickBuy", c.pack);
        EXPECT_TRUE(w.Shown(GUIName::GUI_LoadingAdsHandler)) << "the spinner waits with the store";
        w.Seconds(0.5);
        EXPECT_FALSE(w.Shown(c.view)) << "the popup closed at Buy";
        ASSERT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
        EXPECT_EQ(w.gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler)->data->ShopIndex, ShopScreen::PackTab);
        w.Answer(false);
        EXPECT_EQ(w.Bought(c.pack), 0);
        EXPECT_EQ(w.Data().CoinBalance, 0);
        EXPECT_TRUE(w.unlockedPacks.empty());
        EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler)) << "a declined purchase takes the spinner down";
        EXPECT_TRUE(w.Shown(GUIName::GUI_ShopHandler)) << "the player stays in the shop";

        // Shown again, the popup buys.
        show();
        w.BuyTwice(c.cls, "OnClickBuy", c.pack);
        w.Answer(true);
        EXPECT_EQ(w.Bought(c.pack), 1);
        EXPECT_EQ(w.Data().CoinBalance, c.coins) << "granted once";
        if (*c.fish) EXPECT_TRUE(w.service->IsFishUnlocked(c.fish));
        EXPECT_EQ(w.unlockedPacks, (std::vector<std::string>{c.pack}));
        EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
        ASSERT_TRUE(w.Stored());
        EXPECT_EQ(w.Stored()->CoinBalance, c.coins) << "on disk when shown";
    }
}

// Buy keeps the popup open under the spinner; a declined purchase leaves it open
// with Buy usable; a purchase that went through opens the shop's packs and the
// popup closes by itself.
TEST(PackOfferPopups, TheSinglePackPopupsBuyOnThePopupAndOpenTheShopOnlyOnSuccess) {
    for (const PackCase& c : std::vector<PackCase>{
             {GUIName::GUI_MightyMarinePopupHandler, "MightyMarinePopup", IAPManager::mightymarine, "mantisshrimp", 1000},
             {GUIName::GUI_YinYangPopupHandler, "YinYangPopup", IAPManager::yinyangofthesea, "yinyang", 1000},
             {GUIName::GUI_ArmsOfGodPopupHandler, "ArmsOfGodPopup", IAPManager::armsofgod, "", 0},
             {GUIName::GUI_DeepBeastPopupHandler, "DeepBeastPopup", IAPManager::deepbeastPack, "gulper", 0},
             {GUIName::GUI_SnowMiraclePopupHandler, "SnowMiraclePopup", IAPManager::snowmiraclePack, "", 0},
             {GUIName::GUI_ReviveCharmPopupHandler, "ReviveCharmPopup", IAPManager::reviveCharm, "", 0},
             {GUIName::GUI_VurozurazOfferHandler, "VurozurazOffer", IAPManager::VurozurazOfferDiscount, "vurozuraz", 0}}) {
        SCOPED_TRACE(Name(c.view));
        PackWorld w;
        w.gui->ShowGUIQueue(c.view);
        w.Seconds(0.6);
        ASSERT_TRUE(w.Shown(c.view));
        w.BuyTwice(c.cls, "OnclickBuy", c.pack);
        EXPECT_TRUE(w.Shown(GUIName::GUI_LoadingAdsHandler));
        w.Answer(false);
        EXPECT_EQ(w.Bought(c.pack), 0);
        EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
        EXPECT_TRUE(w.Shown(c.view)) << "the popup stays for another try";
        EXPECT_FALSE(w.Shown(GUIName::GUI_ShopHandler));
        EXPECT_TRUE(w.unlockedPacks.empty());

        w.BuyTwice(c.cls, "OnclickBuy", c.pack);
        w.Answer(true);
        EXPECT_EQ(w.Bought(c.pack), 1);
        EXPECT_EQ(w.Data().CoinBalance, c.coins);
        if (*c.fish) EXPECT_TRUE(w.service->IsFishUnlocked(c.fish));
        if (c.view == GUIName::GUI_ArmsOfGodPopupHandler) EXPECT_TRUE(w.service->IsBladeUnlocked("stormspear"));
        if (c.view == GUIName::GUI_ReviveCharmPopupHandler) EXPECT_TRUE(w.Data().isGetRevideCharm);
        EXPECT_EQ(w.unlockedPacks, (std::vector<std::string>{c.pack}));
        EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
        EXPECT_TRUE(w.Shown(GUIName::GUI_ShopHandler)) << "the shop reveals what came";
        EXPECT_FALSE(w.Shown(c.view)) << "closed a moment later";
        // The back key on the shop still has a way home; the popup asked nothing twice.
        EXPECT_FALSE(w.Store().Sheet());
    }
}

// The first rare pack leads to the shop first with no spinner; a declined purchase
// makes Buy usable again.
TEST(PackOfferPopups, TheFirstRarePopupBuysInTheShopWithoutTheSpinner) {
    PackWorld w;
    w.gui->ShowGUI(GUIName::GUI_TheFirstRarePopupHandler);
    w.Seconds(0.6);
    w.BuyTwice("TheFirstRarePopup", "OnClickBtnBuy", IAPManager::thefirstrare);
    EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
    w.Seconds(0.5);
    EXPECT_FALSE(w.Shown(GUIName::GUI_TheFirstRarePopupHandler));
    ASSERT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    auto* popup = w.gui->GetGUI<TheFirstRarePopup>(GUIName::GUI_TheFirstRarePopupHandler);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->btnBuy->interactable);
    w.Answer(false);
    EXPECT_TRUE(popup->btnBuy->interactable) << "usable again";
    EXPECT_EQ(w.Bought(IAPManager::thefirstrare), 0);

    w.gui->ShowGUI(GUIName::GUI_TheFirstRarePopupHandler);
    w.Seconds(0.6);
    w.BuyTwice("TheFirstRarePopup", "OnClickBtnBuy", IAPManager::thefirstrare);
    w.Answer(true);
    EXPECT_EQ(w.Bought(IAPManager::thefirstrare), 1);
    EXPECT_EQ(w.Data().CoinBalance, 500);
    EXPECT_TRUE(w.service->IsFishUnlocked("coelacanth"));
    EXPECT_EQ(w.unlockedPacks, (std::vector<std::string>{IAPManager::thefirstrare}));
}

// The Vurozuraz trial lasts one match, however it ends: the player's own fish comes
// back at the match's end, the offer is owed to the result screen right after, and
// a later choice of fish is never overwritten.
TEST(PackOfferPopups, TheVurozurazTrialEndsWithItsOneMatch) {
    PackWorld w;
    w.Data().FishIdSelected = "shark";
    w.service->StartVurozurazTrial();
    EXPECT_EQ(w.Data().FishIdSelected, "vurozuraz");
    EXPECT_EQ(w.Data().cur_FishIdSelected, "shark");
    ASSERT_TRUE(w.Stored());
    EXPECT_TRUE(w.Stored()->isEnableTrialVurozuraz) << "saved at once";

    // An endless match ends (its result screen queues no offer).
    auto* popups = PopupManager::Instance().Get();
    popups->EndTrialVurozuraz();
    EXPECT_EQ(w.Data().FishIdSelected, "shark");
    EXPECT_TRUE(w.Data().isFinishTrialVurozuraz);
    // The player picks another fish; the next match starts and ends on a timed map.
    w.service->SelectFish("nemo");
    popups->CountMatchStart();
    popups->EndTrialVurozuraz();
    popups->ShowOfferBuyVurozuraz();
    w.Seconds(0.6);
    EXPECT_EQ(w.Data().FishIdSelected, "nemo") << "no late restore";
    EXPECT_FALSE(w.Shown(GUIName::GUI_VurozurazOfferHandler)) << "the offer belonged to the trial's own screen";

    // A timed trial match: its result screen brings the offer, with Buy alone.
    w.Data().isFinishTrialVurozuraz = false;
    popups->CountMatchStart();
    popups->EndTrialVurozuraz();
    popups->ShowOfferBuyVurozuraz();
    w.Seconds(0.6);
    EXPECT_EQ(w.Data().FishIdSelected, "shark");
    ASSERT_TRUE(w.Shown(GUIName::GUI_VurozurazOfferHandler));
    EXPECT_FALSE(w.Tap("VurozurazOffer", "OnClickWatchVideo")) << "the trial was taken";
    EXPECT_TRUE(w.Data().isShowPopupVurozurazOffer);
}
