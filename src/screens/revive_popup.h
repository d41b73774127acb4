#pragma once
// The revive offer after the player's death: a countdown bar, a revive for a
// rewarded video (or for diamonds, to a player who has paid before when the
// balance covers the price) and a skip that appears after a few seconds. It
// answers the match driver once per showing, by revive or by skip: whichever
// answer comes first wins, and later presses and late video answers do nothing.
// The countdown running out only empties the bar.
#include "screens/countdown_offer.h"

#include <cstdint>
#include <optional>
#include <string>

class StateSwitcher;

class RevivePopup : public CountdownOffer {
public:
    struct Data {
        engine::Callback<> OnRevive;
        engine::Callback<> OnSkip;
        int NumberOfReviveLeft = 0;
    };

    engine::Ref<engine::Label> ReviveText;
    engine::Ref<StateSwitcher> vs;
    engine::Ref<engine::Label> diamondForReviveText;
    // The skip button's own label (relabelled for paying players).
    engine::Ref<engine::Label> skipText;

    int diamondForRevive = 0;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void OnClickRevive();
    void OnClickReviveForPayUser();
    void OnClickSkip() override;

private:
    bool SkipDue() const override;
    void UpdateSkip() override;
    void OnCountdownEnd() override;
    void OnVideoAnswered(bool success) override;
    void Revive();
    void HidePopup();
    bool IsPayUser() const;
    int DiamondBalance() const;

    std::string templateSkipText_;
    std::uint64_t shownFrame_ = 0;
};
