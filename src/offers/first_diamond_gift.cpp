#include "offers/first_diamond_gift.h"

#include "app/game_service.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;
using GFramework::GUI::GUIStatus;

namespace {

UserDataService* Service() {
    auto service = UserDataService::instance();
    return service && service->userData ? service.Get() : nullptr;
}

bool Pending() { return PlayerPrefsHelper::GetInt(FirstDiamondGift::DueKey, 0) == 1; }

// Shown, on its way in, or waiting its turn in the popup queue.
bool OnItsWay(const GUIManagerBase& gui) {
    constexpr int id = GUIName::GUI_FirstDiamondGiftHandler;
    if (auto* h = gui.Handler(id); h && (h->status == GUIStatus::Showing || h->status == GUIStatus::Showed)) return true;
    return std::any_of(gui.popupQueues.begin(), gui.popupQueues.end(), [](const auto& q) { return q.Index == id; });
}

}  // namespace

void FirstDiamondGift::Bind(engine::Binder& bind) {
    bind.Action("OnClickClaimDiamond", &FirstDiamondGift::OnClickClaimDiamond);
}

bool FirstDiamondGift::Show(const GUIParams& parameters) {
    if (auto analytics = AnalyticService::instance()) analytics->ConvertPaidUser();
    return GUIBase::Show(parameters);
}

bool FirstDiamondGift::IsDue() {
    UserDataService* service = Service();
    if (!service) return false;
    const UserData& doc = *service->userData;
    return Pending() || (!doc.listIAPPurchared.empty() && !doc.isPayUser);
}

void FirstDiamondGift::CheckPayUser() {
    UserDataService* service = Service();
    auto gui = GUIManagerBase::instance();
    if (!service || !gui || !IsDue()) return;
    service->MarkPayUser();
    if (!Pending()) {
        PlayerPrefsHelper::SetInt(DueKey, 1);
        PlayerPrefsHelper::Save();
    }
    if (!OnItsWay(*gui)) gui->ShowGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
}

void FirstDiamondGift::OnClickClaimDiamond() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
    UserDataService* service = Service();
    // Paid once: a second tap, or a stale copy of the popup, only closes. The
    // diamonds and the cleared flag reach the disk in the one flush the grant makes,
    // so a restart finds either both or neither.
    if (service && Pending()) {
        PlayerPrefsHelper::SetInt(DueKey, 0);
        service->PlusDiamondBalance(kDiamonds);
        MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    }
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
}
