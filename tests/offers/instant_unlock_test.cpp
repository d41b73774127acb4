// The instant-unlock block: it offers at most its number of distinct eligible
// candidates, refills from the rest after a purchase, hides when none is left, and
// a double-tapped Buy makes one purchase that grants the shown item in full.
#include "offer_world.h"

#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "offers/instant_unlock.h"
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <set>

using offertest::OfferWorld;

namespace {

struct InstantWorld : OfferWorld {
    FirebaseConfig remote;
    InstantUnlock* block = nullptr;
    explicit InstantWorld(const std::string& answer) : OfferWorld(answer) {
        // Five that can be offered; the owned, the unknown and the road fish not yet
        // passed cannot.
        InstantUnlockConfig c;
        c.NumberRoll = 3;
        c.LevelShow = 3;
        c.InstantUnlockDatas = {{"orca", "fish"},     {"manta", "fish"},  {"shark", "fish"},  {"nosuch", "fish"},
                                {"nemo", "fish"},     {"tuna", "fish"},   {"crystalaxe", "blade"}, {"ghost", "trail"},
                                {"stars", "mermaid"}};
        remote.InstantUnlockConfig = c;
        RemoteValues::Use(&remote);
        Doc().listFishUnlocked = {"shark"};
        engine::Object* holder = t->CreateObject("Holder");
        engine::Object* made = engine::UiSystem::Get(*t.engine).Library().InstantiateTemplate("InstantUnlockBlock", holder, true);
        block = made ? made->GetComponentInChildren<InstantUnlock>(true) : nullptr;
    }
    ~InstantWorld() { RemoteValues::Use(nullptr); }
    std::set<std::string> Offered() const {
        std::set<std::string> ids;
        for (const auto& e : block->InstantUnlockList) ids.insert(e.Id);
        return ids;
    }
};

}  // namespace

TEST(InstantUnlock, OffersDistinctEligibleItemsAndRefillsAfterEachPurchase) {
    InstantWorld w("accept");
    ASSERT_TRUE(w.block);
    w.block->Init();
    const std::set<std::string> eligible = {"orca", "manta", "tuna", "crystalaxe", "ghost"};
    ASSERT_EQ(w.block->InstantUnlockList.size(), 3u);
    for (const auto& id : w.Offered()) EXPECT_TRUE(eligible.count(id)) << id;
    EXPECT_TRUE(w.block->GetObject().ActiveSelf());

    // Rolling past the last shows the first again.
    const std::string first = w.block->CurItemId;
    for (int i = 0; i < 3; ++i) w.block->OnRollClicked();
    EXPECT_EQ(w.block->CurItemId, first);

    std::set<std::string> bought;
    for (int round = 0; round < 5; ++round) {
        const std::string shown = w.block->CurItemId;
        w.block->OnBuyClicked();
        w.block->OnBuyClicked();  // one purchase
        w.Settle();
        bought.insert(shown);
        EXPECT_EQ(w.Doc().FishIdSelected == shown || w.Doc().BladeIdSelected == shown || w.Doc().TrailIdSelected == shown, true)
            << shown;
        EXPECT_EQ(w.block->InstantUnlockList.size(), std::min<std::size_t>(3, 4 - round)) << "round " << round;
    }
    EXPECT_EQ(bought, eligible);
    EXPECT_TRUE(w.service->IsFishUnlocked("orca")) << "a video fish is owned in full";
    EXPECT_FALSE(w.block->GetObject().ActiveSelf()) << "nothing left to offer";
}

TEST(InstantUnlock, AFailedPurchaseGrantsNothingAndTheBlockCanBuyAgain) {
    InstantWorld w("decline");
    w.block->Init();
    const std::string shown = w.block->CurItemId;
    w.block->OnBuyClicked();
    w.Settle();
    EXPECT_FALSE(w.block->isBuying);
    EXPECT_EQ(w.block->InstantUnlockList.size(), 3u);
    EXPECT_FALSE(w.service->IsFishUnlocked(shown) || w.service->IsBladeUnlocked(shown) || w.service->IsTrailUnlocked(shown));
    EXPECT_FALSE(w.Shown(GFramework::GUI::GUIName::GUI_LoadingAdsHandler));
}
