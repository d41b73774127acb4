#include "offers/wellcome_newbie_popup.h"

#include "offers/iap_manager.h"

using GFramework::GUI::GUIParams;

bool WellcomeNewbiePopup::Show(const GUIParams& parameters) {
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    data = given ? *given : Data{};
    return PackOfferPopup::Show(parameters);
}

std::string WellcomeNewbiePopup::PackId() const {
    return data.IsDiscount ? IAPManager::wellcomnewbiediscount : IAPManager::wellcomnewbie;
}

std::string WellcomeNewbiePopup::OriginalPackId() const { return data.IsDiscount ? IAPManager::wellcomnewbie : std::string(); }

void WellcomeNewbiePopup::Close() {
    PackOfferPopup::Close();
    Data closed = data;
    data = Data{};
    closed.onCLose();
}
