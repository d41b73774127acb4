#pragma once
// The no-ads offer that Play opens without a network: it says a match needs the
// network and offers to switch adverts off meanwhile. It closes through the popup
// queue, so whatever was queued behind it follows.
#include "offers/iap_no_ads_confirm_popup.h"

class OnlineOfferPopup : public NoAdsOfferPopup {
public:
    struct Data : Callbacks {};
    std::optional<Data> mData;

protected:
    int ViewId() const override;
    const char* ReportedPack() const override;
    void TakeData(const GFramework::GUI::GUIParams& parameters) override;
    const Callbacks* Record() const override { return mData ? &*mData : nullptr; }
    void BeforeShow() override;
    void BeforeBuy() override;
    void HideSelf() override;
};
