#pragma once
// The first coin purchase, taught over the result screen and the shop: it gives
// the player 200 coins at every showing, points at the shop button, follows the
// player into the shop, lays a copy of the sailfish cell over the real one so the
// player buys it with coins, and last points at the shop's tabs. It closes after
// that, or as soon as the purchase can no longer be made here (the sailfish
// owned, too few coins, the shop left), so the player is never held.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
class Object;
}  // namespace engine

class GUI_FishItem;

class TutorialCoin : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    // The fish whose purchase the overlay teaches.
    static constexpr const char* kFishId = "sailfish";
    static constexpr int kGift = 200;

    engine::Ref<engine::Object> btnShop, handShop, coinBar, step1, step2, content, toggleGroup;
    // A sailfish cell of the shop's own kind, laid over the real one.
    engine::Ref<GUI_FishItem> fishItem;
    engine::Ref<engine::Object> textStep2, textStep3;
    bool isDoneStep3 = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void Step1();
    void OnClickBtnShop();
    // Called by the coin purchase of the sailfish while this view is shown.
    void Step3();
    void OnClickClose();
    // Whether the lesson can still end in the purchase: over the shop key, or in
    // the shop with the sailfish for sale and coins enough for it.
    bool CanStillBuy() const;

private:
    bool closing_ = false;
    engine::Routine Step2();
};
