// Home screen operations that its own show and button flows never call: the
// booster expiry label, the revive-charm button, the new-day mega pack and the
// locked-pick note. Other views and the view file may use them.
#include "screens/chose_fish.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/utils/utils.h"
#include "save/user_data_service.h"
#include "services/locale/localized_text_event.h"

#include <chrono>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void ChoseFish::ExPireX2Head() {
    const UserData& data = *UserDataService::instance()->userData;
    if (!data.IsBuyOfferBossterPack) return;
    engine::SystemTime now = GetEngine().Date().UtcNow();
    engine::SystemTime expiry = Utils::StringToDateTime(data.DayBoosterExpire);
    timeoutLeft = std::chrono::duration<double>(expiry - now).count();
    if (!TxtX2HeadExpire) return;
    // Setting the entry shows it at once.
    if (!expireTimeLocalizedText) expireTimeLocalizedText = TxtX2HeadExpire->GetComponent<LocalizedTextEvent>();
    if (expireTimeLocalizedText)
        expireTimeLocalizedText->SetEntry("Localizatiion", "ID_GUI_SHOP_EXPIRE", {Utils::CalTime(timeoutLeft)});
}

void ChoseFish::ShowReviveCharmButton() {
    auto service = UserDataService::instance();
    const UserData& data = *service->userData;
    if (!data.isShowTrialReviveCharm && data.CurrentIndexProgression + 1 < 4) return;
    SetShown(reviveButton, !service->CheckPackagePurchared("com.velmor.revivecharm"));
}

void ChoseFish::CheckAndShowMegaPack() {
    auto service = UserDataService::instance();
    if (service->userData->CurrentIndexProgression + 1 <= 3 || service->CheckPackagePurchared("com.velmor.megapack"))
        return;
    engine::Log::Error("IAP :: show mega popup new day");
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
}

void ChoseFish::CheckShowIAPPopup() { ApplyNewDayRule(); }

void ChoseFish::OpenCheckUnlockPopup() {
    RefreshFishRender();
    SetShown(PopupUnlock, true);
}

void ChoseFish::ShowLegendPack() { GameService::Instance()->ShowLegendPack(); }
void ChoseFish::ShowMegaPack() { GameService::Instance()->ShowMegaPack(); }
void ChoseFish::ShowMermaidMessage() { GameService::Instance()->ShowMermaidMessage(); }
void ChoseFish::ShowRareElementalPack() { GameService::Instance()->ShowRareElementalPack(); }
void ChoseFish::ShowLegendElementalPack() { GameService::Instance()->ShowLegendElementalPack(); }

void ChoseFish::CheckUserData(bool isSuccess) {
    // The social login comes with the online game; a view without its button has nothing to show.
    if (!isSuccess) SetShown(btnLogin, true);
}

void ChoseFish::OnClickDisconnect() {
    // This build holds no realtime connection, so there is nothing to drop; the
    // view places no disconnect button.
    GameService::Instance()->TryDisconnect();
}
