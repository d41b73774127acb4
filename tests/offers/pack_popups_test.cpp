// The coin packs stay open for another purchase, and the first-diamond gift stays
// due until it is claimed, once. (Each pack popup's buy order is tested in
// pack_offer_popups_test.cpp.)
#include "offer_world.h"

#include "framework/gui/gui_name.h"
#include "offers/first_diamond_gift.h"
#include "engine/storage/pref_store.h"
#include "save/player_prefs_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;


TEST(FirstDiamondGift, StaysDueThroughADroppedQueueAndPaysOnce) {
    OfferWorld w;
    EXPECT_FALSE(FirstDiamondGift::IsDue());
    w.Doc().listIAPPurchared.push_back(IAPManager::NoAdsID);
    ASSERT_TRUE(FirstDiamondGift::IsDue());

    // Queued behind another popup, then the queue is emptied (a tutorial's close-all).
    w.gui->ShowGUIQueue(GUIName::GUI_EndMidAutumnHandler);
    FirstDiamondGift::CheckPayUser();
    FirstDiamondGift::CheckPayUser();  // a second home showing queues no second gift
    EXPECT_TRUE(w.Doc().isPayUser);
    EXPECT_EQ(std::count_if(w.gui->popupQueues.begin(), w.gui->popupQueues.end(),
                            [](const auto& q) { return q.Index == GUIName::GUI_FirstDiamondGiftHandler; }),
              1);
    w.gui->CloseAll();
    w.Settle();
    EXPECT_TRUE(FirstDiamondGift::IsDue()) << "still owed";

    // The next home showing brings it; the back key cannot skip it.
    FirstDiamondGift::CheckPayUser();
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_FirstDiamondGiftHandler));
    w.Back();
    EXPECT_TRUE(w.Shown(GUIName::GUI_FirstDiamondGiftHandler));
    auto* gift = w.gui->GetGUI<FirstDiamondGift>(GUIName::GUI_FirstDiamondGiftHandler);
    gift->OnClickClaimDiamond();
    gift->OnClickClaimDiamond();
    w.Settle();
    EXPECT_EQ(w.Doc().DiamondBalance, 150);
    ASSERT_TRUE(w.Stored());
    EXPECT_EQ(w.Stored()->DiamondBalance, 150) << "saved at once";
    EXPECT_FALSE(FirstDiamondGift::IsDue());
    FirstDiamondGift::CheckPayUser();
    w.Settle();
    EXPECT_FALSE(w.Shown(GUIName::GUI_FirstDiamondGiftHandler));
}

namespace {

// What a restart would find in a folder's preference file (or its previous copy):
// the gift still owed, and the diamonds of the saved document.
struct OnDisk {
    bool due = false;
    int diamonds = -1;
    bool operator==(const OnDisk&) const = default;
};
std::ostream& operator<<(std::ostream& out, const OnDisk& d) { return out << "{due " << d.due << ", diamonds " << d.diamonds << "}"; }

OnDisk ReadBack(const std::filesystem::path& file) {
    auto folder = testing_platform::FreshProfile();
    std::filesystem::copy_file(file, folder / engine::PrefStore::FileName);
    engine::PrefStore store(folder);
    OnDisk d;
    d.due = store.GetInt(FirstDiamondGift::DueKey) == 1;
    if (auto doc = UserData::FromJSonString(store.GetString(UserDataService::USER_DATA_PREF))) d.diamonds = doc->DiamondBalance;
    std::filesystem::remove_all(folder);
    return d;
}

}  // namespace

// The claim's two writes, the diamonds and the gift no longer owed, reach the disk
// together: neither the file after the claim nor the copy it replaced holds the
// diamonds with the gift still owed, so no crash pays it twice or loses it.
TEST(FirstDiamondGift, NoCrashPointPaysTheGiftTwice) {
    auto folder = testing_platform::FreshProfile();
    engine::PrefStore disk(folder);
    OfferWorld w;
    PlayerPrefsHelper::Install(&disk);
    w.Doc().listIAPPurchared.push_back(IAPManager::NoAdsID);
    w.service->Save(true);
    PlayerPrefsHelper::Save();
    FirstDiamondGift::CheckPayUser();
    w.Settle();
    ASSERT_TRUE(w.Shown(GUIName::GUI_FirstDiamondGiftHandler));
    EXPECT_EQ(ReadBack(disk.FilePath()), (OnDisk{true, 0})) << "owed before the claim";

    w.Tap("FirstDiamondGift", "OnClickClaimDiamond");
    w.Settle();
    EXPECT_EQ(ReadBack(disk.FilePath()), (OnDisk{false, 150})) << "paid, and no longer owed";
    ASSERT_TRUE(std::filesystem::exists(disk.BackupPath()));
    const OnDisk before = ReadBack(disk.BackupPath());
    EXPECT_TRUE(before == (OnDisk{true, 0}) || before == (OnDisk{false, 150})) << "the copy it replaced: " << before;
    EXPECT_FALSE(w.Shown(GUIName::GUI_FirstDiamondGiftHandler));
    PlayerPrefsHelper::Install(nullptr);
    std::filesystem::remove_all(folder);
}
