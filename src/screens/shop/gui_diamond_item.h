#pragma once
// A reward row of diamonds in a reveal: a heap of diamonds and "+" with the amount.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Binder;
class Label;
}  // namespace engine

class GUI_DiamondItem : public engine::Component {
public:
    int Amount = 0;
    engine::Ref<engine::Label> AmountText;

    void Bind(engine::Binder& bind);
    void Init(int amount);
    bool WantsUpdate() const override { return false; }
};
