#pragma once
// The purchase sheet the game draws while the store waits for the player: what is
// being bought and its price, a plain word that nothing is charged, Buy and
// Cancel. It sits over everything, the purchase spinner included, and the back key
// cancels it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class StoreSheet : public engine::Component {
public:
    engine::Ref<engine::Label> ProductTitle, ProductPrice, Countdown;

    void Bind(engine::Binder& bind);
    void OnBuyClicked();
    void OnCancelClicked();
    bool WantsUpdate() const override { return false; }
};

// Shows the sheet exactly while the store has one open; it lives across scenes.
class StoreSheetOverlay : public engine::Component {
public:
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
    engine::Object* SheetView() const { return sheet_.Get(); }

private:
    void Tick();
    engine::Ref<engine::Object> sheet_;
    bool failed_ = false;
};
