/*
 * Mirrors the store's pending purchase on screen and passes the player's answer back.
 * StoreSheetOverlay asks the store on its Events tick, creates the StoreSheet view on first need
 * and fills it, while the view's buttons only call AnswerSheet. Neither button hides the view: the
 * next tick that finds no pending sheet does.
 */
#include "offers/store_sheet.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "offers/pack_offer_popup.h"
#include "platform/services.h"
#include "platform/store.h"

#include <cmath>

namespace {

platform::Store* CurrentStore() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Store() : nullptr;
}

}  // namespace

void StoreSheet::Bind(engine::Binder& bind) {
    bind.Field("ProductTitle", ProductTitle).Field("ProductPrice", ProductPrice).Optional("Countdown", Countdown);
    bind.Action("OnBuyClicked", &StoreSheet::OnBuyClicked);
    bind.Action("OnCancelClicked", &StoreSheet::OnCancelClicked);
}

void StoreSheet::OnBuyClicked() {
    if (platform::Store* store = CurrentStore()) store->AnswerSheet(true);
}

void StoreSheet::OnCancelClicked() {
    if (platform::Store* store = CurrentStore()) store->AnswerSheet(false);
}

void StoreSheetOverlay::OnCreated() {
    // Before the views take the frame's touches and back key.
    GetEngine().AddSystem(engine::Phase::Events, this, [this] { Tick(); });
}

void StoreSheetOverlay::Tick() {
    platform::Store* store = CurrentStore();
    std::optional<platform::PurchaseSheet> sheet = store ? store->Sheet() : std::nullopt;
    // A missing store counts as no sheet. The view is only deactivated, so the next purchase
    // reuses it.
    if (!sheet) {
        if (sheet_ && sheet_->ActiveSelf()) sheet_->SetActive(false);
        return;
    }
    // One failed creation sets failed_ and ends the attempts; without it, each tick of an open
    // sheet would try again.
    if (!sheet_ && !failed_) {
        sheet_ = engine::UiSystem::Get(GetEngine()).Library().InstantiateView("StoreSheet", &GetObject(), false);
        failed_ = !sheet_;
    }
    if (!sheet_) return;
    if (!sheet_->ActiveSelf()) sheet_->SetActive(true);
    auto* view = sheet_->GetComponent<StoreSheet>();
    if (!view) return;
    // The product's own name when the game has one for it.
    if (view->ProductTitle) {
        std::string key = PackOfferPopup::TitleKey(sheet->product.id);
        if (engine::Localization::Instance().Has(key)) {
            if (view->ProductTitle->Key() != key) view->ProductTitle->SetKey(key);
        } else {
            // The store's own title comes next, and the product id stands in when that title is
            // empty.
            const std::string& title = sheet->product.title.empty() ? sheet->product.id : sheet->product.title;
            if (view->ProductTitle->Text() != title) view->ProductTitle->SetText(title);
        }
    }
    if (view->ProductPrice && view->ProductPrice->Text() != sheet->product.price) view->ProductPrice->SetText(sheet->product.price);
    // Rounds up, so 4.2 seconds left reads 5 and 0 shows only once none is left.
    if (view->Countdown)
        view->Countdown->SetArguments({std::to_string(static_cast<int>(std::ceil(sheet->remaining)))});
    if (GetEngine().Input().BackPressed()) view->OnCancelClicked();
}
