// The mermaid's word over the reached-item offer: it and the welcome pack that
// follows it hide the offer, bring it back when the player closes them, and close
// it when the player goes from the welcome pack to the shop, where the pack is
// bought once.
#include "../screens/home_world.h"

#include "data/firebase_config.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "offers/mermaid_message.h"
#include "offers/wellcome_newbie_popup.h"
#include "screens/offer_progression_popup.h"
#include "screens/shop/shop_screen.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

using GFramework::GUI::GUIName;

namespace {

// The menus with the purchase layer, whose store accepts every purchase, and the
// reached-item offer of a coin step queued as the result screen's bar queues it,
// the mermaid's message opened over it.
struct CoveredOffer : testing_home::HomeWorld {
    FirebaseConfig remote;
    int closes = 0;
    std::vector<std::string> unlockedPacks;
    OfferProgressionPopup* offer = nullptr;

    CoveredOffer() {
        RemoteValues::Use(&remote);
        t->CreateObject("IAPManager")->AddComponent<IAPManager>();
        platform::Settings s;
        s.store = "accept";
        services.reset();
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), s);
        IAPManager::Instance()->Init(remote);
        MessageBus* bus = MessageBus::Instance().Get();
        bus->Subscribe(MessageBusType::UnlockPackageID, bus, [this](const Message& m) {
            if (auto* id = std::any_cast<std::string>(&m.data)) unlockedPacks.push_back(*id);
        });
        t.Frames(1);

        OfferProgressionPopup::Data data;
        data.ProgressionInfo.CurrentIDProgression = "coins_small";
        data.ProgressionInfo.CurrentTypeProgression = "coin";
        data.ProgressionInfo.CurrentIndexProgression = 4;
        data.ProgressionInfo.CurrentCoinProgression = 200;
        data.ActionClose = {coordinator, [this] { ++closes; }};
        gui->ShowGUIQueue(GUIName::GUI_OfferProgressionHandler, {data});
        Seconds(0.6);
        offer = gui->GetGUI<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler);
        gui->ShowGUI(GUIName::GUI_MermaidMessageHandler, {MermaidMessage::Data{"wellcomnewbie"}});
        Seconds(0.6);
    }
    ~CoveredOffer() { RemoteValues::Use(nullptr); }
    bool OfferSeen() const { return offer->GetObject().ActiveSelf(); }
    // The mermaid's close leads to the full welcome pack.
    WellcomeNewbiePopup* CloseMermaid() {
        EXPECT_TRUE(Tap("MermaidMessage", "OnCloseClick"));
        Seconds(0.6);
        return gui->GetGUI<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
    }
};

}  // namespace

TEST(MermaidMessage, ItAndTheWelcomePackHideTheOfferBeneathAndBringItBack) {
    CoveredOffer w;
    ASSERT_NE(w.offer, nullptr);
    ASSERT_TRUE(w.Shown(GUIName::GUI_MermaidMessageHandler));
    EXPECT_FALSE(w.OfferSeen()) << "hidden under the mermaid";
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler)) << "still shown as far as the views know";
    WellcomeNewbiePopup* welcome = w.CloseMermaid();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    ASSERT_TRUE(welcome->data);
    EXPECT_FALSE(welcome->data->IsDiscount);
    EXPECT_FALSE(w.OfferSeen()) << "still hidden under the welcome pack";

    w.Back();
    w.Seconds(0.6);
    EXPECT_FALSE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    EXPECT_TRUE(w.OfferSeen()) << "the offer comes back";
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferProgressionHandler));
    EXPECT_EQ(w.closes, 0) << "and is still the player's to answer";
    ASSERT_TRUE(w.Tap("OfferProgressionPopup", "OnClickClaimCoin"));
    w.Seconds(0.6);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler));
}

TEST(MermaidMessage, GoingToTheShopFromTheWelcomePackClosesTheOfferBeneath) {
    CoveredOffer w;
    ASSERT_NE(w.CloseMermaid(), nullptr);
    ASSERT_TRUE(w.Tap("WellcomeNewbiePopup", "OnClickBuy"));
    w.Tap("WellcomeNewbiePopup", "OnClickBuy");
    w.Seconds(1);
    EXPECT_FALSE(w.Shown(GUIName::GUI_WellcomeNewbiePopupHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferProgressionHandler)) << "the offer closes for good";
    EXPECT_EQ(w.closes, 1) << "through its own close, once";
    ASSERT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    auto* shop = w.gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    ASSERT_TRUE(shop->data);
    EXPECT_EQ(shop->data->ShopIndex, 2) << "on the packs";

    // The purchase ran over the shop, once, and the shop heard what came.
    const auto& bought = w.Data().listIAPPurchared;
    EXPECT_EQ(std::count(bought.begin(), bought.end(), IAPManager::wellcomnewbie), 1);
    EXPECT_EQ(w.unlockedPacks, (std::vector<std::string>{IAPManager::wellcomnewbie}));
    EXPECT_FALSE(w.Shown(GUIName::GUI_LoadingAdsHandler));
}
