#pragma once
// The time-out continue offer: a countdown, a continue for a rewarded video and
// a skip that shows after a few seconds. Unlike the revive offer it skips by
// itself when its countdown ends. Holding the countdown hurries it on. The
// match registers it but opens it nowhere yet.
#include "screens/countdown_offer.h"

#include <optional>

class Timeout : public CountdownOffer {
public:
    struct Data {
        engine::Callback<> OnSkip;
        engine::Callback<> OnRevive;
        int NumberOfReviveLeft = 0;
    };

    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnClickSkip() override;
    void OnClickRevive();

private:
    bool SkipDue() const override;
    void OnCountdownEnd() override;
    void OnVideoAnswered(bool success) override;
};
