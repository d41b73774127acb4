/*
 * Mirrors the saved daily-coin flag onto the cell: OnCreated finds the parts once, and Update
 * polls the flag, so no change notice is needed.
 */
#include "screens/shop/gui_daily_coin.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "save/user_data_service.h"

void GUI_DailyCoin::OnCreated() {
    engine::Object& o = GetObject();
    if (auto* b = o.FindDeep("btnInteractBuy")) btnInteractBuy = b->GetComponent<engine::Button>();
    redCircle = o.FindDeep("redCircle");
    receive = o.FindDeep("receive");
    received = o.FindDeep("received");
    if (btnInteractBuy) btnInteractBuy->onClick.Add(this, [this] { OnClickClaim(); });
}

void GUI_DailyCoin::Update() {
    auto service = UserDataService::instance();
    // A missing service or missing user data counts as not claimed.
    bool claimed = service && service->userData && service->userData->isGetDailyCoin;
    auto show = [](const engine::Ref<engine::Object>& o, bool on) {
        // Switches an object only when its state differs, since Update repeats this check
        // continually.
        if (o && o->ActiveSelf() != on) o->SetActive(on);
    };
    if (btnInteractBuy) btnInteractBuy->interactable = !claimed;
    show(redCircle, !claimed);
    show(receive, !claimed);
    show(received, claimed);
}
