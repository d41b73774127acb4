#pragma once
// A reward row of coins in a reveal: a bag of coins and "+" with the amount.
// It keeps an id, an index and a selection callback for its hosts.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <functional>
#include <string>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class GUI_BagCoinItem : public engine::Component {
public:
    std::string Id;
    int Index = 0;
    int Amount = 0;
    std::function<void(int)> OnSelect;
    engine::Ref<engine::Label> AmountText;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, int amount, int index, std::function<void(int)> onSelect);
    bool WantsUpdate() const override { return false; }
};
