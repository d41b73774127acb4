// The coin and diamond labels: the balance at once when they become active, a
// two-second count to the new balance on each bus message.
#include "../framework/test_engine.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/bus/message_bus.h"
#include "save/user_data_service.h"
#include "screens/coin_update.h"
#include "screens/diamond_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "../support/saved_document_access.h"

namespace {

struct Wallet {
    testing_support::TestEngine t;
    UserDataService* service = nullptr;
    MessageBus* bus = nullptr;

    Wallet() {
        bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        service = t->CreateObject("UserDataService")->AddComponent<UserDataService>();
        ReplaceDocument(*service, std::make_unique<UserData>());
        t.Frames(1);
        bus->Initialize();
    }
    UserData& Data() { return EditDocument(*service); }
    template <class T> engine::Label* Add(const char* name) {
        engine::Object* o = t->CreateObject(name);
        auto* label = o->AddComponent<engine::Label>();
        o->AddComponent<T>();
        return label;
    }
    void Earn(int coins) {
        service->PlusCoinBalance(coins);
        MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    }
    // The numbers a label shows over `seconds`, one a frame.
    std::vector<int> Watch(engine::Label* label, double seconds) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            t.Frames(1);
            shown.push_back(std::stoi(label->Text()));
        }
        return shown;
    }
};

bool Monotonic(const std::vector<int>& v, bool up) {
    for (std::size_t i = 1; i < v.size(); ++i)
        if (up ? v[i] < v[i - 1] : v[i] > v[i - 1]) return false;
    return true;
}

}  // namespace

TEST(BalanceLabels, ShowTheBalanceAtOnceAndCountUpOverTwoSecondsToTheExactBalance) {
    Wallet w;
    w.Data().CoinBalance = 1000;
    engine::Label* coins = w.Add<CoinUpdate>("Coins");
    EXPECT_EQ(coins->Text(), "1000") << "no count when it becomes active";

    w.Earn(500);
    EXPECT_EQ(coins->Text(), "1000") << "the message waits for the bus";
    std::vector<int> shown = w.Watch(coins, 2.2);
    EXPECT_TRUE(Monotonic(shown, true));
    EXPECT_GT(shown[50], 1000);   // under way after a second
    EXPECT_LT(shown[50], 1500);
    EXPECT_LT(shown[100], 1500);  // still under way at 1.7 s
    EXPECT_EQ(shown.back(), 1500);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(BalanceLabels, ASpendCountsDownAndQuickMessagesEndOnTheLastBalance) {
    Wallet w;
    w.Data().DiamondBalance = 250;
    engine::Label* diamonds = w.Add<DiamondUpdate>("Diamonds");
    engine::Label* coins = w.Add<CoinUpdate>("Coins");
    EXPECT_EQ(diamonds->Text(), "250");

    w.service->MinusDiamondBalance(200);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    std::vector<int> shown = w.Watch(diamonds, 2.2);
    EXPECT_TRUE(Monotonic(shown, false));
    EXPECT_LT(shown[30], 250);
    EXPECT_GT(shown[30], 50);
    EXPECT_EQ(shown.back(), 50);
    EXPECT_EQ(coins->Text(), "0") << "a diamond message leaves the coins alone";

    // Two grants in quick succession: both counts run, the label lands on the sum,
    // and a count ends on the balance as it is then.
    w.Earn(300);
    w.t.Frames(10);
    w.Earn(700);
    w.t.Frames(30);
    w.service->PlusCoinBalance(5);  // announced by nobody
    w.Watch(coins, 2.5);
    EXPECT_EQ(coins->Text(), "1005");
}

TEST(BalanceLabels, AnInactiveLabelMissesMessagesAndShowsTheBalanceWhenActiveAgain) {
    Wallet w;
    w.Data().CoinBalance = 40;
    engine::Label* coins = w.Add<CoinUpdate>("Coins");
    coins->GetObject().SetActive(false);
    w.Earn(60);
    w.Watch(coins, 1);
    EXPECT_EQ(coins->Text(), "40");
    coins->GetObject().SetActive(true);
    EXPECT_EQ(coins->Text(), "100") << "shown at once, without counting";
    std::vector<int> shown = w.Watch(coins, 2.2);
    EXPECT_EQ(shown.front(), 100);
    EXPECT_EQ(shown.back(), 100);
}
