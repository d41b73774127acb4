// The parts kept beside the shop screen: the older three-page item list (which
// items it lists, its recycled cells, its pages switched by opacity) and the
// daily-coin pointer (its button opens the pack tab and saves the two flags;
// in the shop it scrolls the pack list towards the daily-coin cell once).
#include "../home_world.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/recycling_grid_item.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_name.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_shop_controller.h"
#include "screens/shop/shop_screen.h"
#include "screens/tutorial_daily_coin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using GFramework::GUI::GUIName;
using testing_home::HomeWorld;

namespace {

struct OlderShopWorld : HomeWorld {
    OlderShopWorld() {
        if (!std::filesystem::exists(dir / "anim"))
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/anim", dir / "anim");
    }
    ShopScreen* OpenShop(int tab) {
        gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{tab, {}}});
        t.Frames(2);
        return gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    }
    static std::vector<std::string> Ids(const std::vector<const FishData*>& list) {
        std::vector<std::string> out;
        for (auto* f : list) out.push_back(f->Id);
        return out;
    }
};

}  // namespace

TEST(ShopController, ListsFishOfRunningRoadsOrOwnedAndSwitchesPagesByOpacity) {
    OlderShopWorld w;
    w.Data().listFishUnlocked.push_back("christmaself");
    ShopScreen* shop = w.OpenShop(0);
    ASSERT_NE(shop, nullptr);
    engine::Object* made =
        engine::UiSystem::Get(*w.t.engine).Library().InstantiateTemplate("ShopControllerList", &shop->GetObject());
    ASSERT_NE(made, nullptr);
    auto* list = made->GetComponent<GUI_ShopController>();
    ASSERT_NE(list, nullptr);
    list->Init();
    w.t.Frames(1);

    auto ids = OlderShopWorld::Ids(list->listFishData);
    auto has = [&](const char* id) { return std::count(ids.begin(), ids.end(), id) == 1; };
    EXPECT_TRUE(has("christmaself")) << "an event fish the player owns";
    EXPECT_FALSE(has("snowqueen")) << "an event fish of a road that is not running";
    EXPECT_TRUE(has("coelacanth")) << "pack fish are listed whatever the pack flag says";
    EXPECT_EQ(ids.front(), "shark") << "content order, no sorting";
    auto shown = list->fishShop->ShownItems();
    ASSERT_FALSE(shown.empty());
    for (auto* item : shown) {
        auto* cell = dynamic_cast<GUI_FishItem*>(item);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Id, ids[item->ItemIndex()]);
    }
    EXPECT_EQ(list->bladeShop->Count(), static_cast<int>(list->listBladeData.size()));

    // A later start keeps its lists and only redraws.
    w.Data().listFishUnlocked.push_back("snowqueen");
    list->Init();
    EXPECT_EQ(OlderShopWorld::Ids(list->listFishData), ids);

    list->ShowPage(1);
    for (int i = 0; i < GUI_ShopController::PageCount; ++i) {
        const engine::CanvasGroup& page = *list->listShop[i];
        EXPECT_FLOAT_EQ(page.alpha, i == 1 ? 1.0f : 0.0f) << i;
        EXPECT_EQ(page.interactable, i == 1) << i;
        EXPECT_EQ(page.blocksRaycasts, i == 1) << i;
    }
}

TEST(TutorialDailyCoin, ItsButtonOpensThePackTabAndTheShopScrollsToTheDailyCoinOnce) {
    OlderShopWorld w;
    w.OpenHome();
    auto* pointer = w.t->CreateObject("TutorialDailyCoin")->AddComponent<TutorialDailyCoin>();
    pointer->OnClickShop();
    w.t.Frames(2);
    EXPECT_TRUE(w.Shown(GUIName::GUI_ShopHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_ChoseFishHandler));
    ShopScreen* shop = w.gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->listShop[ShopScreen::PackTab]->GetObject().ActiveSelf());
    auto stored = UserData::FromJSonString(w.store.GetString(UserDataService::USER_DATA_PREF));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isShowShopIAP);

    // The pointer's per-frame step brought the daily-coin cell into view and
    // cleared the flag, so a later scroll by the player stays where it is.
    EXPECT_FALSE(w.Data().isClickIconIAPTutorial);
    EXPECT_LT(shop->scrollViewIAP->ContentPosition().x, -1000) << "the last card's end of the list";
    shop->scrollViewIAP->SetContentPosition({-100, shop->scrollViewIAP->ContentPosition().y});
    w.t.Frames(2);
    EXPECT_FLOAT_EQ(shop->scrollViewIAP->ContentPosition().x, -100);
}
