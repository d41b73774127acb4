/*
 * Keeps a label in step with the saved coin balance while the component is enabled. Enabling
 * writes the balance at once and subscribes to balance messages; each message then starts a
 * count-up through the shared balance helper.
 */
#include "screens/coin_update.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/bus/message_bus.h"
#include "save/user_data_service.h"
#include "screens/balance_count.h"

#include <memory>
#include <utility>

namespace {
// The running value of one count-up, from the balance before the last change.
struct CoinCount {
    long long lastCoinBeforeAdd = 0;
};

const UserData* Document() {
    auto service = UserDataService::instance();
    return service && service->userData ? service->userData.get() : nullptr;
}
}  // namespace

void CoinUpdate::OnEnabled() {
    if (!CoinText) CoinText = GetObject().GetComponent<engine::Label>();
    // Written without animation, since changes made while disabled sent no message here.
    UpdateCoinText(false);
    if (auto bus = MessageBus::instance())
        subscription_ = bus->Subscribe(MessageBusType::UpdateCoinBalance, this, &CoinUpdate::OnUpdateCoinBalance);
}

void CoinUpdate::OnDisabled() {
    if (auto bus = MessageBus::GetInstance(false); bus && subscription_)
        bus->Unsubscribe(MessageBusType::UpdateCoinBalance, subscription_);
    // Zero means no subscription, which the check above relies on.
    subscription_ = 0;
}

void CoinUpdate::OnUpdateCoinBalance(const Message&) { UpdateCoinText(true); }

void CoinUpdate::UpdateCoinText(bool isAnim) {
    const UserData* data = Document();
    if (!data || !CoinText) return;
    if (!isAnim) {
        CoinText->SetText(balance::Text(data->CoinBalance));
        return;
    }
    long long end = data->CoinBalance;
    // The start is worked back from the last change: a balance of 500 with a last add of 100
    // counts from 400 to 500.
    auto record = std::make_shared<CoinCount>(CoinCount{end - data->LastCoinAdd});
    // Points at the field but shares ownership of the whole record, so the value lives as long as
    // the count holds it.
    std::shared_ptr<long long> running(record, &record->lastCoinBeforeAdd);
    balance::Count(*this, CoinText, std::move(running), end, [] {
        // Looks the document up afresh on each call rather than keeping a pointer that could
        // outlive it.
        const UserData* now = Document();
        return now ? static_cast<long long>(now->CoinBalance) : 0LL;
    });
}
