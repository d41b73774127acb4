/*
 * Writes the saved diamond balance into a label, at once on enabling and as a count-up when a
 * balance message arrives. The amount comes from the user document, not from the message, so the
 * document must be updated before the message is sent.
 */
#include "screens/diamond_update.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/bus/message_bus.h"
#include "save/user_data_service.h"
#include "screens/balance_count.h"

#include <memory>
#include <utility>

namespace {
// The running value of one count-up, from the balance before the last change.
struct DiamondCount {
    long long lastDiamondBeforeAdd = 0;
};

const UserData* Document() {
    auto service = UserDataService::instance();
    return service && service->userData ? service->userData.get() : nullptr;
}
}  // namespace

void DiamondUpdate::OnEnabled() {
    if (!DiamondText) DiamondText = GetObject().GetComponent<engine::Label>();
    UpdateDiamondText(false);
    if (auto bus = MessageBus::instance())
        subscription_ = bus->Subscribe(MessageBusType::UpdateDiamondBalance, this, &DiamondUpdate::OnUpdateDiamondBalance);
}

void DiamondUpdate::OnDisabled() {
    if (auto bus = MessageBus::GetInstance(false); bus && subscription_)
        bus->Unsubscribe(MessageBusType::UpdateDiamondBalance, subscription_);
    subscription_ = 0;
}

void DiamondUpdate::OnUpdateDiamondBalance(const Message&) { UpdateDiamondText(true); }

void DiamondUpdate::UpdateDiamondText(bool isAnim) {
    const UserData* data = Document();
    if (!data || !DiamondText) return;
    if (!isAnim) {
        DiamondText->SetText(balance::Text(data->DiamondBalance));
        return;
    }
    // The start is derived from the last gain: a balance of 120 with LastDiamondAdd 20 counts from
    // 100 to 120.
    long long end = data->DiamondBalance;
    auto record = std::make_shared<DiamondCount>(DiamondCount{end - data->LastDiamondAdd});
    // This pointer addresses the field but shares ownership of the whole record, which keeps the
    // record alive for as long as the pointer is held.
    std::shared_ptr<long long> running(record, &record->lastDiamondBeforeAdd);
    balance::Count(*this, DiamondText, std::move(running), end, [] {
        // The document is looked up on each call, so no pointer to it is kept across the count.
        const UserData* now = Document();
        return now ? static_cast<long long>(now->DiamondBalance) : 0LL;
    });
}
