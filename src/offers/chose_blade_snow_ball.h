#pragma once
// The snowball map's blade chooser, before each snowball match: the snow wand at
// level 1 for coins, level 2 for a video (diamonds for paying users), level 3 with
// the Christmas pass ticket (free while a Christmas ticket pack is owned), or a plain
// start. Payments hold for this showing only; Play hands the chosen level to the
// match start. A short balance is refused, and an option is never paid twice in
// one showing: once paid, its price button gives way to Equip.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Object;
}  // namespace engine
class ChoseBladeSnowBall;

// One blade level of the chooser: its price button, its Equip button and its
// chosen mark.
class SnowBallButtonControl : public engine::Component {
public:
    engine::Ref<ChoseBladeSnowBall> board;
    int index = 0;
    bool isChoose = false;
    engine::Ref<engine::Object> btnOffer, btnEquip, btnChoose;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }
    // Sets the three faces from isChoose and the board's paid flags.
    void CheckChoose();
    void OnClickOffer();
    void OnClickEquip();
};

class ChoseBladeSnowBall : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnClickChoseBladeLv1, OnClickChoseBladeLv2, OnClickChoseBladeLv3, OnClickNormal;
        engine::Callback<> onSuccess;
    };
    static constexpr int kCoinPrice = 500;
    static constexpr int kDiamondPrice = 5;

    std::optional<Data> data;
    bool isChoosenLv1 = false, isChoosenLv2 = false, isChoosenLv3 = false;
    bool isClickBuyCoin = false, isClickWatchedAds = false, isClickBuyTicket = false;
    std::string productID;
    // A store purchase of the ticket is under way (the store always answers).
    bool isWaiting = false;

    engine::Ref<engine::Object> cantBuy, buyDiamond, cantBuyDiamond, textPlay, textPlayWithOut;
    engine::Ref<SnowBallButtonControl> option1, option2, option3;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    // The back key plays on with what is chosen, as Play does: the match waits.
    void OnBackKeyAndroid() override { OnClickPlay(); }

    void OnClickBuyCoinLv1();
    void OnClickWatchAdsLv2();
    void OnClickBuyDiamond();
    void OnClickBuyTicketLv3();
    void OnClickEquip1();
    void OnClickEquip2();
    void OnClickEquip3();
    void OnClickPlay();

    void ResetStatus();
    void CheckButton();
    void CheckButtonPlay();
    // Chooses a level (1-3; 0 chooses none).
    void Choose(int level);
    // Whether a Christmas ticket pack is owned, which makes level 3 free.
    static bool OwnsChristmasTicket();
    int ChosenLevel() const { return isChoosenLv1 ? 1 : isChoosenLv2 ? 2 : isChoosenLv3 ? 3 : 0; }
    bool IsPaid(int level) const;

private:
    SnowBallButtonControl* Control(int index) const;
    void OnTicketPurchased(const std::string& id);
};
