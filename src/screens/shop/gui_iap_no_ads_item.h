#pragma once
// The no-ads pack's cell: its button hands the offer to the no-ads popup, which
// grants the pack; the tab refills a tenth of a second after the popup's success.
#include "screens/shop/gui_iap_item.h"

class GUI_IAPNoAdsItem : public GUI_IAPItem {
public:
    void OnClickNoAds();
    // The popup exists in this build (the cell stays hidden without it).
    static bool PopupBuilt();

protected:
    void OnButton() override { OnClickNoAds(); }
};
