#pragma once
// The coin and diamond pack popups, opened when the player is short: three packs,
// each with its amount, price and Buy through the purchase layer. Only one purchase
// runs at a time; the balance labels follow the grant.
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <array>
#include <string>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class CurrencyPackOffer : public GFramework::GUI::GUIBase {
public:
    std::array<engine::Ref<engine::Label>, 3> AmountText, PriceText;
    bool isBuying = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }

    void OnBuy0() { Buy(0); }
    void OnBuy1() { Buy(1); }
    void OnBuy2() { Buy(2); }
    void OnCloseClicked();

    // The three products, smallest first.
    virtual std::array<const char*, 3> Packs() const = 0;
    virtual int ViewId() const = 0;
    // The amount a pack row adds.
    virtual int Amount(const std::string& packId) const = 0;

private:
    void Buy(int index);
};

class CoinPackOffer final : public CurrencyPackOffer {
public:
    std::array<const char*, 3> Packs() const override;
    int ViewId() const override;
    int Amount(const std::string& packId) const override;
};

class DiamondPackOffer final : public CurrencyPackOffer {
public:
    std::array<const char*, 3> Packs() const override;
    int ViewId() const override;
    int Amount(const std::string& packId) const override;
};
