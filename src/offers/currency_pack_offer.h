#pragma once
// The coin and diamond pack popups, opened when the player taps a balance or is
// short: three packs each, with their prices, bought through the purchase layer
// (the spinner, the request, and the shop's packs tab beneath so it can reveal
// what came). The coin popup also trades diamonds for coins, 50 for 2000 a step.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class CurrencyPackOffer : public GFramework::GUI::GUIBase {
public:
    struct Callbacks {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };

    // One purchase at a time: a second tap on Buy waits for the first answer.
    bool isBuying = false;
    // What each pack adds, from the pack table (the view may leave them out).
    std::array<engine::Ref<engine::Label>, 3> AmountText;

    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void ShowShopAndBuyProduct(const std::string& packId);
    void OnSuccessPurchase(const std::string& packId);
    void OnFailPurchase(const std::string& packId, const std::string& reason);
    void GetPrice();
    void OnClickClose();

protected:
    // The popup's three packs, smallest first.
    virtual std::array<const char*, 3> Packs() const = 0;
    virtual int ViewId() const = 0;
    // The price labels of the packs, and of any pack shown beside them.
    virtual std::vector<std::pair<engine::Ref<engine::Label>*, const char*>> PriceLabels() = 0;
    // Takes the popup's own record from the parameters (see the view framework).
    virtual void TakeData(const GFramework::GUI::GUIParams& parameters) = 0;
    virtual const Callbacks* Record() const = 0;
    // What the purchase is reported as.
    virtual std::string PackEventName(const std::string& packId) const { return packId; }
    virtual const char* ImpressionName() const = 0;
    // What a pack adds.
    virtual int Amount(const std::string& packId) const = 0;
    void BindCommon(engine::Binder& bind);
};

class CoinPackOffer final : public CurrencyPackOffer {
public:
    struct Data : Callbacks {};
    // Diamonds traded for coins in one step of the exchange.
    static constexpr int kDiamondStep = 50;
    static constexpr int kCoinStep = 2000;

    std::optional<Data> data;
    engine::Ref<engine::Label> PriceGoldText, PriceGoldBagText, PriceGoldChestText;
    engine::Ref<engine::Label> GoldBagOriginFake, GoldChestOriginFake;
    engine::Ref<engine::Label> diamondText, coinText;
    engine::Ref<engine::Object> btnCant;
    int diamondNum = 0;
    int coinNum = 0;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;

    void OnClickBtnBuyGold();
    void OnClickBtnBuyGoldBag();
    void OnClickBtnBuyGoldChest();
    void OnClickPlusDiamond();
    void OnClickMinusDiamond();
    void OnClickConfirmChange();
    // The exchange back at nothing chosen.
    void ShowDefaul();

protected:
    std::array<const char*, 3> Packs() const override;
    int ViewId() const override;
    std::vector<std::pair<engine::Ref<engine::Label>*, const char*>> PriceLabels() override;
    void TakeData(const GFramework::GUI::GUIParams& parameters) override;
    const Callbacks* Record() const override { return data ? &*data : nullptr; }
    std::string PackEventName(const std::string& packId) const override;
    const char* ImpressionName() const override { return "coin"; }
    int Amount(const std::string& packId) const override;

private:
    void ShowExchange();
};

class DiamondPackOffer final : public CurrencyPackOffer {
public:
    struct Data : Callbacks {};

    std::optional<Data> data;
    engine::Ref<engine::Label> PriceDiamondSmallText, PriceDiamondMediumText, PriceDiamondUltraText;

    void Bind(engine::Binder& bind);

    void OnClickBtnBuyDiamondSmall();
    void OnClickBtnBuyDiamondMedium();
    void OnClickBtnBuyDiamondUltra();

protected:
    std::array<const char*, 3> Packs() const override;
    int ViewId() const override;
    std::vector<std::pair<engine::Ref<engine::Label>*, const char*>> PriceLabels() override;
    void TakeData(const GFramework::GUI::GUIParams& parameters) override;
    const Callbacks* Record() const override { return data ? &*data : nullptr; }
    const char* ImpressionName() const override { return "diamond"; }
    int Amount(const std::string& packId) const override;
};

// Components of the coin popup's template that carry no behaviour of their own;
// they are registered so that a view file may place them.
class CoinIAPPopup final : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
class CoinIapHandler final : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
